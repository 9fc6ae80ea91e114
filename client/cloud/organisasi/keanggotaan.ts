// The signed-in user's membership as the client keeps it, and how it is read from an `anggota` row.
import type { Pengguna, Peran } from "./hak";

export interface Perusahaan {
  id: string;
  nama: string;
  cabang: string;
  provinsi: string;
  kabupaten: string;
  alamat: string;
  petugas_lihat_semua: boolean;
}

export interface Keanggotaan {
  peran: Peran;
  perusahaan: Perusahaan;
  /** The member's branch; absent means the main branch. */
  cabangId?: string | null;
  kepala: boolean;
  /** Null means every key but `gaji`. */
  akses: string[] | null;
}

export interface BarisAnggota {
  peran: Peran;
  bergabung?: string;
  cabang_id?: string | null;
  kepala_cabang?: boolean | null;
  akses?: string[] | null;
  perusahaan?: Perusahaan | null;
}

export function dariBaris(b: BarisAnggota | undefined | null): Keanggotaan | undefined {
  if (!b?.perusahaan) return undefined;
  return {
    peran: b.peran,
    perusahaan: b.perusahaan,
    cabangId: b.cabang_id ?? null,
    kepala: b.kepala_cabang === true,
    akses: b.akses ?? null,
  };
}

export function penggunaDari(uid: string | undefined, k: Keanggotaan | undefined): Pengguna {
  if (!k) return {};
  return { uid, peran: k.peran, kepala: k.kepala, akses: k.akses };
}
