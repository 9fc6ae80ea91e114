// The transaction record ("rekap") as this form reads and writes it. Records come from the synced snapshot
// as plain JSON, so every reader tolerates missing or mistyped fields.
import type { GarisUkur } from "../garis";
import { totals } from "../garis";
import type { BarisHarga } from "../harga";
import type { Tally } from "../tally";

export type JenisTransaksi = "pembelian" | "penjualan";

export interface Penyesuaian {
  id: string;
  label: string;
  /** Whole rupiah ≥ 1. */
  jumlah: number;
  jenis: "potongan" | "tambahan";
  tanpaNota?: true;
  bm?: true;
  pabrik?: true;
  biayaId?: string;
  volumeBiaya?: number;
  panjarId?: string;
  /** Percent: the row is the income-tax withholding. */
  pph?: number;
}

export type CaraKomisi = "m3" | "nota" | "persen";

export interface Makelar {
  nama: string;
  cara: CaraKomisi;
  tarif: number;
}

export interface InfoLain {
  label: string;
  nilai: string;
}

export interface IsianKustom {
  id: string;
  label: string;
  format: "teks" | "angka" | "rupiah" | "tanggal" | "pilihan";
  nilai: string;
  satuan?: string;
  nota?: false;
}

export type SumberHarga = "pengaturan" | "buyer" | "supplier" | "manual";

export interface DetailTransaksi {
  pihak?: string;
  kodePihak?: string;
  sopir?: string;
  noMobil?: string;
  petugasTally?: string;
  petugasBm?: string;
  petugasBmNota?: false;
  isianKustom?: IsianKustom[];
  noNota?: string;
  tujuan?: string;
  catatan?: string;
  infoLain?: InfoLain[];
  penyesuaian?: Penyesuaian[];
  hargaManual?: Record<string, number>;
  sumberHarga?: SumberHarga;
  jenisHasil?: "lokasi" | "pabrik";
  revisiHasil?: { id: string; nilai?: number; [lain: string]: unknown }[];
  makelar?: Makelar;
  [lain: string]: unknown;
}

export interface Rekap {
  id: string;
  tanggal?: string;
  waktuTransaksi?: string;
  judul?: string;
  status?: string;
  items?: GarisUkur[];
  harga?: number;
  jenisId?: string;
  tally?: Tally;
  bagian?: { jenisId: string; tally?: Tally }[];
  nilai?: number;
  rincian?: BarisHarga[];
  nilaiAkhir?: number;
  transaksi?: DetailTransaksi;
  lampiran?: unknown[];
  spek?: { jenis: string; spek: string }[];
  cabangId?: string;
  dibuatOleh?: string;
  [lain: string]: unknown;
}

function angka(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n);
}

/**
 * The value of a transaction everywhere: `nilaiAkhir` when present, else `nilai`, else volume × price.
 * Presence is tested, not truthiness: a final value of 0 (everything deducted) is a real value.
 */
export function nilaiTransaksi(r: Pick<Rekap, "nilaiAkhir" | "nilai" | "items" | "harga">): number {
  if (angka(r.nilaiAkhir)) return r.nilaiAkhir;
  if (angka(r.nilai)) return r.nilai;
  return totals(r.items ?? []).volume * (angka(r.harga) ? r.harga : 0);
}

/** Wood value − deductions + surcharges, over rows the company does not bear itself; not rounded. */
export function finalValue(nilai: number, baris: readonly Pick<Penyesuaian, "jenis" | "jumlah" | "pabrik">[]): number {
  let hasil = nilai;
  for (const b of baris) {
    if (b.pabrik) continue;
    hasil += b.jenis === "potongan" ? -b.jumlah : b.jumlah;
  }
  return hasil;
}

/** Purchases and sales, the records this form works on; drafts and stock corrections are left out. */
export function transaksiDagang(r: Pick<Rekap, "status">): boolean {
  return r.status === "pembelian" || r.status === "penjualan";
}

/** The mill's result in force on a sale: its last element, when it carries a value. */
export function nilaiHasilPabrik(r: Rekap): number | undefined {
  const daftar = r.transaksi?.revisiHasil ?? [];
  const akhir = daftar[daftar.length - 1];
  return akhir && angka(akhir.nilai) ? akhir.nilai : undefined;
}
