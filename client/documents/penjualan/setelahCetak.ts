// What printing a sale writes back: the typed numbers and transport data, and the printable legality papers
// marked present with the number they were printed with. The record is written only when that changed.
import { markPrinted } from "../../measure/riwayat/legal";
import type { RekapDokumen } from "../rekapDokumen";
import { bacaDataDokumen, type DataDokumen } from "./data";
import { penomoran } from "./konteks";
import type { DokumenCustom } from "./katalog";

const KUNCI = ["nomor", "alatAngkut", "asalKayu", "alasHak", "berlakuHari", "legal"];

function rapikan(d: DataDokumen): DataDokumen {
  const hasil: DataDokumen = {};
  const nomor = Object.entries(d.nomor ?? {})
    .map(([k, v]): [string, string] => [k, v.trim()])
    .filter(([, v]) => v);
  if (nomor.length) hasil.nomor = Object.fromEntries(nomor.sort(([a], [b]) => a.localeCompare(b)));
  for (const k of ["alatAngkut", "asalKayu", "alasHak"] as const) {
    const v = d[k]?.trim();
    if (v) hasil[k] = v;
  }
  if (d.berlakuHari !== undefined && d.berlakuHari > 0) hasil.berlakuHari = Math.floor(d.berlakuHari);
  if (d.legal && Object.keys(d.legal).length) hasil.legal = d.legal;
  return hasil;
}

function sama(a: DataDokumen, b: DataDokumen): boolean {
  const urut = (d: DataDokumen) =>
    JSON.stringify(d, (_k, v: unknown) =>
      v && typeof v === "object" && !Array.isArray(v) ? Object.fromEntries(Object.entries(v).sort(([x], [y]) => x.localeCompare(y))) : v,
    );
  return urut(a) === urut(b);
}

/** The record after printing `dicetak` with `data` typed in the dialog, or null when nothing changed. */
export function rekapSetelahCetak(r: RekapDokumen, data: DataDokumen, dicetak: readonly string[], custom: readonly DokumenCustom[]): RekapDokumen | null {
  const lama = rapikan(bacaDataDokumen(r));
  const ketik = rapikan({ ...data, legal: lama.legal });
  const legal = markPrinted(lama.legal ?? {}, dicetak, penomoran(r, ketik, custom));
  const baru = rapikan({ ...ketik, legal });
  if (sama(lama, baru)) return null;
  const asli = r.transaksi?.dokumen && typeof r.transaksi.dokumen === "object" ? (r.transaksi.dokumen as Record<string, unknown>) : {};
  // Fields this dialog does not know (written by a newer phone app) ride along.
  const lain = Object.fromEntries(Object.entries(asli).filter(([k]) => !KUNCI.includes(k)));
  return { ...r, transaksi: { ...r.transaksi, dokumen: { ...lain, ...baru } } };
}
