// What every sale layout is made from: the record, the options, the document data, the groups of lines,
// which documents print together, and each document's number.
import { kelompokkan, namaJenis, type Kelompok } from "../kelompok";
import { gulungan } from "../kertas";
import type { OpsiDokumen } from "../opsi";
import type { DetailDokumen, RekapDokumen } from "../rekapDokumen";
import { documentNumber, type DataDokumen } from "./data";
import { cariCustom, KATALOG_PENJUALAN, kodeCustom, type DokumenCustom } from "./katalog";

export interface OpsiPenjualan extends OpsiDokumen {
  data: DataDokumen;
  custom: readonly DokumenCustom[];
  /** Document id → chosen version. */
  versi: Readonly<Record<string, string>>;
}

export interface Konteks {
  r: RekapDokumen;
  t: DetailDokumen;
  o: OpsiPenjualan;
  roll: boolean;
  kelompok: Kelompok[];
  /** Ids of the documents printed in this job. */
  dicetak: readonly string[];
  nomor(id: string): string;
}

export function kodeDokumen(id: string, custom: readonly DokumenCustom[]): string {
  const c = cariCustom(custom, id);
  if (c) return kodeCustom(c.judul);
  return KATALOG_PENJUALAN.find((d) => d.id === id)?.kode ?? "";
}

/** The number function of a record: what each document prints as its number. */
export function penomoran(r: RekapDokumen, data: DataDokumen, custom: readonly DokumenCustom[]): (id: string) => string {
  return (id) => documentNumber(kodeDokumen(id, custom), r.transaksi?.noNota, data, id);
}

export function buatKonteks(r: RekapDokumen, o: OpsiPenjualan, dicetak: readonly string[]): Konteks {
  return {
    r,
    t: r.transaksi ?? {},
    o,
    roll: gulungan(o.kertas),
    kelompok: kelompokkan(r.items ?? []),
    dicetak,
    nomor: penomoran(r, o.data, o.custom),
  };
}

/** Species of the record, in order of first appearance. */
export function daftarJenis(c: Konteks): string {
  return [...new Set(c.kelompok.map((k) => namaJenis(k.label)))].join(", ");
}

/** Group label as the sale papers print it: the group title without its " · " separators. */
export function labelKelompok(k: Kelompok): string {
  return k.judul.split(" · ").join(" ");
}

export function kendaraan(c: Konteks): string {
  return [c.o.data.alatAngkut?.trim(), c.t.noMobil?.trim()].filter(Boolean).join(" · ");
}

/** The town documents are signed in: the first part of the company location, else its address. */
export function kota(c: Konteks): string {
  return c.o.usaha.lokasi.split(",")[0]!.trim() || c.o.usaha.alamat;
}

export function dicetakJuga(c: Konteks, ...id: string[]): boolean {
  return id.some((x) => c.dicetak.includes(x));
}

/** A legality paper's number: the one this job prints it with, else the one recorded, else "". */
export function nomorKertas(c: Konteks, id: string): string {
  if (c.dicetak.includes(id)) return c.nomor(id);
  return c.o.data.legal?.[id]?.nomor?.trim() ?? "";
}

/** The transport paper a list is attached to: the transport note, else the SAKR, else a recorded SKSHHK. */
export function lampiranAngkutan(c: Konteks): string {
  const legal = c.o.data.legal ?? {};
  for (const [id, nama] of [["na", "Nota Angkutan"], ["sakr", "SAKR"]] as const) {
    if (c.dicetak.includes(id) || legal[id]?.ada === true) return `${nama} ${c.dicetak.includes(id) ? c.nomor(id) : legal[id]?.nomor?.trim() || c.nomor(id)}`.trim();
  }
  const skshhk = legal.skshhk?.nomor?.trim();
  return skshhk ? `SKSHHK ${skshhk}` : "";
}
