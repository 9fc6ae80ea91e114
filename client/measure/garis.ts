import { formatDiameter } from "../format/ukuran";
import type { Metode, ModeUkur } from "./metode";

/** A measured line: the stored unit of measured wood in transactions, stock corrections and documents. */
export interface GarisUkur {
  id: string;
  metode: Metode;
  mode: ModeUkur;
  /** Sizes in cm as entered (circumferences in mode `keliling`), never converted. */
  pangkal?: number;
  tengah?: number;
  ujung?: number;
  /** Metres; 0 on a volume-only line. */
  panjang: number;
  jumlah: number;
  /** m³ of one log, fixed when the line was made; readers never recompute it. */
  volumeSatuan: number;
  /** Absent means "Kayu". */
  label?: string;
  varian?: string;
  /** Adds volume but no logs. */
  volumeSaja?: boolean;
}

export const LABEL_AWAL = "Kayu";

export function lineVolume(g: GarisUkur): number {
  return g.volumeSatuan * g.jumlah;
}

export function lineLogs(g: GarisUkur): number {
  return g.volumeSaja ? 0 : g.jumlah;
}

export interface Total {
  volume: number;
  batang: number;
}

/**
 * Volume and count of the lines, summed in line order and never rounded. Stock and the calculator pass
 * `lewatiVolumeSaja` so volume-only lines add no logs; other readers count every line's `jumlah`.
 */
export function totals(lines: readonly GarisUkur[], opsi: { lewatiVolumeSaja?: boolean } = {}): Total {
  let volume = 0;
  let batang = 0;
  for (const g of lines) {
    volume += lineVolume(g);
    batang += opsi.lewatiVolumeSaja ? lineLogs(g) : g.jumlah;
  }
  return { volume, batang };
}

function positif(n: number | undefined): n is number {
  return typeof n === "number" && Number.isFinite(n) && n > 0;
}

/** One diameter in cm for summaries and labels, or null. */
export function representativeDiameter(g: GarisUkur): number | null {
  if (g.volumeSaja) return null;
  let d: number | null;
  if (positif(g.tengah)) d = g.tengah;
  else if (positif(g.pangkal) && positif(g.ujung)) d = (g.pangkal + g.ujung) / 2;
  else if (positif(g.pangkal)) d = g.pangkal;
  else if (positif(g.ujung)) d = g.ujung;
  else d = null;
  return d !== null && g.mode === "keliling" ? d / Math.PI : d;
}

/** Sort key for lines on labels: the middle size, else the mean of both ends with missing ends as 0. */
export function labelOrderDiameter(g: GarisUkur): number {
  return g.tengah ?? ((g.pangkal ?? 0) + (g.ujung ?? 0)) / 2;
}

/** "D 30 cm", "K 94/90 cm", or "" when no size is present. */
export function sizeText(g: GarisUkur): string {
  const ukuran = [g.pangkal, g.tengah, g.ujung].filter((n): n is number => typeof n === "number");
  if (ukuran.length === 0) return "";
  return `${g.mode === "keliling" ? "K" : "D"} ${ukuran.map(formatDiameter).join("/")} cm`;
}
