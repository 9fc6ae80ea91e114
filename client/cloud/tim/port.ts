// What the team screen needs from the backend; supabase-js behind it in the app, a fake in tests.
import type { AnggotaTim } from "./anggota";
import type { Identitas } from "./identitas";

export type UbahanAnggota = { cabang_id: string | null } | { kepala_cabang: boolean } | { akses: string[] | null };

export interface IdentitasSaya {
  nama: string;
  noKaryawan: string;
  jabatan: string;
  identitas: Identitas;
}

export interface DaftarSementara {
  email: string;
  sandi: string;
  data: Record<string, unknown>;
}

export interface PortTim {
  anggota(pid: string): Promise<AnggotaTim[]>;
  /** Identities the caller may see, by user id; none when the backend has no such table. */
  identitas(pid: string): Promise<Map<string, Identitas>>;
  menunggu(pid: string): Promise<Set<string>>;
  buatUndangan(pid: string): Promise<string>;
  aturLihatSemua(pid: string, boleh: boolean): Promise<void>;
  ubahAnggota(pid: string, uid: string, ubahan: UbahanAnggota): Promise<void>;
  keluarkan(pid: string, uid: string): Promise<void>;
  aturKaryawan(pid: string, uid: string, no: string, jabatan: string): Promise<void>;
  /** Undefined when the backend does not know identities yet. */
  identitasSaya(pid: string, uid: string): Promise<IdentitasSaya | undefined>;
  simpanIdentitasSaya(pid: string, nama: string, identitas: Identitas): Promise<void>;
  siapkanLangsung(pid: string, email: string): Promise<void>;
  /** Signs the account up without touching the signed-in session: "ada" when the address had one. */
  daftarSementara(isi: DaftarSementara): Promise<"baru" | "ada">;
  tambahLangsung(pid: string, isi: { email: string; nama: string; jabatan: string; cabang: string | null }): Promise<void>;
  batalkanLangsung(pid: string, uid: string): Promise<void>;
  kirimUlangVerifikasi(email: string): Promise<void>;
}
