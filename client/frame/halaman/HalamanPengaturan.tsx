// The settings page: the account and device settings with the formula card, this browser's appearance, its document settings,
// the business profile, the transaction settings, the required legality papers, the custom sales documents, the label template,
// the member's own identity and the region data's credit.
import { PengaturanAkun } from "../../cloud/akun/PengaturanAkun";
import { SetelanProfilUsaha } from "../../cloud/organisasi/SetelanProfilUsaha";
import { SumberWilayah } from "../../cloud/pendaftaran/wilayah/SumberWilayah";
import { IdentitasSaya } from "../../cloud/tim/IdentitasSaya";
import { HalamanNotaDokumen } from "../../documents/HalamanNotaDokumen";
import { SetelanLabel } from "../../documents/label/SetelanLabel";
import { SetelanDokumenCustom } from "../../documents/penjualan/SetelanDokumenCustom";
import { SetelanBm } from "../../documents/setelan/SetelanBm";
import { SetelanTransaksi } from "../../documents/setelan/SetelanTransaksi";
import { SetelanLegalWajib } from "../../measure/riwayat/SetelanLegalWajib";
import { RumusPerhitungan } from "../../measure/tampilan/RumusPerhitungan";
import { PengaturanTampilan } from "../PengaturanTampilan";

export function HalamanPengaturan() {
  return (
    <div className="halaman-pengaturan">
      <h1>Pengaturan</h1>
      <h2>Akun &amp; perangkat</h2>
      <PengaturanAkun />
      <RumusPerhitungan />
      <PengaturanTampilan />
      <HalamanNotaDokumen />
      <SetelanProfilUsaha />
      <SetelanTransaksi />
      <SetelanLegalWajib />
      <SetelanBm />
      <SetelanDokumenCustom />
      <SetelanLabel />
      <IdentitasSaya />
      <SumberWilayah />
    </div>
  );
}
