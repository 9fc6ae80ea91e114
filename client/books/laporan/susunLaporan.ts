// Every figure of the reports page for one period, computed once and shared by the screen, the printed
// reports and the spreadsheet export.
import type { EntriKas } from "../booking/kas";
import { dibayar, sisa, type Utang } from "../booking/utang";
import { totalKas, type TotalKas } from "../kas/total";
import type { Rentang } from "../periode";
import { gajiDariKasbon } from "./biaya";
import { berlaku, fakta, type Fakta } from "./fakta";
import { estimasiLaba, type EstimasiLaba } from "./laba";
import { perJenis, type JumlahJenis } from "./perJenis";
import type { PeringkatPihak } from "./peringkat";
import { totalTransaksi, type TotalTransaksi } from "./totalTransaksi";
import { dalam, waktu, type TransaksiLaporan } from "./transaksi";

export interface SumberLaporan {
  riwayat: readonly TransaksiLaporan[];
  kas: readonly EntriKas[];
  utang: readonly Utang[];
}

export interface BarisMutasi {
  kas: EntriKas;
  /** Running balance of the period, starting at 0. */
  saldo: number;
}

export interface KategoriKas {
  kategori: string;
  masuk: number;
  keluar: number;
}

export interface BarisUtang {
  utang: Utang;
  dibayar: number;
  sisa: number;
}

export interface DaftarJenis {
  daftar: Fakta[];
  total: TotalTransaksi;
  perPihak: PeringkatPihak[];
  perJenis: JumlahJenis[];
}

export interface Laporan {
  transaksi: Fakta[];
  total: TotalTransaksi;
  perJenis: JumlahJenis[];
  pembelian: DaftarJenis;
  penjualan: DaftarJenis;
  kas: TotalKas;
  mutasiKas: BarisMutasi[];
  perKategori: KategoriKas[];
  utang: BarisUtang[];
  piutang: BarisUtang[];
  sisaUtang: number;
  sisaPiutang: number;
  laba: EstimasiLaba;
}

/** Oldest first by record time; records without a readable time keep their place at the start. */
export function urutNaik<T>(daftar: readonly T[], waktuDari: (r: T) => number): T[] {
  const kunci = daftar.map((r) => {
    const w = waktuDari(r);
    return Number.isNaN(w) ? -Infinity : w;
  });
  return daftar
    .map((_, i) => i)
    .sort((a, b) => (kunci[a]! < kunci[b]! ? -1 : kunci[a]! > kunci[b]! ? 1 : a - b))
    .map((i) => daftar[i]!);
}

function daftarJenis(transaksi: readonly Fakta[], jenis: "pembelian" | "penjualan", perPihak: PeringkatPihak[]): DaftarJenis {
  const daftar = urutNaik(
    transaksi.filter((f) => f.jenis === jenis),
    (f) => f.waktu,
  );
  return { daftar, total: totalTransaksi(daftar), perPihak, perJenis: perJenis(daftar) };
}

function mutasi(kas: readonly EntriKas[]): BarisMutasi[] {
  let saldo = 0;
  return urutNaik(kas, waktu).map((k) => {
    saldo += k.jenis === "masuk" ? k.jumlah : k.jenis === "keluar" ? -k.jumlah : 0;
    return { kas: k, saldo };
  });
}

function perKategori(kas: readonly EntriKas[]): KategoriKas[] {
  const per = new Map<string, KategoriKas>();
  for (const k of urutNaik(kas, waktu)) {
    let b = per.get(k.kategori);
    if (!b) per.set(k.kategori, (b = { kategori: k.kategori, masuk: 0, keluar: 0 }));
    if (k.jenis === "masuk") b.masuk += k.jumlah;
    else if (k.jenis === "keluar") b.keluar += k.jumlah;
  }
  return [...per.values()];
}

function barisUtang(utang: readonly Utang[], arah: Utang["arah"]): BarisUtang[] {
  return urutNaik(
    utang.filter((u) => u.arah === arah),
    waktu,
  ).map((u) => ({ utang: u, dibayar: dibayar(u), sisa: sisa(u) }));
}

export interface DataPeriode {
  /** Every transaction of the source, for prices from outside the period. */
  semua: Fakta[];
  transaksi: Fakta[];
  kas: EntriKas[];
  utang: Utang[];
}

/** Non-draft transactions, cash entries and debts dated in the range; debts keep all their payments. */
export function dataPeriode(sumber: SumberLaporan, rentang: Rentang): DataPeriode {
  const semua = sumber.riwayat.map(fakta);
  return {
    semua,
    transaksi: semua.filter((f) => berlaku(f) && dalam(f.waktu, rentang)),
    kas: sumber.kas.filter((k) => dalam(waktu(k), rentang)),
    utang: sumber.utang.filter((u) => dalam(waktu(u), rentang)),
  };
}

export function susunLaporan(sumber: SumberLaporan, rentang: Rentang): Laporan {
  const p = dataPeriode(sumber, rentang);
  const { transaksi } = p;
  const utang = barisUtang(p.utang, "utang");
  const piutang = barisUtang(p.utang, "piutang");
  // Advances are dated when given, their salary deductions when paid: read every advance, not the period's.
  const laba = estimasiLaba(transaksi, p.kas, p.semua, gajiDariKasbon(sumber.utang, rentang));
  return {
    transaksi,
    total: totalTransaksi(transaksi),
    perJenis: perJenis(transaksi),
    pembelian: daftarJenis(transaksi, "pembelian", laba.peringkatSupplier),
    penjualan: daftarJenis(transaksi, "penjualan", laba.peringkatBuyer),
    kas: totalKas(p.kas),
    mutasiKas: mutasi(p.kas),
    perKategori: perKategori(p.kas),
    utang,
    piutang,
    sisaUtang: utang.reduce((s, b) => s + b.sisa, 0),
    sisaPiutang: piutang.reduce((s, b) => s + b.sisa, 0),
    laba,
  };
}
