// The special-price editor of suppliers and buyers: typed texts per species turned into the price entries the
// price computation reads (applySpecialPrices), and back.
import { formatJumlah } from "../../format/angka";
import { parseJumlah } from "../../format/masukan";
import { hasClasses, variants, type BatasKelas, type JenisKayu } from "../../measure/jenisKayu";
import { specialClassKey, type HargaKhusus } from "../../measure/hargaKhusus";
import { classesFromText, classesToText } from "../../measure/teksKelas";

/** One species in the editor: its own-class text and the typed prices by key (a variant id or a class key). */
export interface FormHargaJenis {
  kelas: string;
  harga: Record<string, string>;
}

export type FormHarga = Record<string, FormHargaJenis>;

export const CONTOH_KELAS = "15-18, 19-24, 25+";

/** Variant prices, plus class prices, plus one for own bounds; an entry of size 0 is not stored. */
export function entrySize(e: HargaKhusus): number {
  return (
    Object.keys(e.varian ?? {}).length + Object.keys(e.kelas ?? {}).length + ((e.batasKelas?.length ?? 0) > 0 ? 1 : 0)
  );
}

/** A typed price in whole rupiah: points group thousands, a comma is the decimal mark; never below 0. */
export function parsePrice(teks: string): number | null {
  if (!/\d/.test(teks)) return null;
  return Math.max(0, Math.round(parseJumlah(teks)));
}

export function priceForm(harga: readonly HargaKhusus[] | undefined): FormHarga {
  const form: FormHarga = {};
  for (const e of harga ?? []) {
    const isian: Record<string, string> = {};
    for (const [k, v] of [...Object.entries(e.varian ?? {}), ...Object.entries(e.kelas ?? {})]) isian[k] = formatJumlah(v);
    form[e.jenisId] = { kelas: classesToText(e.batasKelas ?? []), harga: isian };
  }
  return form;
}

/** The class bounds whose prices the editor shows: the own classes when set, else the species' purchase classes. */
export function classesInForce(j: JenisKayu, sendiri: readonly BatasKelas[]): readonly BatasKelas[] {
  return sendiri.length > 0 ? sendiri : (j.hargaKelas ?? []);
}

export type HasilEntri = { ok: true; entri: HargaKhusus } | { ok: false; pesan: string };

/** The entry one species' texts make; its size may be 0. */
export function buildEntry(j: JenisKayu, isian: FormHargaJenis | undefined): HasilEntri {
  const kelasTeks = classesFromText(isian?.kelas ?? "");
  if (!kelasTeks.ok) return { ok: false, pesan: `Kelas diameter buyer untuk ${j.nama}: ${kelasTeks.pesan}` };
  const entri: HargaKhusus = { jenisId: j.id };
  const harga = (k: string) => parsePrice(isian?.harga[k] ?? "");
  const varian: Record<string, number> = {};
  const kelas: Record<string, number> = {};
  for (const v of variants(j)) {
    const h = harga(v.id);
    if (h !== null) varian[v.id] = h;
    for (const b of classesInForce(j, kelasTeks.kelas)) {
      const kunci = specialClassKey(b, v.id);
      const hk = harga(kunci);
      if (hk !== null) kelas[kunci] = hk;
    }
  }
  if (Object.keys(varian).length > 0) entri.varian = varian;
  if (Object.keys(kelas).length > 0) entri.kelas = kelas;
  if (kelasTeks.kelas.length > 0) entri.batasKelas = kelasTeks.kelas;
  return { ok: true, entri };
}

export type HasilHarga = { ok: true; harga: HargaKhusus[] } | { ok: false; pesan: string };

/** Every species of the snapshot in turn; empty entries, and species no longer there, are dropped. */
export function buildPrices(jenis: readonly JenisKayu[], form: FormHarga): HasilHarga {
  const harga: HargaKhusus[] = [];
  for (const j of jenis) {
    const h = buildEntry(j, form[j.id]);
    if (!h.ok) return h;
    if (entrySize(h.entri) > 0) harga.push(h.entri);
  }
  return { ok: true, harga };
}

/** The collapsed card's header after the species name: "3 harga khusus" or "harga umum", and own classes. */
export function entryHeader(j: JenisKayu, isian: FormHargaJenis | undefined): string {
  const h = buildEntry(j, isian);
  const jumlah = h.ok ? Object.keys(h.entri.varian ?? {}).length + Object.keys(h.entri.kelas ?? {}).length : 0;
  const sendiri = (isian?.kelas ?? "").trim() ? " · kelas khusus" : "";
  return (jumlah > 0 ? `${jumlah} harga khusus` : "harga umum") + sendiri;
}

/** The own-class field's placeholder: the species' purchase classes, or the example. */
export function classPlaceholder(j: JenisKayu): string {
  return hasClasses(j) ? classesToText(j.hargaKelas ?? []) : CONTOH_KELAS;
}
