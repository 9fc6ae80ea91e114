// The settings page: the account and device settings, this browser's appearance, its document settings,
// the required legality papers and the member's own identity; the label settings join as their page is built.
import { PengaturanAkun } from "../../cloud/akun/PengaturanAkun";
import { IdentitasSaya } from "../../cloud/tim/IdentitasSaya";
import { HalamanNotaDokumen } from "../../documents/HalamanNotaDokumen";
import { SetelanDokumenCustom } from "../../documents/penjualan/SetelanDokumenCustom";
import { SetelanLegalWajib } from "../../measure/riwayat/SetelanLegalWajib";
import { PengaturanTampilan } from "../PengaturanTampilan";

export function HalamanPengaturan() {
  return (
    <div className="halaman-pengaturan">
      <h1>Pengaturan</h1>
      <h2>Akun &amp; perangkat</h2>
      <PengaturanAkun />
      <PengaturanTampilan />
      <HalamanNotaDokumen />
      <SetelanLegalWajib />
      <SetelanDokumenCustom />
      <IdentitasSaya />
    </div>
  );
}
