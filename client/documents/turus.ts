// Hand-drawn tally marks ("turus"): groups of four strokes crossed by a fifth, each stroke a slightly
// wobbly curve. The wobble is seeded so the same row always draws the same marks.
import { mulberry32 } from "./acak";

export interface OpsiTurus {
  /** Height of one group in pt. */
  tinggi: number;
  perBaris?: number;
  benih?: number;
}

export const WARNA_TURUS = "#1F2A44";

function r1(n: number): number {
  return Math.round(n * 10) / 10;
}

/** The SVG of `n` marks, or "" for no marks. */
export function svgTurus(n: number, opsi: OpsiTurus): string {
  if (!(n >= 1)) return "";
  n = Math.floor(n);
  const h = opsi.tinggi;
  const perBaris = opsi.perBaris ?? 6;
  const acak = mulberry32(opsi.benih ?? n * 7919);
  const geser = (r: number) => (acak() * 2 - 1) * r;
  const a = 0.27 * h;
  const w = 3 * a + 0.4 * h;
  const celah = 0.38 * h;
  const j = 0.05 * h;
  const kelompok = Math.ceil(n / 5);
  const garis: string[] = [];

  const goresan = (x1: number, y1: number, x2: number, y2: number) => {
    const ax = x1 + geser(j);
    const ay = y1 + geser(j);
    const bx = x2 + geser(j);
    const by = y2 + geser(j);
    const cx = (x1 + x2) / 2 + geser(1.4 * j);
    const cy = (y1 + y2) / 2 + geser(1.4 * j);
    garis.push(`<path d="M${r1(ax)} ${r1(ay)} Q${r1(cx)} ${r1(cy)} ${r1(bx)} ${r1(by)}"/>`);
  };

  for (let g = 0; g < kelompok; g++) {
    const k = g === kelompok - 1 ? n - 5 * g : 5;
    const x = (g % perBaris) * (w + celah) + 0.15 * h;
    const y = Math.floor(g / perBaris) * 1.2 * h + 0.1 * h;
    for (let i = 0; i < Math.min(4, k); i++) {
      const xi = x + 0.22 * h + i * a;
      const miring = geser(0.06 * h);
      goresan(xi + miring, y, xi - miring, y + h);
    }
    if (k === 5) goresan(x - 0.05 * h, y + 0.08 * h, x + w, y + 0.92 * h);
  }

  const lebar = r1(Math.min(kelompok, perBaris) * (w + celah) + 0.15 * h);
  const tinggi = r1(Math.ceil(kelompok / perBaris) * 1.2 * h);
  return (
    `<svg class="turus" xmlns="http://www.w3.org/2000/svg" role="img" aria-label="${n} batang"` +
    ` width="${lebar}pt" height="${tinggi}pt" viewBox="0 0 ${lebar} ${tinggi}" fill="none" stroke="${WARNA_TURUS}"` +
    ` stroke-width="${r1(Math.max(1, 0.1 * h))}" stroke-linecap="round">${garis.join("")}</svg>`
  );
}

/** The seed of one row of the purchase note: stable per group, diameter and row. */
export function benihBaris(indeksKelompok: number, diameter: number, indeksBaris: number): number {
  return (indeksKelompok + 1) * 1009 + diameter * 31 + indeksBaris;
}
