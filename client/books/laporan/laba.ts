// Profit estimate: timber sold is valued at the average purchase price of the same species ("HPP").
import type { EntriKas } from "../booking/kas";
import { adalahBiaya } from "./biaya";
import { berlaku, type Fakta } from "./fakta";
import { peringkatPihak, type PeringkatPihak } from "./peringkat";
import { angka } from "./transaksi";

export interface MarginJenis {
  jenis: string;
  volumeBeli: number;
  nilaiBeli: number;
  /** Average purchase price per m³; 0 when there is none. */
  hargaBeli: number;
  /** The price came from all purchases because the period has none of this species. */
  hargaLuarPeriode: boolean;
  volumeJual: number;
  nilaiJual: number;
  hargaJual: number;
  hpp: number;
  labaKotor: number;
}

export interface BiayaKategori {
  kategori: string;
  jumlah: number;
}

export interface EstimasiLaba {
  penjualan: number;
  hpp: number;
  labaKotor: number;
  biaya: BiayaKategori[];
  totalBiaya: number;
  labaBersih: number;
  jenis: MarginJenis[];
  adaHargaLuarPeriode: boolean;
  /** Some species sold without any purchase price: their HPP counts as 0. */
  hppKosong: boolean;
  peringkatBuyer: PeringkatPihak[];
  peringkatSupplier: PeringkatPihak[];
}

interface BeliJual {
  volumeBeli: number;
  nilaiBeli: number;
  volumeJual: number;
  nilaiJual: number;
}

function beliJualPerJenis(daftar: readonly Fakta[]): Map<string, BeliJual> {
  const per = new Map<string, BeliJual>();
  for (const f of daftar) {
    if (!berlaku(f)) continue;
    for (const b of f.bagian) {
      let j = per.get(b.jenis);
      if (!j) per.set(b.jenis, (j = { volumeBeli: 0, nilaiBeli: 0, volumeJual: 0, nilaiJual: 0 }));
      if (f.jenis === "pembelian") {
        j.volumeBeli += b.volume;
        j.nilaiBeli += b.nilai;
      } else {
        j.volumeJual += b.volume;
        j.nilaiJual += b.nilai;
      }
    }
  }
  return per;
}

/** The period's cost entries per category, plus costs booked without cash, largest first. */
function biayaPerKategori(kas: readonly EntriKas[], tanpaKas: readonly BiayaKategori[]): BiayaKategori[] {
  const per = new Map<string, number>();
  for (const k of kas) {
    if (!adalahBiaya(k)) continue;
    per.set(k.kategori, (per.get(k.kategori) ?? 0) + (angka(k.jumlah) ?? 0));
  }
  for (const b of tanpaKas) per.set(b.kategori, (per.get(b.kategori) ?? 0) + b.jumlah);
  return [...per].map(([kategori, jumlah]) => ({ kategori, jumlah })).sort((a, b) => b.jumlah - a.jumlah);
}

/**
 * @param transaksi the period's transactions
 * @param kas the period's cash entries
 * @param semuaTransaksi every transaction of the branch, for species bought only outside the period
 * @param biayaTanpaKas the period's costs that no cash entry books
 */
export function estimasiLaba(
  transaksi: readonly Fakta[],
  kas: readonly EntriKas[],
  semuaTransaksi: readonly Fakta[],
  biayaTanpaKas: readonly BiayaKategori[],
): EstimasiLaba {
  const periode = beliJualPerJenis(transaksi);
  let cadangan: Map<string, BeliJual> | undefined;
  let adaHargaLuarPeriode = false;
  let hppKosong = false;
  const jenis: MarginJenis[] = [];
  for (const [nama, j] of periode) {
    let hargaBeli = 0;
    let hargaLuarPeriode = false;
    if (j.nilaiBeli > 0 && j.volumeBeli > 0) hargaBeli = j.nilaiBeli / j.volumeBeli;
    else {
      cadangan ??= beliJualPerJenis(semuaTransaksi);
      const c = cadangan.get(nama);
      if (c && c.nilaiBeli > 0 && c.volumeBeli > 0) {
        hargaBeli = c.nilaiBeli / c.volumeBeli;
        hargaLuarPeriode = j.volumeJual > 0 || j.nilaiJual > 0;
      }
    }
    const terjual = j.volumeJual > 0 || j.nilaiJual > 0;
    if (terjual && hargaBeli === 0) hppKosong = true;
    adaHargaLuarPeriode ||= hargaLuarPeriode;
    const hpp = j.volumeJual * hargaBeli;
    jenis.push({
      jenis: nama,
      ...j,
      hargaBeli,
      hargaLuarPeriode,
      hargaJual: j.volumeJual > 0 ? j.nilaiJual / j.volumeJual : 0,
      hpp,
      labaKotor: j.nilaiJual - hpp,
    });
  }
  jenis.sort((a, b) => b.labaKotor - a.labaKotor || b.nilaiJual - a.nilaiJual);
  const biaya = biayaPerKategori(kas, biayaTanpaKas);
  const penjualan = jenis.reduce((s, j) => s + j.nilaiJual, 0);
  const hpp = jenis.reduce((s, j) => s + j.hpp, 0);
  const totalBiaya = biaya.reduce((s, b) => s + b.jumlah, 0);
  return {
    penjualan,
    hpp,
    labaKotor: penjualan - hpp,
    biaya,
    totalBiaya,
    labaBersih: penjualan - hpp - totalBiaya,
    jenis,
    adaHargaLuarPeriode,
    hppKosong,
    peringkatBuyer: peringkatPihak(transaksi, "penjualan"),
    peringkatSupplier: peringkatPihak(transaksi, "pembelian"),
  };
}
