// Parties ranked by what they bought or sold: names are matched as typed, ignoring case and extra blanks.
import type { Fakta } from "./fakta";
import { pihakTransaksi, type JenisTransaksi } from "./transaksi";

export const TANPA_NAMA = "(tanpa nama)";

export interface PeringkatPihak {
  nama: string;
  transaksi: number;
  volume: number;
  nilai: number;
  /** The latest `tanggal` in ms; NaN when no transaction had one. */
  terakhir: number;
}

export function kunciPihak(nama: string): string {
  return nama.trim().toLowerCase().replace(/\s+/g, " ");
}

export function peringkatPihak(daftar: readonly Fakta[], jenis: Exclude<JenisTransaksi, "draft">): PeringkatPihak[] {
  const per = new Map<string, PeringkatPihak>();
  for (const f of daftar) {
    if (f.jenis !== jenis) continue;
    const nama = pihakTransaksi(f.t).trim() || TANPA_NAMA;
    const kunci = kunciPihak(nama);
    let p = per.get(kunci);
    if (!p) per.set(kunci, (p = { nama, transaksi: 0, volume: 0, nilai: 0, terakhir: NaN }));
    p.transaksi += 1;
    p.volume += f.volume;
    p.nilai += f.nilai;
    if (!Number.isNaN(f.waktu) && !(f.waktu <= p.terakhir)) p.terakhir = f.waktu;
  }
  return [...per.values()].sort((a, b) => b.nilai - a.nilai || b.volume - a.volume);
}

/** Whole percent of the ranking's total value; 0 when the total is not above 0. */
export function persenNilai(nilai: number, total: number): number {
  return total > 0 ? Math.round((nilai / total) * 100) : 0;
}
