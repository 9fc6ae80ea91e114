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

/** A non-negative number as its decimal digits and their scale, read from the shortest text that round-trips. */
function digitDesimal(x: number): { digit: bigint; skala: number } | null {
  const m = /^(\d+)(?:\.(\d+))?$/.exec(String(x));
  return m ? { digit: BigInt(m[1] + (m[2] ?? "")), skala: (m[2] ?? "").length } : null;
}

/**
 * round(Σ a × b ÷ bagi), half up, for a, b ≥ 0, computed on the digits as written: in floating point
 * 1,15 × 1.000 is 1.149,999… and 0,00225 × 1.350.000 is 3.037,4999…, and both would round down.
 */
export function jumlahKaliBulat(pos: readonly (readonly [number, number])[], bagi = 1): number {
  const digit = pos.map(([a, b]) => [digitDesimal(a), digitDesimal(b)] as const);
  if (digit.some(([x, y]) => !x || !y)) return Math.round(pos.reduce((s, [a, b]) => s + a * b, 0) / bagi);
  const skala = Math.max(0, ...digit.map(([x, y]) => x!.skala + y!.skala));
  const jumlah = digit.reduce((s, [x, y]) => s + x!.digit * y!.digit * 10n ** BigInt(skala - x!.skala - y!.skala), 0n);
  const penyebut = BigInt(bagi) * 10n ** BigInt(skala);
  return Number((jumlah * 2n + penyebut) / (2n * penyebut));
}

/** round(a × b ÷ bagi), half up, on the digits as written (see `jumlahKaliBulat`). */
export function kaliBulat(a: number, b: number, bagi = 1): number {
  return jumlahKaliBulat([[a, b]], bagi);
}
