// Prices are whole rupiah; a bulk change or a generated class lands on a round step the owner chooses.
import { kaliBulat } from "../../format/uang";

export interface PilihanPembulatan {
  label: string;
  langkah: number;
}

export const PILIHAN_PEMBULATAN: readonly PilihanPembulatan[] = [
  { label: "Tanpa", langkah: 0 },
  { label: "Rp 1.000", langkah: 1000 },
  { label: "Rp 5.000", langkah: 5000 },
  { label: "Rp 10.000", langkah: 10000 },
  { label: "Rp 50.000", langkah: 50000 },
];

export const PEMBULATAN_BAWAAN = 1000;

/** round(x ÷ s) × s with halves up (Math.round, also for negatives), or whole rupiah when s is not > 0. */
export function bulatkanKe(x: number, langkah: number): number {
  return langkah > 0 ? Math.round(x / langkah) * langkah : Math.round(x);
}

/** A price after a change: rounded to the step, never negative. */
export function hargaBaru(x: number, langkah: number): number {
  return Math.max(0, bulatkanKe(x, langkah));
}

/**
 * A price moved by a percentage, p × (100 + persen) ÷ 100, rounded to the step on the decimal digits and
 * never negative: in floating point 1.350.000 + 15 % gives 1.552.499,99… and 164.500 + 1,1 % gives
 * 166.309,49…, both exact halves that would round down.
 */
export function hargaBaruPersen(p: number, persen: number, langkah: number): number {
  const kelipatan = langkah > 0 ? langkah : 1;
  return Math.max(0, kaliBulat(p, 100 + persen, 100 * kelipatan) * kelipatan);
}
