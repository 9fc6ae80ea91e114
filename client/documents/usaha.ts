// The company header every document carries, built when the document is made.
import type { PengaturanDokumen } from "./pengaturan";

export interface Usaha {
  nama: string;
  cabang: string;
  alamat: string;
  telepon: string;
  lokasi: string;
  logo?: string;
  email?: string;
}

export interface SumberUsaha {
  perusahaan?: { nama?: string; alamat?: string; kabupaten?: string; provinsi?: string } | null;
  /** The record's branch, else the active one. */
  cabang?: { nama?: string; alamat?: string } | null;
}

function teks(t: unknown): string {
  return typeof t === "string" ? t.trim() : "";
}

export function bangunUsaha(s: SumberUsaha, p: Pick<PengaturanDokumen, "telepon" | "email" | "logo">): Usaha {
  const u: Usaha = {
    nama: teks(s.perusahaan?.nama),
    cabang: teks(s.cabang?.nama),
    alamat: teks(s.cabang?.alamat) || teks(s.perusahaan?.alamat),
    telepon: teks(p.telepon),
    lokasi: [teks(s.perusahaan?.kabupaten), teks(s.perusahaan?.provinsi)].filter(Boolean).join(", "),
  };
  if (teks(p.logo)) u.logo = teks(p.logo);
  if (teks(p.email)) u.email = teks(p.email);
  return u;
}
