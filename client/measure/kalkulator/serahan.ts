// The record the calculator hands to the transaction form.
import type { Rekaman } from "../../cloud/tabel";
import { variants, type JenisKayu } from "../jenisKayu";
import { normaliseTally } from "../tally";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import { jenisTerisi, ringkasGabungan, ringkasJenis, type IsiKalkulator } from "./isian";

export type JenisTransaksi = "pembelian" | "penjualan";

/** What the transaction form opens with. */
export interface Serahan {
  jenis: JenisTransaksi;
  dasar: Rekaman;
  /** False only while an existing purchase or sale is being edited. */
  baru: boolean;
  hitunganUbah: boolean;
}

export const PESAN_KOSONG = "Isi jumlah batang minimal satu diameter.";

type HargaManual = Record<string, number>;

/**
 * Manual prices are keyed by variant id for one species and "<species id>|<variant id>" for several; when an
 * edit changes the shape the keys move with it, so the prices are not lost as zeros.
 */
export function kunciUlangHargaManual(manual: HargaManual, dariJenis: string | null, keJenis: string | null): HargaManual {
  if (dariJenis !== null && keJenis === null) {
    return Object.fromEntries(Object.entries(manual).map(([k, v]) => [`${dariJenis}|${k}`, v]));
  }
  if (dariJenis === null && keJenis !== null) {
    const awalan = `${keJenis}|`;
    return Object.fromEntries(
      Object.entries(manual)
        .filter(([k]) => k.startsWith(awalan))
        .map(([k, v]) => [k.slice(awalan.length), v]),
    );
  }
  return manual;
}

function jenisTunggal(r: Rekaman): string | null {
  const bagian = r.bagian as unknown[] | undefined;
  if (Array.isArray(bagian) && bagian.length > 0) return null;
  return typeof r.jenisId === "string" ? r.jenisId : null;
}

export interface BahanRekaman {
  /** Tabs in their order. */
  tab: readonly JenisKayu[];
  isi: IsiKalkulator;
  /** The transaction whose tally is being edited. */
  ubah?: Rekaman;
  /** Its total when the edit began, when known. */
  semula?: number;
  /** Stamp, id and time of a new record. */
  baru: () => { stempel: Record<string, unknown>; id: string; tanggal: string };
}

/** The record for the form, or null when no species has logs. */
export function bangunRekaman(b: BahanRekaman): Rekaman | null {
  const terisi = jenisTerisi(b.tab, b.isi);
  if (terisi.length === 0) return null;
  let dasar: Rekaman;
  if (b.ubah) {
    // The old total stays readable after the new lines and value replace the old ones: the links booked
    // from it (its cash entry, its debt) are found by it when the form saves.
    dasar = { ...b.ubah, nilaiAkhir: b.semula ?? nilaiTransaksi(b.ubah as Rekap) };
    delete dasar.jenisId;
    delete dasar.tally;
    delete dasar.bagian;
  } else {
    const { stempel, id, tanggal } = b.baru();
    dasar = { ...stempel, id, tanggal, status: "draft", judul: "" };
  }
  const tunggal = terisi.length === 1 ? terisi[0]! : null;
  if (b.ubah) {
    const transaksi = b.ubah.transaksi as { hargaManual?: HargaManual } | undefined;
    if (transaksi?.hargaManual) {
      const hargaManual = kunciUlangHargaManual(transaksi.hargaManual, jenisTunggal(b.ubah), tunggal?.id ?? null);
      dasar = { ...dasar, transaksi: { ...transaksi, hargaManual } };
    }
  }
  if (tunggal) {
    const r = ringkasJenis(tunggal, b.isi[tunggal.id]);
    return {
      ...dasar,
      items: r.lines,
      harga: tunggal.harga ?? variants(tunggal)[0]!.harga,
      jenisId: tunggal.id,
      tally: normaliseTally(tunggal, b.isi[tunggal.id]),
      nilai: r.nilai,
      rincian: r.rincian.filter((x) => x.batang > 0),
    };
  }
  const r = ringkasGabungan(terisi, b.isi);
  return {
    ...dasar,
    items: r.lines,
    harga: 0,
    bagian: terisi.map((j) => ({ jenisId: j.id, tally: normaliseTally(j, b.isi[j.id]) })),
    nilai: r.nilai,
    rincian: r.rincian,
  };
}

/** The kinds a save may offer: an edited purchase or sale keeps its own kind; anything else offers both. */
export function jenisSimpan(ubah?: Rekaman): JenisTransaksi[] {
  if (ubah?.status === "pembelian" || ubah?.status === "penjualan") return [ubah.status];
  return ["pembelian", "penjualan"];
}
