// Readers of typed numbers. A text reads as a number only in plain decimal form: Number() alone would also
// take "0x1A", "1e3" or " " (as 0), which nobody types into a size or price field.

const DESIMAL = /^-?(\d+\.?\d*|\.\d+)$/;

function bacaDesimalKetat(teks: string): number | null {
  if (!DESIMAL.test(teks)) return null;
  const n = Number(teks);
  return Number.isFinite(n) ? n : null;
}

/** Sizes and lengths ("12,5"): the first comma is the decimal mark. Anything else gives no value. */
export function parseUkuran(teks: string): number | null {
  return bacaDesimalKetat(teks.trim().replace(",", "."));
}

/**
 * Amounts typed with grouping points ("150.000,5"): points are dropped, the first comma is the decimal
 * mark, the written "no cents" mark (",-") ends the amount, other characters are ignored. Anything
 * unreadable gives 0.
 */
export function parseJumlah(teks: string): number {
  const bersih = teks.replace(/[^\d,.-]/g, "").replace(/[,.]-+$/, "").replace(/\./g, "").replace(",", ".");
  return bacaDesimalKetat(bersih) ?? 0;
}

/** A price typed in an editor: an amount, rounded down, never below 0. */
export function parseHarga(teks: string): number {
  return Math.max(0, Math.floor(parseJumlah(teks)));
}

// Groups of three after a first group of one to three digits that does not start with 0: "1.234.567".
// "0.125" or "012.500" are decimals, not thousands.
const RIBUAN = /^-?[1-9]\d{0,2}(\.\d{3})+$/;

/**
 * Free number fields: with a comma, points group thousands and the comma is the decimal mark; without one,
 * points in thousands groups are grouping, any other point is the decimal mark. Anything else gives no value.
 */
export function parseAngka(teks: string): number | null {
  const t = teks.replace(/\s+/g, "");
  if (!/^-?[\d.,]*\d[\d.,]*$/.test(t)) return null;
  if (t.includes(",")) return bacaDesimalKetat(t.replace(/\./g, "").replace(",", "."));
  if (RIBUAN.test(t)) return bacaDesimalKetat(t.replace(/\./g, ""));
  return bacaDesimalKetat(t);
}
