// Sawn pieces ("kayu olahan"): the output of a batch, the pieces leaving stock or corrected. Records come
// from phones and older versions too, so every read normalises them.
import { formatMaks } from "../../format/angka";

export interface Potongan {
  id: string;
  produk: string;
  /** cm. */
  tebal: number;
  /** cm. */
  lebar: number;
  /** cm. */
  panjang: number;
  /** Whole pieces. */
  batang: number;
}

export const PRODUK_AWAL = "Kayu olahan";
export const PRODUK = ["Balok", "Papan", "Reng", "Usuk", "Kaso", "Bantalan", "Palet"] as const;
export const PANJANG_STANDAR = [200, 250, 300, 400] as const;

function positif(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n) && n > 0;
}

/** Nine decimals: enough for any sawn size, and sums stop drifting in the last digit. */
export function bulat9(n: number): number {
  return Math.round(n * 1e9) / 1e9;
}

/**
 * A stored piece as the books use it, or null when a size or the count is unusable. A piece stored without
 * an id gets one derived from its record and position, so the same piece keeps its id on every read.
 */
export function bacaPotongan(mentah: unknown, idRekaman: string, urutan: number): Potongan | null {
  if (!mentah || typeof mentah !== "object") return null;
  const r = mentah as Record<string, unknown>;
  const batang = typeof r.batang === "number" && Number.isFinite(r.batang) ? Math.floor(r.batang) : 0;
  if (!positif(r.tebal) || !positif(r.lebar) || !positif(r.panjang) || batang <= 0) return null;
  const produk = typeof r.produk === "string" ? r.produk.trim() : "";
  return {
    id: typeof r.id === "string" && r.id ? r.id : `b-${idRekaman}-${urutan}`,
    produk: produk || PRODUK_AWAL,
    tebal: r.tebal,
    lebar: r.lebar,
    panjang: r.panjang,
    batang,
  };
}

export function bacaDaftarPotongan(mentah: unknown, idRekaman: string): Potongan[] {
  if (!Array.isArray(mentah)) return [];
  return mentah.flatMap((p, i) => bacaPotongan(p, idRekaman, i) ?? []);
}

export function volumeSatuan(p: Pick<Potongan, "tebal" | "lebar" | "panjang">): number {
  return bulat9((p.tebal * p.lebar * p.panjang) / 1_000_000);
}

export function volumePotongan(p: Potongan): number {
  return bulat9(volumeSatuan(p) * p.batang);
}

export function totalPotongan(daftar: readonly Potongan[]): { batang: number; volume: number } {
  let batang = 0;
  let volume = 0;
  for (const p of daftar) {
    batang += p.batang;
    volume += volumePotongan(p);
  }
  return { batang, volume };
}

/** "balok|5x10x400": names differing only in case or blanks around them share a line. */
export function kunciUkuran(p: Pick<Potongan, "produk" | "tebal" | "lebar" | "panjang">): string {
  return `${p.produk.trim().toLowerCase()}|${String(p.tebal)}x${String(p.lebar)}x${String(p.panjang)}`;
}

/** "5×10 cm · 400 cm". */
export function labelUkuran(p: Pick<Potongan, "tebal" | "lebar" | "panjang">): string {
  return `${formatMaks(p.tebal, 2)}×${formatMaks(p.lebar, 2)} cm · ${formatMaks(p.panjang, 2)} cm`;
}
