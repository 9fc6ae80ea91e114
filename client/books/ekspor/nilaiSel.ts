// Record values as the export's cells want them.
import { hariKalender, teksTanggalLokal } from "../../format/tanggal";
import type { Desimal } from "../../format/volume";

const TENGAH_MALAM_UTC = /T00:00:00(?:\.0+)?Z$/;

/**
 * A stored date for a date column. A picked date is kept at 00:00 UTC and means that calendar day, so it is
 * handed on as a date-only text; any other time is handed on as it is, to be shown at local time.
 */
export function tanggalSel(nilai: unknown): string {
  if (typeof nilai !== "string") return "";
  return TENGAH_MALAM_UTC.test(nilai) ? teksTanggalLokal(hariKalender(nilai)) : nilai;
}

/** Milliseconds (NaN for none) as a date cell. */
export function waktuSel(ms: number): string {
  return Number.isFinite(ms) ? tanggalSel(new Date(ms).toISOString()) : "";
}

/** A volume rounded to the company's decimals, as the screens show it. */
export function volumeSel(m3: number, desimal: Desimal): number {
  return Number.isFinite(m3) ? Number(m3.toFixed(desimal)) : NaN;
}
