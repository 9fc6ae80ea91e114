// The settings page. The account and device settings and this browser's appearance are here so far; the
// document, label and identity settings join as their pages are built.
import { PengaturanAkun } from "../../cloud/akun/PengaturanAkun";
import { IdentitasSaya } from "../../cloud/tim/IdentitasSaya";
import { PengaturanTampilan } from "../PengaturanTampilan";

export function HalamanPengaturan() {
  return (
    <div className="halaman-pengaturan">
      <h1>Pengaturan</h1>
      <h2>Akun &amp; perangkat</h2>
      <PengaturanAkun />
      <PengaturanTampilan />
      <IdentitasSaya />
    </div>
  );
}
