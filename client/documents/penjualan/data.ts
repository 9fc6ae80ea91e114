// The document data a sale keeps in its transaction details (`dokumen`): numbers typed per document, the
// transport data the official papers need, and the legality marks.
import { kataBilangan } from "../../format/terbilang";
import { hariKalender, tambahHari } from "../../format/tanggal";
import type { PetaLegal } from "../../measure/riwayat/legal";
import type { RekapDokumen } from "../rekapDokumen";

export interface DataDokumen {
  /** Document id → number typed by the user. */
  nomor?: Record<string, string>;
  alatAngkut?: string;
  /** "desa / kec. / kab. / prov." */
  asalKayu?: string;
  alasHak?: string;
  berlakuHari?: number;
  legal?: PetaLegal;
}

function teks(n: unknown): string | undefined {
  return typeof n === "string" ? n : undefined;
}

/** The record's document data; fields of the wrong kind are left out. */
export function bacaDataDokumen(r: RekapDokumen): DataDokumen {
  const d = r.transaksi?.dokumen;
  if (!d || typeof d !== "object") return {};
  const o = d as Record<string, unknown>;
  const hasil: DataDokumen = {};
  if (o.nomor && typeof o.nomor === "object") {
    const nomor = Object.entries(o.nomor as Record<string, unknown>).filter((e): e is [string, string] => typeof e[1] === "string");
    hasil.nomor = Object.fromEntries(nomor);
  }
  for (const k of ["alatAngkut", "asalKayu", "alasHak"] as const) {
    const v = teks(o[k]);
    if (v !== undefined) hasil[k] = v;
  }
  if (typeof o.berlakuHari === "number" && Number.isFinite(o.berlakuHari)) hasil.berlakuHari = o.berlakuHari;
  if (o.legal && typeof o.legal === "object") hasil.legal = o.legal as PetaLegal;
  return hasil;
}

const UJUNG_NOTA = /\d{4}-\d+$/;

/**
 * The printed number of a document: the typed one; else the code with the "<yymm>-<seq>" end of the note
 * number (RB-J-2611-0007 → SJ-2611-0007); else the code before the whole note number; else nothing.
 */
export function documentNumber(kode: string, noNota: string | undefined, data: DataDokumen, id: string): string {
  const ketik = data.nomor?.[id]?.trim();
  if (ketik) return ketik;
  const no = (noNota ?? "").trim();
  if (!no) return "";
  const ujung = UJUNG_NOTA.exec(no)?.[0];
  return ujung ? `${kode}-${ujung}` : `${kode}/${no}`;
}

export const BERLAKU_AWAL = 3;

export interface MasaBerlaku {
  hari: number;
  dari: Date;
  sampai: Date;
}

/** From the record's day through the last day of validity (3 days unless set). */
export function masaBerlaku(tanggal: string | undefined, berlakuHari: number | undefined): MasaBerlaku {
  // Whole days, at least the day itself: 0,5 would otherwise end the day before it starts.
  const hari = berlakuHari !== undefined && berlakuHari > 0 ? Math.max(1, Math.floor(berlakuHari)) : BERLAKU_AWAL;
  const dari = hariKalender(tanggal);
  return { hari, dari, sampai: tambahHari(dari, hari - 1) };
}

/** Days written in words on the official form: words below 100, digits from there. */
export function hariDalamKata(n: number): string {
  return n >= 0 && n < 100 && Number.isInteger(n) ? kataBilangan(n) : String(n);
}

export interface Asal {
  desa: string;
  kecamatan: string;
  kabupaten: string;
  provinsi: string;
}

export function pecahAsal(asalKayu: string | undefined): Asal {
  const [desa = "", kecamatan = "", kabupaten = "", provinsi = ""] = (asalKayu ?? "").split(/[/,;]/).map((b) => b.trim());
  return { desa, kecamatan, kabupaten, provinsi };
}
