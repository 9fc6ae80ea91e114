// Editing the tally of a saved transaction: which requests are honoured, and the banner that explains it.
import { formatJumlah } from "../../format/angka";
import type { Rekaman } from "../../cloud/tabel";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { variants, type JenisKayu } from "../jenisKayu";
import type { Tally } from "../tally";
import type { IsiKalkulator } from "./isian";

/** Stored under "rimbawan-web-ubah-hitungan" while an edit is open. */
export interface KeadaanUbah {
  rekapId: string;
  /** The calculator's own contents, given back when the edit ends. */
  cadangan: IsiKalkulator;
  /**
   * The transaction's total when the edit began. A save that stored the record and then failed leaves its
   * cash entry and debt at this total; saving again moves them only when it is still known.
   */
  semula?: number;
}

/** The species tallies of a transaction: `bagian` when present, else the older single `jenisId` + `tally`. */
export function bagianRekap(r: Rekaman): { jenisId: string; tally: Tally }[] {
  const bagian = r.bagian as { jenisId: string; tally?: Tally }[] | undefined;
  if (Array.isArray(bagian) && bagian.length > 0) return bagian.map((b) => ({ jenisId: b.jenisId, tally: b.tally ?? {} }));
  if (typeof r.jenisId === "string") return [{ jenisId: r.jenisId, tally: (r.tally as Tally | undefined) ?? {} }];
  return [];
}

/** Every key of the tally names a variant the species still has (a key without "|" is its first variant). */
export function varianDikenal(j: JenisKayu, tally: Tally): boolean {
  const vs = variants(j);
  return Object.keys(tally).every((k) => {
    const pisah = k.indexOf("|");
    return pisah < 0 || vs.some((v) => v.id === k.slice(0, pisah));
  });
}

/**
 * The calculator contents for editing the transaction, or null when the edit must be refused: the
 * transaction holds no tally, or one of its species was deleted or hidden, or one of its tally keys names a
 * variant the species no longer has (saving would silently drop those logs).
 */
export function isiUntukUbah(r: Rekaman, tab: readonly JenisKayu[]): IsiKalkulator | null {
  const bagian = bagianRekap(r);
  if (bagian.length === 0) return null;
  const isi: IsiKalkulator = {};
  for (const b of bagian) {
    const j = tab.find((x) => x.id === b.jenisId && !x.tersembunyi);
    if (!j || !varianDikenal(j, b.tally)) return null;
    isi[j.id] = { ...b.tally };
  }
  return isi;
}

function pihak(r: Rekaman): string {
  const t = r.transaksi as { pihak?: string; noNota?: string } | undefined;
  return t?.pihak?.trim() ?? "";
}

/** "Mengubah hitungan pembelian RB-P-2612-0001 · Pak Budi". */
export function judulBannerUbah(r: Rekaman): string {
  const status = typeof r.status === "string" && r.status ? r.status : "draft";
  const t = r.transaksi as { noNota?: string } | undefined;
  const nama = t?.noNota || (r.judul as string | undefined) || (status === "draft" ? "Draft" : "Transaksi");
  const p = pihak(r);
  return `Mengubah hitungan ${status} ${nama}${p ? ` · ${p}` : ""}`;
}

/** The banner's second line, with the transaction's figures as saved. */
export function isiBannerUbah(batang: number, volume: number, nilai: number, desimal: Desimal): string {
  return (
    `Semula ${formatJumlah(batang)} batang · ${formatVolume(volume, desimal)} m³ · ${formatRupiah(nilai)}. ` +
    "Perbaiki isian, lalu simpan perubahan. Isian Kalkulator Anda sebelumnya disimpan dan kembali setelah selesai."
  );
}

export const TANYA_BATAL_UBAH = "Batalkan perubahan hitungan? Transaksi tetap seperti semula.";
