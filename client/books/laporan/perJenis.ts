// Sums per wood species over a list of transactions.
import type { Fakta } from "./fakta";
import type { BagianJenis } from "./pecahJenis";

export interface JumlahJenis extends BagianJenis {
  /** Transactions that hold this species. */
  rekap: number;
}

/** Sums per species, by volume descending. */
export function perJenis(daftar: readonly Fakta[]): JumlahJenis[] {
  const per = new Map<string, JumlahJenis>();
  for (const f of daftar) {
    for (const b of f.bagian) {
      let j = per.get(b.jenis);
      if (!j) per.set(b.jenis, (j = { jenis: b.jenis, volume: 0, batang: 0, nilai: 0, rekap: 0 }));
      j.volume += b.volume;
      j.batang += b.batang;
      j.nilai += b.nilai;
      j.rekap += 1;
    }
  }
  return [...per.values()].sort((a, b) => b.volume - a.volume);
}

/** Whole percent of the volume; 0 without volume. */
export function persenVolume(bagian: number, total: number): number {
  return total > 0 ? Math.round((bagian / total) * 100) : 0;
}
