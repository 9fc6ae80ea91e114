// Log stock is never stored: it is recomputed from purchases (in), sales and production consumption (out)
// and stock corrections (in or out) on every display.
import { lineLogs, lineVolume, type GarisUkur } from "../../measure/garis";
import type { Rekaman } from "../../cloud/tabel";

/** One variant and diameter of a species; counts are pieces. */
export interface BarisDiameter {
  /** "<variant>|<diameter>". */
  kunci: string;
  varian: string;
  d: number;
  masuk: number;
  keluar: number;
  koreksi: number;
  sisa: number;
  /** m³ per piece of the first line met for this row. */
  volSatuan: number;
}

export interface StokJenis {
  jenis: string;
  masukBtg: number;
  masukVol: number;
  keluarBtg: number;
  keluarVol: number;
  koreksiBtg: number;
  koreksiVol: number;
  /** Consumed by production; already part of the out figures. */
  pakaiBtg: number;
  pakaiVol: number;
  sisaBtg: number;
  sisaVol: number;
  rows: BarisDiameter[];
}

/** A record that moves stock: a transaction, a correction or a production's consumed logs. */
export interface GerakStok {
  id?: string;
  status?: unknown;
  dihapus?: unknown;
  items?: unknown;
  koreksi?: unknown;
}

export const PEMISAH_LABEL = " · ";
/** Volumes this close are equal: sums of the same logs in another grouping differ in the last bits. */
export const TOLERANSI_M3 = 1e-9;
export const LABEL_MANUAL = "Manual";

/** Species and variant of a line label: the part before the first " · " and the rest. */
export function pecahLabel(label: string | undefined): { jenis: string; varian: string } {
  const teks = label || LABEL_MANUAL;
  const i = teks.indexOf(PEMISAH_LABEL);
  return i < 0 ? { jenis: teks, varian: "" } : { jenis: teks.slice(0, i), varian: teks.slice(i + PEMISAH_LABEL.length) };
}

export function garisDari(r: GerakStok): GarisUkur[] {
  return Array.isArray(r.items) ? (r.items as GarisUkur[]) : [];
}

/** The stock movement of a production record's consumed logs, or none when it consumed nothing. */
export function gerakProduksi(p: Rekaman): GerakStok | undefined {
  if (p.dihapus || p.jenis !== "produksi" || !Array.isArray(p.masuk) || p.masuk.length === 0) return undefined;
  return { status: "produksi", items: p.masuk };
}

type Arah = "masuk" | "keluar" | "koreksi";

function arahGerak(r: GerakStok): { arah: Arah; tanda: number } | undefined {
  if (r.dihapus || !r.status || r.status === "draft") return undefined;
  if (r.status === "pembelian") return { arah: "masuk", tanda: 1 };
  if (r.status === "koreksi") {
    const kurang = (r.koreksi as { arah?: unknown } | undefined)?.arah === "kurang";
    return { arah: "koreksi", tanda: kurang ? -1 : 1 };
  }
  return { arah: "keluar", tanda: 1 };
}

/** A species with no movement yet. */
export function stokBaru(jenis: string): StokJenis {
  return {
    jenis,
    masukBtg: 0,
    masukVol: 0,
    keluarBtg: 0,
    keluarVol: 0,
    koreksiBtg: 0,
    koreksiVol: 0,
    pakaiBtg: 0,
    pakaiVol: 0,
    sisaBtg: 0,
    sisaVol: 0,
    rows: [],
  };
}

function kunciBaris(g: GarisUkur, varian: string): { varian: string; d: number } | undefined {
  if (!g.label || typeof g.tengah !== "number" || !Number.isFinite(g.tengah)) return undefined;
  return { varian: varian || `${Math.round((g.panjang || 0) * 100)} cm`, d: g.tengah };
}

const urutTeks = new Intl.Collator("id");

/**
 * Stock per species over the movements, species by remaining volume descending, rows by variant then
 * diameter. Volume-only lines move volume but no pieces, in as well as out, so they leave no phantom logs.
 */
export function hitungStok(transaksi: readonly GerakStok[], koreksi: readonly GerakStok[], produksi: readonly Rekaman[]): StokJenis[] {
  const perJenis = new Map<string, StokJenis>();
  const perBaris = new Map<string, Map<string, BarisDiameter>>();
  const gerak = [...transaksi, ...koreksi, ...produksi.flatMap((p) => gerakProduksi(p) ?? [])];
  for (const r of gerak) {
    const a = arahGerak(r);
    if (!a) continue;
    for (const g of garisDari(r)) {
      const { jenis, varian } = pecahLabel(g.label);
      let s = perJenis.get(jenis);
      if (!s) perJenis.set(jenis, (s = stokBaru(jenis)));
      const v = lineVolume(g);
      const p = lineLogs(g);
      if (a.arah === "masuk") {
        s.masukBtg += p;
        s.masukVol += v;
      } else if (a.arah === "keluar") {
        s.keluarBtg += p;
        s.keluarVol += v;
        if (r.status === "produksi") {
          s.pakaiBtg += p;
          s.pakaiVol += v;
        }
      } else {
        s.koreksiBtg += a.tanda * p;
        s.koreksiVol += a.tanda * v;
      }
      const k = kunciBaris(g, varian);
      if (!k) continue;
      const kunci = `${k.varian}|${k.d}`;
      let baris = perBaris.get(jenis);
      if (!baris) perBaris.set(jenis, (baris = new Map()));
      let b = baris.get(kunci);
      if (!b) {
        b = { kunci, varian: k.varian, d: k.d, masuk: 0, keluar: 0, koreksi: 0, sisa: 0, volSatuan: g.volumeSatuan };
        baris.set(kunci, b);
      }
      b[a.arah] += a.tanda * g.jumlah;
    }
  }
  const hasil = [...perJenis.values()];
  for (const s of hasil) {
    s.sisaBtg = s.masukBtg - s.keluarBtg + s.koreksiBtg;
    const sisaVol = s.masukVol - s.keluarVol + s.koreksiVol;
    // A lot sold to the last log is empty, not a hair below zero shown in red.
    s.sisaVol = Math.abs(sisaVol) < TOLERANSI_M3 ? 0 : sisaVol;
    s.rows = [...(perBaris.get(s.jenis)?.values() ?? [])]
      .map((b) => ({ ...b, sisa: b.masuk - b.keluar + b.koreksi }))
      .sort((x, y) => urutTeks.compare(x.varian, y.varian) || x.d - y.d);
  }
  return hasil.sort((x, y) => y.sisaVol - x.sisaVol);
}

/** Remaining m³ and pieces over every species: the stock page's headline figures. */
export function totalStok(stok: readonly StokJenis[]): { sisaVol: number; sisaBtg: number } {
  return {
    sisaVol: stok.reduce((t, s) => t + s.sisaVol, 0),
    sisaBtg: stok.reduce((t, s) => t + s.sisaBtg, 0),
  };
}

/** Remaining m³ of a diameter row. */
export function volumeBaris(b: BarisDiameter): number {
  return b.sisa * b.volSatuan;
}
