// The charts' axis maximum and the short money labels on the axis.
import { formatMaks } from "../../format/angka";

const LANGKAH = [1, 2, 2.5, 5, 10];

/** The smallest of 1, 2, 2,5, 5 and 10 × the power of ten of the largest value that holds it; 1 without values. */
export function maksSumbu(terbesar: number): number {
  if (!(terbesar > 0) || !Number.isFinite(terbesar)) return 1;
  // Powers of ten by repeated multiplication from an exact start, so 1e6 is not taken for 999.999,9.
  let pangkat = 10 ** Math.floor(Math.log10(terbesar));
  if (pangkat > terbesar) pangkat /= 10;
  else if (pangkat * 10 <= terbesar) pangkat *= 10;
  for (const l of LANGKAH) if (l * pangkat >= terbesar) return l * pangkat;
  return 10 * pangkat;
}

/** "25 jt", "1,5 M", "750 rb"; below a thousand, up to two decimals. Negatives start with "−". */
export function uangSingkat(n: number): string {
  const tanda = n < 0 ? "−" : "";
  const x = Math.abs(n);
  if (x >= 1e9) return `${tanda}${formatMaks(x / 1e9, 1)} M`;
  if (x >= 1e6) return `${tanda}${formatMaks(x / 1e6, 1)} jt`;
  if (x >= 1e3) return `${tanda}${formatMaks(x / 1e3, 1)} rb`;
  return tanda + formatMaks(x, 2);
}
