import { formatTetap } from "./angka";

/**
 * Whole rupiah rounded half up. Negative halves round up too (toward +∞, as Math.round does), so -2,5
 * shows as -2; a value that rounds to zero shows "Rp 0", never "Rp -0".
 */
export function bulatkanRupiah(n: number): number {
  const r = Math.round(n);
  return r === 0 ? 0 : r;
}

/** "Rp 1.250.000". Non-finite values (a price per m³ of zero volume) show nothing. */
export function formatRupiah(n: number): string {
  if (!Number.isFinite(n)) return "";
  return "Rp " + formatTetap(bulatkanRupiah(n), 0);
}
