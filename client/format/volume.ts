import { formatTetap } from "./angka";

// The per-browser `desimal` setting: how many fraction digits every volume shows, in pages, notes and reports.
export const DESIMAL_PILIHAN = [1, 2, 3, 4] as const;
export type Desimal = (typeof DESIMAL_PILIHAN)[number];
export const DESIMAL_AWAL: Desimal = 4;
export const LABEL_DESIMAL = "Desimal volume (semua halaman, nota & laporan)";

export function labelPilihanDesimal(n: Desimal): string {
  return `${n} angka`;
}

/** The stored setting, or the default when it is missing or not one of the choices. */
export function bacaDesimal(nilai: unknown): Desimal {
  return DESIMAL_PILIHAN.find((d) => d === nilai) ?? DESIMAL_AWAL;
}

/** A volume in m³ with exactly `desimal` fraction digits. */
export function formatVolume(m3: number, desimal: Desimal): string {
  return formatTetap(m3, desimal);
}

/** The volume of one log: never fewer than three fraction digits, so small logs stay readable. */
export function formatVolumeBatang(m3: number, desimal: Desimal): string {
  return formatTetap(m3, Math.max(desimal, 3));
}
