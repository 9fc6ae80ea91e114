// What the organisation code needs from the backend; supabase-js behind it in the app, a map in tests.
import type { Cabang } from "./cabangAktif";
import type { BarisAnggota } from "./keanggotaan";

export interface DataPerusahaan {
  nama: string;
  provinsi: string;
  kabupaten: string;
  alamat: string;
}

export interface BuatPerusahaan extends DataPerusahaan {
  namaSaya: string;
}

export interface PortOrganisasi {
  /** The earliest joined membership row of the user, or nothing. */
  anggota(uid: string): Promise<BarisAnggota | undefined>;
  cabang(pid: string): Promise<Cabang[]>;
  buatPerusahaan(isi: BuatPerusahaan): Promise<void>;
  gabung(kode: string, namaSaya: string): Promise<void>;
  ubahPerusahaan(pid: string, isi: DataPerusahaan): Promise<void>;
  bacaLogo(pid: string): Promise<string>;
  ubahLogo(pid: string, logo: string): Promise<void>;
  tambahCabang(pid: string, isi: { nama: string; alamat: string }): Promise<void>;
  ubahCabang(id: string, isi: { nama: string; alamat: string }): Promise<void>;
  /** The ids the delete removed. */
  hapusCabang(id: string): Promise<string[]>;
  /** Live rows of one branch table for a branch (count only). */
  hitungPemakaian(tabel: "rekap" | "kas" | "utang", cabangId: string): Promise<number>;
  adminPlatform(): Promise<boolean>;
  /** Follows branch changes of the company and updates of the user's own membership. */
  langgan(pid: string, uid: string, cabangBerubah: () => void, anggotaBerubah: () => void): () => void;
}
