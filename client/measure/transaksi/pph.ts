// The income-tax withholding on timber ("PPh 22"): a deduction computed from the wood value before any
// other adjustment, rounded down.
import { formatMaks } from "../../format/angka";
import type { JenisTransaksi } from "./rekap";

export interface AturanPph {
  namaPph?: string;
  /** Percent. */
  tarifPph?: number;
  pphOtomatis?: "tidak" | "pembelian" | "penjualan" | "keduanya";
  /** False: unregistered suppliers are not taxed automatically. */
  pphUmum?: boolean;
}

export const NAMA_PPH_AWAL = "PPh 22";
export const TARIF_PPH_AWAL = 0.25;
export const TARIF_PPH_PILIHAN = [0.25, 0.5, 1.5, 2.5] as const;

/** The small guard keeps 12,345,678 × 0,25 % at 30,864 when the product lands a hair under a whole rupiah. */
export function taxAmount(nilaiKayu: number, tarif: number): number {
  return Math.max(0, Math.floor((nilaiKayu * tarif) / 100 + 0.000001));
}

export function labelPph(aturan: AturanPph, tarif: number): string {
  return `${(aturan.namaPph ?? "").trim() || NAMA_PPH_AWAL} ${formatMaks(tarif, 3)}%`;
}

export function tarifAwal(aturan: AturanPph): number {
  const t = aturan.tarifPph;
  return typeof t === "number" && Number.isFinite(t) && t >= 0 && t <= 100 ? t : TARIF_PPH_AWAL;
}

export function pphOtomatis(aturan: AturanPph, jenis: JenisTransaksi): boolean {
  const o = aturan.pphOtomatis ?? "tidak";
  return o === "keduanya" || o === jenis;
}

/** The supplier's own tax rule, as its master record holds it. */
export interface PphSupplier {
  pph?: "tidak" | "khusus";
  tarifPph?: number;
}

/**
 * The rate a new transaction is taxed at automatically, or null for none. A purchase follows the matched
 * supplier's rule; an unregistered supplier takes the default unless that is turned off. Sales take the
 * default.
 */
export function tarifOtomatis(
  aturan: AturanPph,
  jenis: JenisTransaksi,
  supplier: PphSupplier | undefined,
): number | null {
  if (!pphOtomatis(aturan, jenis)) return null;
  if (jenis === "penjualan") return tarifAwal(aturan);
  if (!supplier) return aturan.pphUmum === false ? null : tarifAwal(aturan);
  if (supplier.pph === "tidak") return null;
  if (supplier.pph === "khusus" && typeof supplier.tarifPph === "number") return supplier.tarifPph;
  return tarifAwal(aturan);
}

/** The note under the adjustments of a purchase while purchases are taxed automatically; null otherwise. */
export function catatanPphSupplier(
  aturan: AturanPph,
  supplier: (PphSupplier & { nama: string }) | undefined,
): string | null {
  if (!pphOtomatis(aturan, "pembelian")) return null;
  if (tarifOtomatis(aturan, "pembelian", supplier) !== null) return "PPh otomatis mengikuti aturan supplier (Data master → Supplier).";
  const siapa = supplier ? `Supplier ${supplier.nama}` : "Supplier UMUM / tidak terdaftar";
  return `${siapa} tidak dipotong PPh otomatis (aturan PPh supplier).`;
}
