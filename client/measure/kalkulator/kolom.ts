// Entry columns ("kolom isian") of the narrow layout: one variant's count split over the places the wood lies.
// The tally always holds the sum; a split is only a way of entering it.
import type { Tally } from "../tally";

/** The stored split of one species: column count and, per tally key, the count of each column. */
export interface KolomJenis {
  kolom: number;
  isi: Record<string, number[]>;
}

/** 4 columns for one variant, 3 for two, 2 for three. */
export function kolomMaks(jumlahVarian: number): number {
  return Math.max(1, Math.min(4, Math.floor(6 / Math.max(1, jumlahVarian))));
}

function jumlahkan(daftar: readonly number[]): number {
  return daftar.reduce((a, b) => a + b, 0);
}

/**
 * The per-column counts of one key, `kolom` long. A split that no longer sums to the tally count (the count
 * was changed in the other layout) is ignored and the whole count stands in column 1.
 */
export function isiKolom(split: KolomJenis | undefined, kunci: string, total: number, kolom: number): number[] {
  const ada = split?.isi[kunci];
  const hasil = Array.from({ length: kolom }, (_, i) => ada?.[i] ?? 0);
  if (!ada || jumlahkan(hasil) !== total) return Array.from({ length: kolom }, (_, i) => (i === 0 ? total : 0));
  return hasil;
}

/** The split after one column's count changed, and the new tally count of the key. */
export function aturKolom(
  split: KolomJenis | undefined,
  kunci: string,
  total: number,
  kolom: number,
  indeks: number,
  jumlah: number,
): { split: KolomJenis | undefined; total: number } {
  const isi = isiKolom(split, kunci, total, kolom);
  isi[indeks] = jumlah;
  const baru = jumlahkan(isi);
  if (kolom <= 1) return { split: undefined, total: baru };
  const semua = { ...(split?.isi ?? {}) };
  if (baru > 0) semua[kunci] = isi;
  else delete semua[kunci];
  return { split: { kolom, isi: semua }, total: baru };
}

/** Logs entered in the last column over the whole species. */
export function isiKolomTerakhir(split: KolomJenis | undefined, tally: Tally): number {
  if (!split || split.kolom <= 1) return 0;
  return Object.entries(tally).reduce((t, [k, n]) => t + isiKolom(split, k, n, split.kolom)[split.kolom - 1]!, 0);
}

export type CaraHapusKolom = "gabung" | "buang";

/**
 * Drops the last column. "gabung" moves its counts into the previous column (the tally stays); "buang" drops
 * them and reduces the tally. With one column left the split is not stored.
 */
export function hapusKolomTerakhir(
  split: KolomJenis,
  tally: Tally,
  cara: CaraHapusKolom,
): { split: KolomJenis | undefined; tally: Tally } {
  const n = split.kolom;
  const tallyBaru: Tally = {};
  const isiBaru: Record<string, number[]> = {};
  for (const [k, total] of Object.entries(tally)) {
    const isi = isiKolom(split, k, total, n);
    const terakhir = isi.pop()!;
    if (cara === "gabung") isi[isi.length - 1]! += terakhir;
    const sisa = jumlahkan(isi);
    if (sisa > 0) {
      tallyBaru[k] = sisa;
      isiBaru[k] = isi;
    }
  }
  return { split: n - 1 > 1 ? { kolom: n - 1, isi: isiBaru } : undefined, tally: tallyBaru };
}
