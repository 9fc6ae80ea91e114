// A spreadsheet described as plain data: what the export builders produce and the workbook writer reads.

export type FormatKolom = "teks" | "angka" | "rupiah" | "m3" | "tanggal" | "persen";

export interface Kolom {
  judul: string;
  /** Width in character units; 14 when absent. */
  lebar?: number;
  format?: FormatKolom;
}

/** A number, a text, or empty (missing, null or ""). */
export type Nilai = number | string | null | undefined;

export interface Lembar {
  nama: string;
  /** Title lines above the header, followed by one blank row. */
  kepala?: readonly string[];
  kolom: readonly Kolom[];
  baris: readonly (readonly Nilai[])[];
  /** Written below the data and left out of the filter. */
  total?: readonly Nilai[];
}

export interface Buku {
  judul: string;
  lembar: readonly Lembar[];
}

export const LEBAR_AWAL = 14;
