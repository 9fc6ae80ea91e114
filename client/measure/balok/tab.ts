// Beam tabs: the company's sawn-timber products, each a synced `master` record of kind `balok` with its
// sizes. Records come from phones and older versions too, so everything is read defensively.
import { potong } from "../../format/teks";
import { formatMaks } from "../../format/angka";

export interface UkuranBalok {
  id: string;
  /** cm. */
  panjang: number;
  /** cm. */
  tebal: number;
  /** cm, distinct and ascending. */
  lebar: number[];
}

export interface TabBalok {
  id: string;
  nama: string;
  ukuran: UkuranBalok[];
  /** Rp/m³. */
  harga?: number;
  urut?: number;
}

export const ID_PALET = "palet";
export const NAMA_KOSONG = "Tanpa nama";
export const NAMA_MAKS = 30;
export const LEBAR_MAKS = 30;
const LEBAR_PALET = [8, 10, 12, 14, 16];
const UKURAN_PALET: readonly (readonly [number, number])[] = [
  [130, 6],
  [100, 6],
  [130, 5],
  [100, 5],
];

/** The four pallet sizes; fixed ids for the built-in tab, fresh ones when a new tab starts from them. */
export function ukuranPalet(idBaru?: () => string): UkuranBalok[] {
  return UKURAN_PALET.map(([panjang, tebal]) => ({
    id: idBaru ? idBaru() : `palet-${panjang}x${tebal}`,
    panjang,
    tebal,
    lebar: [...LEBAR_PALET],
  }));
}

export function tabPalet(): TabBalok {
  return { id: ID_PALET, nama: "Palet", urut: 0, ukuran: ukuranPalet() };
}

function positif(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n) && n > 0;
}

/** Widths as a size keeps them: positive, distinct, ascending. */
export function rapikanLebar(daftar: readonly unknown[]): number[] {
  return [...new Set(daftar.filter(positif))].sort((a, b) => a - b);
}

function bacaUkuran(u: unknown): UkuranBalok | null {
  if (!u || typeof u !== "object") return null;
  const r = u as Record<string, unknown>;
  const lebar = Array.isArray(r.lebar) ? rapikanLebar(r.lebar) : [];
  if (!positif(r.panjang) || !positif(r.tebal) || lebar.length === 0) return null;
  return { id: typeof r.id === "string" ? r.id : "", panjang: r.panjang, tebal: r.tebal, lebar };
}

/** A stored tab as the page uses it, or null when it has nothing readable. */
export function bacaTab(mentah: unknown): TabBalok | null {
  if (!mentah || typeof mentah !== "object") return null;
  const r = mentah as Record<string, unknown>;
  if (typeof r.id !== "string" || r.id === "") return null;
  const ukuran = Array.isArray(r.ukuran) ? r.ukuran.map(bacaUkuran).filter((u): u is UkuranBalok => u !== null) : [];
  const nama = typeof r.nama === "string" ? potong(r.nama.trim(), NAMA_MAKS) : "";
  if (!nama && ukuran.length === 0 && !positif(r.harga)) return null;
  const tab: TabBalok = { id: r.id, nama: nama || NAMA_KOSONG, ukuran };
  if (positif(r.harga)) tab.harga = Math.round(r.harga);
  if (typeof r.urut === "number" && Number.isFinite(r.urut)) tab.urut = r.urut;
  return tab;
}

/**
 * The tabs to show: readable records ordered by `urut` (missing last, ties in stored order), or the
 * built-in pallet tab when the company has none.
 */
export function daftarTab(records: readonly unknown[]): TabBalok[] {
  const tab = records.map(bacaTab).filter((t): t is TabBalok => t !== null);
  if (tab.length === 0) return [tabPalet()];
  return tab
    .map((t, i) => ({ t, i }))
    .sort((a, b) => (a.t.urut ?? Infinity) - (b.t.urut ?? Infinity) || a.i - b.i)
    .map((x) => x.t);
}

/** `urut` for a new tab: one past the largest. */
export function urutBerikut(tab: readonly TabBalok[]): number {
  return Math.max(-1, ...tab.map((t) => t.urut ?? -1)) + 1;
}

export function teksAngka(n: number): string {
  return formatMaks(n, 2);
}

/** "P 130 × T 6 cm". */
export function teksUkuran(u: Pick<UkuranBalok, "panjang" | "tebal">): string {
  return `P ${teksAngka(u.panjang)} × T ${teksAngka(u.tebal)} cm`;
}

export type HasilLebar = { lebar: number[] } | { galat: string };

export const GALAT_LEBAR_KOSONG = "Isi minimal satu lebar, mis. 8, 10, 12.";
export const GALAT_LEBAR_BANYAK = "Maksimal 30 lebar per ukuran.";

/** The widths field of the size form: pieces split on blanks , ; / and read with a decimal point. */
export function bacaTeksLebar(teks: string): HasilLebar {
  const lebar = rapikanLebar(
    teks
      .split(/[\s,;/]+/)
      .filter(Boolean)
      .map((p) => (/^\d+(\.\d+)?$|^\.\d+$/.test(p) ? Number(p) : NaN)),
  );
  if (lebar.length === 0) return { galat: GALAT_LEBAR_KOSONG };
  if (lebar.length > LEBAR_MAKS) return { galat: GALAT_LEBAR_BANYAK };
  return { lebar };
}

/** "7,5 · 8 · 10 · 12", the live line under the widths field. */
export function teksKolomLebar(lebar: readonly number[]): string {
  return lebar.map(teksAngka).join(" · ");
}
