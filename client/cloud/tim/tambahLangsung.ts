// The owner's direct add of a staff account: form checks, the address prepared on the backend, the
// sign-up through the temporary client, then the membership. The initial password is passed through
// and never kept: not in storage, notices or error texts.
import { normalEmail } from "../akun/operasiAkun";
import { belumAda } from "./backendTim";
import type { PortTim } from "./port";

export const JABATAN_SARAN = ["Petugas tally", "Admin", "Kasir", "Mandor"];

export const PESAN_FITUR_BELUM_AKTIF =
  "Fitur tambah petugas langsung belum aktif di server Rimbawan. Coba lagi nanti atau hubungi dukungan Rimbawan.";
export const PESAN_EMAIL_SUDAH_ADA = "Email ini sudah punya akun Rimbawan. Petugas itu bergabung memakai kode undangan.";

export interface IsiTambahLangsung {
  nama: string;
  email: string;
  sandi: string;
  jabatan: string;
  cabang: string | null;
}

export interface Pemilik {
  pid: string;
  uid: string;
  perusahaan: string;
}

export function periksaTambahLangsung(isi: IsiTambahLangsung): string | undefined {
  if (!isi.nama.trim()) return "Isi nama petugas.";
  if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(isi.email.trim())) return "Isi email petugas yang valid.";
  if (isi.sandi.length < 8) return "Kata sandi awal minimal 8 karakter.";
  return undefined;
}

/** Gives the normalised address the account was made for. */
export async function tambahLangsung(port: PortTim, pemilik: Pemilik, isi: IsiTambahLangsung): Promise<string> {
  const salah = periksaTambahLangsung(isi);
  if (salah) throw new Error(salah);
  const email = normalEmail(isi.email);
  const nama = isi.nama.trim();
  try {
    await port.siapkanLangsung(pemilik.pid, email);
  } catch (galat) {
    if (belumAda(galat)) throw new Error(PESAN_FITUR_BELUM_AKTIF, { cause: galat });
    throw galat;
  }
  const akun = await port.daftarSementara({
    email,
    sandi: isi.sandi,
    data: { nama, ditambahkan_oleh: pemilik.uid, perusahaan_id: pemilik.pid, perusahaan: pemilik.perusahaan, sandi_awal: true },
  });
  if (akun === "ada") throw new Error(PESAN_EMAIL_SUDAH_ADA);
  await port.tambahLangsung(pemilik.pid, { email, nama, jabatan: isi.jabatan.trim(), cabang: isi.cabang });
  return email;
}

/** The sign-in info the owner shares by WhatsApp. */
export function pesanWhatsApp(isi: { nama: string; perusahaan: string; email: string; sandi: string }): string {
  return [
    `Halo ${isi.nama}, Anda ditambahkan ke tim ${isi.perusahaan} di aplikasi Rimbawan.`,
    "",
    '1. Buka email dari Rimbawan di HP ini, ketuk "Verifikasi di aplikasi".',
    "2. Atau buka Rimbawan → Masuk dengan:",
    `   Email: ${isi.email}`,
    `   Kata sandi awal: ${isi.sandi}`,
    "",
    "Ganti kata sandi saat pertama masuk.",
  ].join("\n");
}
