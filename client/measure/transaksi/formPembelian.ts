// The owner's layout of the purchase form (which fields show, their order, which are required) and the
// custom fields added to it. Both are synced settings records; what is stored is read defensively.
import { potong } from "../../format/teks";

export type IdKolom =
  | "supplier"
  | "noNota"
  | "judul"
  | "sopir"
  | "noMobil"
  | "petugas"
  | "petugasBm"
  | "infoLain"
  | "catatan"
  | "dokumen";

export interface Kolom {
  id: IdKolom;
  tampil: boolean;
  wajib: boolean;
}

export const KOLOM_BAWAAN: readonly { id: IdKolom; label: string; bolehWajib: boolean }[] = [
  { id: "supplier", label: "Supplier", bolehWajib: true },
  { id: "noNota", label: "No. nota (otomatis)", bolehWajib: false },
  { id: "judul", label: "Nama nota", bolehWajib: true },
  { id: "sopir", label: "Sopir", bolehWajib: true },
  { id: "noMobil", label: "No. mobil", bolehWajib: true },
  { id: "petugas", label: "Petugas tally", bolehWajib: true },
  { id: "petugasBm", label: "Petugas BM", bolehWajib: true },
  { id: "infoLain", label: "Info lain", bolehWajib: false },
  { id: "catatan", label: "Catatan", bolehWajib: true },
  { id: "dokumen", label: "Dokumen lapangan (foto)", bolehWajib: true },
];

export function labelKolom(id: IdKolom): string {
  return KOLOM_BAWAAN.find((k) => k.id === id)!.label;
}

/**
 * Unknown ids and repeats are dropped; a missing field comes back shown and optional, right after the last
 * present field that precedes it in the default order. Only a shown field that may be required is.
 */
export function normaliseKolom(tersimpan: unknown): Kolom[] {
  const hasil: Kolom[] = [];
  for (const k of Array.isArray(tersimpan) ? tersimpan : []) {
    const id = (k as { id?: unknown })?.id;
    const dasar = KOLOM_BAWAAN.find((b) => b.id === id);
    if (!dasar || hasil.some((h) => h.id === dasar.id)) continue;
    const tampil = (k as { tampil?: unknown }).tampil !== false;
    hasil.push({ id: dasar.id, tampil, wajib: tampil && dasar.bolehWajib && (k as { wajib?: unknown }).wajib === true });
  }
  KOLOM_BAWAAN.forEach((b, i) => {
    if (hasil.some((h) => h.id === b.id)) return;
    const pendahulu = KOLOM_BAWAAN.slice(0, i)
      .reverse()
      .find((x) => hasil.some((h) => h.id === x.id));
    const pos = pendahulu ? hasil.findIndex((h) => h.id === pendahulu.id) + 1 : 0;
    hasil.splice(pos, 0, { id: b.id, tampil: true, wajib: false });
  });
  return hasil;
}

/** The editor's summary: "<n> tampil · <m> wajib", or "tanpa kolom wajib" when no field is required. */
export function ringkasanKolom(kolom: readonly Kolom[]): string {
  const wajib = kolom.filter((k) => k.wajib).length;
  return `${kolom.filter((k) => k.tampil).length} tampil · ${wajib > 0 ? `${wajib} wajib` : "tanpa kolom wajib"}`;
}

export type FormatKustom = "teks" | "angka" | "rupiah" | "tanggal" | "pilihan";

export interface FieldKustom {
  id: string;
  label: string;
  format: FormatKustom;
  pilihan?: string[];
  satuan?: string;
  nota: boolean;
  wajib: boolean;
  sembunyi: boolean;
}

const FORMAT: readonly FormatKustom[] = ["teks", "angka", "rupiah", "tanggal", "pilihan"];
export const MAKS_KUSTOM = 10;
export const MAKS_TEKS_KUSTOM = 200;

function rapikan(n: unknown, maks: number): string {
  return potong((typeof n === "string" ? n : "").trim().replace(/\s+/g, " "), maks);
}

export function normaliseKustom(tersimpan: unknown): FieldKustom[] {
  const hasil: FieldKustom[] = [];
  for (const f of Array.isArray(tersimpan) ? tersimpan : []) {
    const x = (f ?? {}) as Record<string, unknown>;
    const id = typeof x.id === "string" ? x.id.slice(0, 64) : "";
    const label = rapikan(x.label, 40);
    if (!id || !label || hasil.some((h) => h.id === id)) continue;
    const format = FORMAT.includes(x.format as FormatKustom) ? (x.format as FormatKustom) : "teks";
    const sembunyi = x.sembunyi === true;
    const field: FieldKustom = { id, label, format, nota: x.nota !== false, wajib: !sembunyi && x.wajib === true, sembunyi };
    if (format === "pilihan") {
      const pilihan: string[] = [];
      for (const p of Array.isArray(x.pilihan) ? x.pilihan : []) {
        const t = rapikan(p, 40);
        if (t && !pilihan.some((q) => q.toLowerCase() === t.toLowerCase())) pilihan.push(t);
      }
      field.pilihan = pilihan.slice(0, 20);
    }
    if (format === "angka" && rapikan(x.satuan, 12)) field.satuan = rapikan(x.satuan, 12);
    hasil.push(field);
    if (hasil.length === MAKS_KUSTOM) break;
  }
  return hasil;
}
