// The settings page: the account and device settings, this browser's appearance and its document settings;
// the label and identity settings join as their pages are built.
import { PengaturanAkun } from "../../cloud/akun/PengaturanAkun";
import { HalamanNotaDokumen } from "../../documents/HalamanNotaDokumen";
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
    </div>
  );
}
