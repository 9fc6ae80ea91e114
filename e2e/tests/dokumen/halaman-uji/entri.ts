// Test-only page: exposes the document builders and the printer to the browser tests. Built by the test
// into its own results folder; never part of the shipped client.
import { print, ukurGulungan } from "../../../../client/documents/cetak.ts";
import { halamanTransaksi } from "../../../../client/documents/dokumenTransaksi.ts";
import type { DataBalok } from "../../../../client/documents/kayu-olahan/data.ts";
import { halamanBalok } from "../../../../client/documents/kayu-olahan/dokumenBalok.ts";
import type { IdDokBalok } from "../../../../client/documents/kayu-olahan/katalog.ts";
import { sisipkanKepala, wrap } from "../../../../client/documents/halaman.ts";
import { gayaHuruf } from "../../../../client/documents/huruf.ts";
import { kertas } from "../../../../client/documents/kertas.ts";
import type { OpsiDokumen } from "../../../../client/documents/opsi.ts";
import { salesDocuments } from "../../../../client/documents/penjualan/dokumenPenjualan.ts";
import type { DataDokumen } from "../../../../client/documents/penjualan/data.ts";
import type { DokumenCustom } from "../../../../client/documents/penjualan/katalog.ts";
import { bukaUbahan, htmlUbahan } from "../../../../client/documents/penjualan/pratinjauUbah.ts";
import type { RekapDokumen } from "../../../../client/documents/rekapDokumen.ts";
import { strukBiaya } from "../../../../client/documents/strukBiaya.ts";
import type { TemplatePembelian } from "../../../../client/documents/template.ts";
import type { Usaha } from "../../../../client/documents/usaha.ts";

interface Permintaan {
  rekap: RekapDokumen;
  kertas: string;
  template?: TemplatePembelian;
  usaha: Usaha;
  antrian?: number;
  tanpaWatermark?: boolean;
  /** Id of the cost row to print a receipt for. */
  struk?: string;
}

function opsi(p: Permintaan): OpsiDokumen {
  return {
    kertas: kertas(p.kertas),
    gaya: "lengkap",
    sertakanPenyesuaian: true,
    desimal: 4,
    usaha: p.usaha,
    antrian: p.antrian,
    dicetak: new Date("2026-12-14T10:30:00+07:00"),
  };
}

/** The page as the printer writes it into its frame, fonts included. */
function dokumen(p: Permintaan): string {
  const o = opsi(p);
  const baris = p.rekap.transaksi?.penyesuaian?.find((x) => x.id === p.struk);
  const html = baris
    ? wrap(baris.label, [strukBiaya(p.rekap, baris, o)], kertas(p.kertas === "thermal80" ? "thermal80" : "thermal58"))
    : halamanTransaksi(p.rekap, o, p.template ?? "turus", p.tanpaWatermark);
  return sisipkanKepala(html, gayaHuruf());
}

interface PermintaanBalok {
  dok: IdDokBalok[];
  data: Omit<DataBalok, "tanggal"> & { tanggal: string };
  kertas: string;
  tampilan: "ringkas" | "rinci";
  usaha: Usaha;
}

/** A sawn-timber print job as the printer writes it into its frame. */
function dokumenBalok(p: PermintaanBalok): string {
  const html = halamanBalok(p.dok, { ...p.data, tanggal: new Date(p.data.tanggal) }, { kertas: kertas(p.kertas), desimal: 4, usaha: p.usaha, tampilan: p.tampilan });
  return sisipkanKepala(html, gayaHuruf());
}

interface PermintaanJual {
  rekap: RekapDokumen;
  dok: string[];
  versi: Record<string, string>;
  data: DataDokumen;
  custom: DokumenCustom[];
  kertas: string;
  usaha: Usaha;
}

/** A sale's print job as the printer writes it into its frame. */
function dokumenPenjualan(p: PermintaanJual): string {
  const o = { ...opsi({ rekap: p.rekap, kertas: p.kertas, usaha: p.usaha }), data: p.data, custom: p.custom, versi: p.versi };
  return sisipkanKepala(salesDocuments(p.rekap, p.dok, o), gayaHuruf());
}

Object.assign(window, { uji: { dokumen, dokumenBalok, dokumenPenjualan, bukaUbahan, htmlUbahan, print, ukurGulungan } });
