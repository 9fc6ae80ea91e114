// The diameter rows of a tally table.

const BATAS_BARIS = 500;
const TOLERANSI = 1e-9;

function satuDesimal(n: number): number {
  return Math.round(n * 10) / 10;
}

/**
 * dMin, dMin + langkah, … up to dMax (with a small tolerance so 10.3 stays in 10…10.3 by 0.1), each rounded
 * to one decimal, at most 500 values. Each value is computed from dMin, not by adding, so errors do not grow.
 */
export function range(dMin: number, dMax: number, langkah: number): number[] {
  if (!(dMin > 0 && dMax >= dMin && langkah > 0)) return [];
  const hasil: number[] = [];
  for (let i = 0; hasil.length < BATAS_BARIS; i++) {
    const d = dMin + i * langkah;
    if (d > dMax + TOLERANSI) break;
    hasil.push(satuDesimal(d));
  }
  return hasil;
}

/**
 * The rows the table shows: the range and every counted diameter, ascending, each number once (a step below
 * 0.1 rounds several range values onto one).
 */
export function tableDiameters(baris: readonly number[], dihitung: readonly number[]): number[] {
  return [...new Set([...baris, ...dihitung])].sort((a, b) => a - b);
}
