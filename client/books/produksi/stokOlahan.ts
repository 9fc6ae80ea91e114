// Processed-timber stock per product and size, never stored: sawmill outputs and beam purchases come in,
// pieces leaving and beam sales go out, corrections add or take.
import type { Rekaman } from "../../cloud/tabel";
import { bacaIsian } from "../../measure/balok/isian";
import { bacaTab } from "../../measure/balok/tab";
import { barisProduk } from "../../measure/balok/volume";
import { bacaDaftarPotongan, bulat9, kunciUkuran, volumeSatuan, type Potongan } from "./potongan";
import { rekamanVeneer, type RekamanProduksi } from "./rekaman";

export interface BarisStokOlahan {
  kunci: string;
  /** The first spelling met. */
  produk: string;
  tebal: number;
  lebar: number;
  panjang: number;
  masuk: number;
  keluar: number;
  koreksi: number;
  sisa: number;
  /** m³ of one piece. */
  volSatuan: number;
  /** m³ of the remaining pieces. */
  volume: number;
}

type Gerak = { arah: "masuk" | "keluar" | "koreksi"; tanda: number; potongan: Potongan[] };

function gerakProduksi(r: RekamanProduksi): Gerak | undefined {
  if (r.dihapus || rekamanVeneer(r)) return undefined;
  const potongan = bacaDaftarPotongan(r.hasil, r.id);
  if (r.jenis === "produksi") return { arah: "masuk", tanda: 1, potongan };
  if (r.jenis === "keluar") return { arah: "keluar", tanda: 1, potongan };
  if (r.jenis === "koreksi") return { arah: "koreksi", tanda: r.arah === "kurang" ? -1 : 1, potongan };
  return undefined;
}

/** The sawn pieces of a purchase or sale made with the beam calculator. */
export function potonganTransaksi(t: Rekaman): Potongan[] {
  if (!Array.isArray(t.balok)) return [];
  return t.balok.flatMap((bagian: unknown, i: number) => {
    const b = (bagian ?? {}) as { tab?: unknown; isian?: unknown };
    const tab = bacaTab(b.tab);
    if (!tab) return [];
    return barisProduk(tab, bacaIsian(b.isian)).map((p, j) => ({ ...p, id: `b-${t.id}-${i}-${j}` }));
  });
}

function gerakTransaksi(t: Rekaman): Gerak | undefined {
  if (t.dihapus || (t.status !== "pembelian" && t.status !== "penjualan")) return undefined;
  const potongan = potonganTransaksi(t);
  if (potongan.length === 0) return undefined;
  return { arah: t.status === "pembelian" ? "masuk" : "keluar", tanda: 1, potongan };
}

const urutTeks = new Intl.Collator("id");

/** Every size line met, remaining 0 included; the page hides those. Ordered by product, then T, L, P. */
export function hitungStokOlahan(produksi: readonly Rekaman[], transaksi: readonly Rekaman[]): BarisStokOlahan[] {
  const baris = new Map<string, BarisStokOlahan>();
  const gerak = [...(produksi as RekamanProduksi[]).map(gerakProduksi), ...transaksi.map(gerakTransaksi)];
  for (const g of gerak) {
    if (!g) continue;
    for (const p of g.potongan) {
      const kunci = kunciUkuran(p);
      let b = baris.get(kunci);
      if (!b) {
        b = { kunci, produk: p.produk, tebal: p.tebal, lebar: p.lebar, panjang: p.panjang, masuk: 0, keluar: 0, koreksi: 0, sisa: 0, volSatuan: volumeSatuan(p), volume: 0 };
        baris.set(kunci, b);
      }
      b[g.arah] += g.tanda * p.batang;
    }
  }
  return [...baris.values()]
    .map((b) => {
      const sisa = b.masuk - b.keluar + b.koreksi;
      return { ...b, sisa, volume: bulat9(sisa * b.volSatuan) };
    })
    .sort(
      (x, y) =>
        urutTeks.compare(x.produk.toLowerCase(), y.produk.toLowerCase()) || x.tebal - y.tebal || x.lebar - y.lebar || x.panjang - y.panjang,
    );
}

export interface Diminta {
  kunci: string;
  jumlah: number;
}

/**
 * The first wanted line whose key asks more than remains (counting every line of that key so far), with
 * that remaining; undefined when everything is there.
 */
export function lebihDariSisa<T extends Diminta>(diminta: readonly T[], sisa: (kunci: string) => number): { baris: T; sisa: number } | undefined {
  const total = new Map<string, number>();
  for (const d of diminta) {
    const n = (total.get(d.kunci) ?? 0) + d.jumlah;
    total.set(d.kunci, n);
    const ada = sisa(d.kunci);
    if (n > ada) return { baris: d, sisa: ada };
  }
  return undefined;
}

/** The stock as it was without one record: what an edited record may use again. */
export function tanpaRekaman<T extends { id: string }>(daftar: readonly T[], id: string | undefined): T[] {
  return id === undefined ? [...daftar] : daftar.filter((r) => r.id !== id);
}
