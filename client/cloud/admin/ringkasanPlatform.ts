// The platform console's figures: what the backend answers for listed operators, and the company table's
// order. Only counts, company names and change times ever reach this screen.
import type { SupabaseClient } from "@supabase/supabase-js";
import { GalatBackend } from "../galat";

export interface UsahaPlatform {
  nama: string;
  anggota: number;
  cabang: number;
  /** Live transactions, and those of them dated within the last 30 days. */
  transaksi: number;
  transaksi30Hari: number;
  /** ISO time of the company's last change. */
  diubah: string;
}

export interface RingkasanPlatform {
  perusahaan: number;
  anggota: number;
  akun: number;
  daftar: UsahaPlatform[];
}

export type ArahUrut = "terbaru" | "terlama";

interface BarisJawaban {
  nama: string;
  anggota: number;
  cabang: number;
  transaksi: number;
  transaksi_30_hari: number;
  diubah: string;
}

export async function muatRingkasanPlatform(klien: SupabaseClient): Promise<RingkasanPlatform> {
  const j = await klien.rpc("ringkasan_platform");
  if (j.error) throw new GalatBackend(j.error, j.status);
  const isi = j.data as Omit<RingkasanPlatform, "daftar"> & { daftar: BarisJawaban[] };
  return {
    perusahaan: isi.perusahaan,
    anggota: isi.anggota,
    akun: isi.akun,
    daftar: isi.daftar.map((b) => ({
      nama: b.nama,
      anggota: b.anggota,
      cabang: b.cabang,
      transaksi: b.transaksi,
      transaksi30Hari: b.transaksi_30_hari,
      diubah: b.diubah,
    })),
  };
}

/** By last change, newest or oldest first; equal times by name so the order never jumps between loads. */
export function urutkanUsaha(daftar: readonly UsahaPlatform[], arah: ArahUrut): UsahaPlatform[] {
  const tanda = arah === "terbaru" ? -1 : 1;
  return [...daftar].sort(
    (a, b) => tanda * (Date.parse(a.diubah) - Date.parse(b.diubah)) || a.nama.localeCompare(b.nama, "id"),
  );
}
