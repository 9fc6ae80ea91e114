// The parts of a transaction record ("rekap") that documents read. Records arrive as synced JSON, so every
// reader tolerates missing fields; the shape matches the stored record field for field.
import type { GarisUkur } from "../measure/garis";
import type { BarisHarga } from "../measure/harga";
import type { InfoLain, IsianKustom, Penyesuaian } from "../measure/transaksi/rekap";

// The record's own row shapes; documents read them as stored.
export type PenyesuaianDokumen = Penyesuaian;
export type IsianKustomDokumen = IsianKustom;

export interface DetailDokumen {
  pihak?: string;
  kodePihak?: string;
  sopir?: string;
  noMobil?: string;
  petugasTally?: string;
  petugasBm?: string;
  petugasBmNota?: false;
  isianKustom?: IsianKustomDokumen[];
  noNota?: string;
  tujuan?: string;
  catatan?: string;
  infoLain?: InfoLain[];
  penyesuaian?: PenyesuaianDokumen[];
  hargaManual?: Record<string, number>;
  jenisHasil?: "lokasi" | "pabrik";
  /** Sale papers: typed numbers, transport data and legality marks; read through the sales documents. */
  dokumen?: unknown;
  revisiHasil?: { id?: string; tanggal?: string; nilai?: number; [lain: string]: unknown }[];
}

export interface RekapDokumen {
  id: string;
  tanggal?: string;
  waktuTransaksi?: string;
  judul?: string;
  status?: string;
  items?: GarisUkur[];
  /** One-species tally. */
  jenisId?: string;
  tally?: Record<string, number>;
  harga?: number;
  nilai?: number;
  rincian?: BarisHarga[];
  nilaiAkhir?: number;
  transaksi?: DetailDokumen;
  cabangId?: string;
  dihapus?: unknown;
}

export function angka(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n);
}
