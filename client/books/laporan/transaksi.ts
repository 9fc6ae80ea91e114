// What the reports read of a transaction: its kind, value, volume and pieces.
import { lineVolume } from "../../measure/garis";
import type { Rentang } from "../periode";
import { garisDari } from "../stok/hitungStok";

export type JenisTransaksi = "draft" | "pembelian" | "penjualan";

export const LABEL_JENIS: Record<JenisTransaksi, string> = {
  draft: "Draft",
  pembelian: "Pembelian",
  penjualan: "Penjualan",
};

/** The transaction fields the reports read; everything is optional because records come from other devices. */
export interface TransaksiLaporan {
  id: string;
  status?: unknown;
  tanggal?: unknown;
  dihapus?: unknown;
  items?: unknown;
  nilaiAkhir?: unknown;
  nilai?: unknown;
  harga?: unknown;
  bagian?: unknown;
  jenisId?: unknown;
  rincian?: unknown;
  judul?: unknown;
  cabangId?: unknown;
  transaksi?: unknown;
  serahkan?: unknown;
}

interface Penyesuaian {
  jenis?: unknown;
  jumlah?: unknown;
  pabrik?: unknown;
  panjarId?: unknown;
}

export function angka(n: unknown): number | undefined {
  return typeof n === "number" && Number.isFinite(n) ? n : undefined;
}

export function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

/** A stock correction or a record without status counts as a draft. */
export function jenisTransaksi(t: TransaksiLaporan): JenisTransaksi {
  return t.status === "pembelian" || t.status === "penjualan" ? t.status : "draft";
}

export function volumeTransaksi(t: TransaksiLaporan): number {
  let v = 0;
  for (const g of garisDari(t)) v += lineVolume(g);
  return v;
}

export function batangTransaksi(t: TransaksiLaporan): number {
  let n = 0;
  for (const g of garisDari(t)) n += g.jumlah;
  return n;
}

/** The value shown in lists: the final value, else the wood value, else volume × price. */
export function nilaiTransaksi(t: TransaksiLaporan): number {
  return angka(t.nilaiAkhir) ?? angka(t.nilai) ?? volumeTransaksi(t) * (angka(t.harga) ?? 0);
}

function detail(t: TransaksiLaporan): Record<string, unknown> & { penyesuaian?: unknown } {
  return t.transaksi && typeof t.transaksi === "object" ? (t.transaksi as Record<string, unknown>) : {};
}

/** Down payments deducted on the note: money that changed hands earlier, not a lower price. */
export function potonganUangMuka(t: TransaksiLaporan): number {
  const baris = detail(t).penyesuaian;
  if (!Array.isArray(baris)) return 0;
  let jumlah = 0;
  for (const p of baris as Penyesuaian[]) {
    const n = angka(p.jumlah) ?? 0;
    if (p.panjarId && p.jenis === "potongan" && !p.pabrik && n > 0) jumlah += n;
  }
  return jumlah;
}

/**
 * The value a report counts: the final value with its down-payment deductions added back, so a sale paid
 * from a buyer's down payment is still a sale and a purchase paid from an advance is not cheaper.
 */
export function nilaiLaporan(t: TransaksiLaporan): number {
  const akhir = angka(t.nilaiAkhir);
  return akhir === undefined ? nilaiTransaksi(t) : akhir + potonganUangMuka(t);
}

/** A text field of the transaction's details; "" when it is missing or not a text. */
export function detailTeks(t: TransaksiLaporan, kunci: "pihak" | "noNota" | "noMobil" | "sopir" | "catatan"): string {
  return teks(detail(t)[kunci]);
}

export function pihakTransaksi(t: TransaksiLaporan): string {
  return detailTeks(t, "pihak");
}

export function noNotaTransaksi(t: TransaksiLaporan): string {
  return detailTeks(t, "noNota");
}

/** Milliseconds of the record's `tanggal`, NaN when it has none. */
export function waktu(r: { tanggal?: unknown }): number {
  return typeof r.tanggal === "string" ? Date.parse(r.tanggal) : NaN;
}

/** Whether a time lies in the range; a time that cannot be read lies only in an open range. */
export function dalam(ms: number, r: Rentang): boolean {
  if (r.awal === -Infinity && r.akhir === Infinity) return true;
  return ms >= r.awal && ms < r.akhir;
}
