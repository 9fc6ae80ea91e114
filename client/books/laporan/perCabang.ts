// The dashboard's table of branches, over every branch's data and limited to the dashboard period.
import type { EntriKas } from "../booking/kas";
import { dalamRentang, type Rentang } from "../periode";
import { jenisTransaksi, nilaiLaporan, volumeTransaksi, type TransaksiLaporan } from "./transaksi";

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
  transaksi: readonly TransaksiLaporan[],
  kas: readonly EntriKas[],
  rentang: Rentang,
): BarisCabang[] {
  const baris = cabang.map((c) => ({ cabang: c, transaksi: 0, volumeBeli: 0, volumeJual: 0, nilaiBeli: 0, nilaiJual: 0, kasMasuk: 0, kasKeluar: 0 }));
  const per = new Map(baris.map((b) => [b.cabang.id, b]));
  const pertama = baris[0];
  const milik = (r: { cabangId?: unknown }) => (typeof r.cabangId === "string" && r.cabangId ? per.get(r.cabangId) : pertama);
  for (const t of transaksi) {
    const jenis = jenisTransaksi(t);
    if (jenis === "draft" || t.dihapus || !dalamRentang(t.tanggal, rentang)) continue;
    const b = milik(t);
    if (!b) continue;
    b.transaksi += 1;
    if (jenis === "pembelian") {
      b.volumeBeli += volumeTransaksi(t);
      b.nilaiBeli += nilaiLaporan(t);
    } else {
      b.volumeJual += volumeTransaksi(t);
      b.nilaiJual += nilaiLaporan(t);
    }
  }
  for (const k of kas) {
    if (k.dihapus || !dalamRentang(k.tanggal, rentang)) continue;
    const b = milik(k);
    if (!b) continue;
    if (k.jenis === "masuk") b.kasMasuk += k.jumlah;
    else if (k.jenis === "keluar") b.kasKeluar += k.jumlah;
  }
  return baris;
}
