// The parts of a transaction record ("rekap") that documents read. Records arrive as synced JSON, so every
// reader tolerates missing fields; the shape matches the stored record field for field.
import type { GarisUkur } from "../measure/garis";
import type { BarisHarga } from "../measure/harga";

export interface PenyesuaianDokumen {
  id: string;
  label: string;
  jumlah: number;
  jenis: "potongan" | "tambahan";
  tanpaNota?: true;
  bm?: true;
  pabrik?: true;
  biayaId?: string;
  volumeBiaya?: number;
  panjarId?: string;
  pph?: number;
}

export interface IsianKustomDokumen {
  id: string;
  label: string;
  format: "teks" | "angka" | "rupiah" | "tanggal" | "pilihan";
  nilai: string;
  satuan?: string;
  nota?: false;
}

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
  infoLain?: { label: string; nilai: string }[];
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
