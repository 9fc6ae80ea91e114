// A row of the member list and the rules of the team table that depend only on it and the viewer.
import type { Peran } from "../organisasi/hak";

export interface AnggotaTim {
  user_id: string;
  peran: Peran;
  nama: string;
  email: string;
  bergabung: string;
  cabang_id: string | null;
  kepala_cabang: boolean;
  akses: string[] | null;
  no_karyawan?: string;
  jabatan?: string;
}

export interface Penonton {
  uid?: string;
  peran?: Peran;
  kepala: boolean;
  cabangId?: string | null;
}

export function namaAnggota(a: Pick<AnggotaTim, "nama" | "email">): string {
  return a.nama.trim() || a.email;
}

/**
 * The owner sees every member's detail; a branch head sees the staff of their own branch (the main branch
 * when unset), never the owner, another head or themself; other members see none.
 */
export function bolehLihatDetail(p: Penonton, a: AnggotaTim, cabangUtama: string | undefined): boolean {
  if (p.peran === "pemilik") return true;
  if (!p.kepala || a.peran === "pemilik" || a.kepala_cabang || a.user_id === p.uid) return false;
  return (a.cabang_id || cabangUtama) === (p.cabangId || cabangUtama);
}

export function karyawanRingkas(a: AnggotaTim): string {
  return [a.no_karyawan, a.jabatan].filter((v) => v && v.trim()).join(" · ") || "-";
}

/** User ids out of the waiting-accounts answer: ids, or objects whose first value is the id. */
export function idMenunggu(jawaban: unknown): Set<string> {
  if (!Array.isArray(jawaban)) return new Set();
  const ids = jawaban.map((e) => (typeof e === "object" && e !== null ? Object.values(e)[0] : e));
  return new Set(ids.filter((v): v is string => typeof v === "string"));
}
