// The `produksi` record, shared by the sawmill and the veneer line: batches (or peelings), stock leaving,
// corrections and veneer drying runs. Only the fields the books read are typed; the rest rides along.
import { formatTetap } from "../../format/angka";
import { kaliBulat } from "../../format/uang";
import { lineLogs, lineVolume, type GarisUkur } from "../../measure/garis";
import type { Rekaman } from "../../cloud/tabel";
import { pecahLabel } from "../stok/hitungStok";
import { bulat9 } from "./potongan";

export type JenisProduksi = "produksi" | "keluar" | "koreksi" | "kering";
export type ArahKoreksiOlahan = "kurang" | "tambah";

export interface Limbah {
  id: string;
  label: string;
  jumlah: number;
  satuan: string;
}

export type RekamanProduksi = Rekaman & {
  tanggal?: string;
  jenis?: JenisProduksi;
  modul?: "veneer";
  unit?: number;
  operator?: string;
  masuk?: GarisUkur[];
  hasil?: unknown[];
  lembar?: unknown[];
  ambil?: unknown[];
  limbah?: Limbah[];
  arah?: ArahKoreksiOlahan;
  pihak?: string;
  harga?: number;
  catatan?: string;
  kasId?: string;
  cabangId?: string;
  dihapus?: unknown;
};

export function rekamanVeneer(r: RekamanProduksi): boolean {
  return r.modul === "veneer";
}

/** The live records of one line of work: sawmill records are those without a `modul`. */
export function rekamanModul(daftar: readonly Rekaman[], veneer: boolean): RekamanProduksi[] {
  return (daftar as RekamanProduksi[]).filter((r) => !r.dihapus && rekamanVeneer(r) === veneer);
}

export function garisMasuk(r: RekamanProduksi): GarisUkur[] {
  return r.jenis === "produksi" && Array.isArray(r.masuk) ? r.masuk : [];
}

/** Logs a batch took: volume, and pieces without volume-only lines. */
export function logDiolah(r: RekamanProduksi): { volume: number; batang: number } {
  let volume = 0;
  let batang = 0;
  for (const g of garisMasuk(r)) {
    volume += lineVolume(g);
    batang += lineLogs(g);
  }
  return { volume, batang };
}

/** The species a batch took, in the order first met. */
export function jenisLogDiolah(r: RekamanProduksi): string[] {
  return [...new Set(garisMasuk(r).map((g) => pecahLabel(g.label).jenis))];
}

/** Output as a percentage of the log volume; 0 without logs. */
export function rendemen(hasil: number, log: number): number {
  return log > 0 ? (hasil / log) * 100 : 0;
}

export type Warna = "redup" | "bahaya" | "peringatan" | "aksen";

export function warnaRendemen(persen: number): Warna {
  if (!(persen > 0)) return "redup";
  if (persen < 40) return "bahaya";
  if (persen < 55) return "peringatan";
  return "aksen";
}

/** A yield or share with one decimal: "40,0%". */
export function formatPersen(persen: number): string {
  return `${formatTetap(persen, 1)}%`;
}

/** Sale value: the volume (nine decimals, as stored) priced per m³, whole rupiah, halves up. */
export function nilaiJual(volume: number, hargaPerM3: number): number {
  return kaliBulat(bulat9(volume), hargaPerM3);
}

export const TEKS_KELUAR = ["Dijual", "Dipakai sendiri", "Rusak / afkir"] as const;

/** What a leaving or correction record is called in the recent list. */
export function judulGerak(r: RekamanProduksi): string {
  if (r.jenis === "koreksi") return `Koreksi ${r.arah === "kurang" ? "kurang" : "tambah"}`;
  if (r.pihak) return r.pihak;
  const alasan = (r.catatan ?? "").split(" · ")[0];
  return alasan && (TEKS_KELUAR as readonly string[]).includes(alasan) ? alasan : "Keluar";
}
