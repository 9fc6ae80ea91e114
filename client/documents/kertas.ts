// The four paper kinds every document prints on: two sheets and two receipt rolls.

export type IdKertas = "a4" | "f4" | "thermal80" | "thermal58";

export interface Kertas {
  id: IdKertas;
  label: string;
  catatan: string;
  /** pt. */
  lebar: number;
  /** pt; rolls are continuous and have none. */
  tinggi: number | null;
  /** pt. */
  margin: number;
  huruf: string;
  /** pt. */
  ukuranHuruf: number;
}

const SANS = "Arial, Helvetica, sans-serif";
const MONO = "'Courier New', monospace";

export const KERTAS: readonly Kertas[] = [
  { id: "a4", label: "A4", catatan: "21 × 29,7 cm", lebar: 595, tinggi: 842, margin: 28, huruf: SANS, ukuranHuruf: 10.5 },
  { id: "f4", label: "F4 / Folio", catatan: "21,5 × 33 cm", lebar: 612, tinggi: 936, margin: 28, huruf: SANS, ukuranHuruf: 10.5 },
  { id: "thermal80", label: "Thermal 80 mm", catatan: "Printer struk lebar", lebar: 227, tinggi: null, margin: 4, huruf: MONO, ukuranHuruf: 9 },
  { id: "thermal58", label: "Thermal 58 mm", catatan: "Printer struk kecil", lebar: 164, tinggi: null, margin: 4, huruf: MONO, ukuranHuruf: 8 },
];

export function kertas(id: unknown): Kertas {
  return KERTAS.find((k) => k.id === id) ?? KERTAS[0]!;
}

/** Receipt rolls: height follows the content, dashed rules, no signatures, a cut line between pages. */
export function gulungan(k: Kertas): boolean {
  return k.tinggi === null;
}

/** Width of the printable body in pt. */
export function lebarIsi(k: Kertas): number {
  return k.lebar - 2 * k.margin;
}

export const PT_KE_PX = 96 / 72;
