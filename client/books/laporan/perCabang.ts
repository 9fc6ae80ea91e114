// The dashboard's table of branches, over every branch's data and limited to the dashboard period.
import type { EntriKas } from "../booking/kas";
import type { Rentang } from "../periode";
import { berlaku, type Fakta } from "./fakta";
import { dalam, waktu } from "./transaksi";

export interface Cabang {
  id: string;
  nama: string;
}

export interface BarisCabang {
  cabang: Cabang;
  transaksi: number;
  volumeBeli: number;
  volumeJual: number;
  nilaiBeli: number;
  nilaiJual: number;
  kasMasuk: number;
  kasKeluar: number;
}

/** One row per branch, in the branches' order; records without a branch count for the first branch. */
export function perCabang(
  cabang: readonly Cabang[],
  transaksi: readonly Fakta[],
  kas: readonly EntriKas[],
  rentang: Rentang,
): BarisCabang[] {
  const baris = cabang.map((c) => ({ cabang: c, transaksi: 0, volumeBeli: 0, volumeJual: 0, nilaiBeli: 0, nilaiJual: 0, kasMasuk: 0, kasKeluar: 0 }));
  const per = new Map(baris.map((b) => [b.cabang.id, b]));
  const pertama = baris[0];
  const milik = (r: { cabangId?: unknown }) => (typeof r.cabangId === "string" && r.cabangId ? per.get(r.cabangId) : pertama);
  for (const f of transaksi) {
    if (!berlaku(f) || !dalam(f.waktu, rentang)) continue;
    const b = milik(f.t);
    if (!b) continue;
    b.transaksi += 1;
    if (f.jenis === "pembelian") {
      b.volumeBeli += f.volume;
      b.nilaiBeli += f.nilai;
    } else {
      b.volumeJual += f.volume;
      b.nilaiJual += f.nilai;
    }
  }
  for (const k of kas) {
    if (k.dihapus || !dalam(waktu(k), rentang)) continue;
    const b = milik(k);
    if (!b) continue;
    if (k.jenis === "masuk") b.kasMasuk += k.jumlah;
    else if (k.jenis === "keluar") b.kasKeluar += k.jumlah;
  }
  return baris;
}
