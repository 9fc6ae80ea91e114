// Piece counts of one tab: "<size id>|<width>" → whole pieces. The key writes the width as JavaScript
// does (7.5, 8) because phones share these keys.
import type { UkuranBalok } from "./tab";

export type IsianBalok = Record<string, number>;

export function kunciSel(idUkuran: string, lebar: number): string {
  return `${idUkuran}|${String(lebar)}`;
}

/** Stored counts: rounded down, anything not a positive whole count dropped. */
export function bacaIsian(mentah: unknown): IsianBalok {
  const hasil: IsianBalok = {};
  if (!mentah || typeof mentah !== "object" || Array.isArray(mentah)) return hasil;
  for (const [k, v] of Object.entries(mentah)) {
    const n = typeof v === "number" && Number.isFinite(v) ? Math.floor(v) : 0;
    if (n > 0) hasil[k] = n;
  }
  return hasil;
}

export function jumlahSel(isian: IsianBalok, idUkuran: string, lebar: number): number {
  return isian[kunciSel(idUkuran, lebar)] ?? 0;
}

/** Sets one cell; zero removes it. */
export function aturSel(isian: IsianBalok, idUkuran: string, lebar: number, n: number): IsianBalok {
  const hasil = { ...isian };
  const k = kunciSel(idUkuran, lebar);
  if (n > 0) hasil[k] = Math.floor(n);
  else delete hasil[k];
  return hasil;
}

/** After a size is edited: counts of widths it still has stay, the rest go. */
export function isianSetelahUbah(isian: IsianBalok, ukuran: UkuranBalok): IsianBalok {
  const tetap = new Set(ukuran.lebar.map((l) => kunciSel(ukuran.id, l)));
  const awalan = `${ukuran.id}|`;
  return Object.fromEntries(Object.entries(isian).filter(([k]) => !k.startsWith(awalan) || tetap.has(k)));
}

/** After a size is deleted: its counts go. */
export function isianTanpaUkuran(isian: IsianBalok, idUkuran: string): IsianBalok {
  const awalan = `${idUkuran}|`;
  return Object.fromEntries(Object.entries(isian).filter(([k]) => !k.startsWith(awalan)));
}
