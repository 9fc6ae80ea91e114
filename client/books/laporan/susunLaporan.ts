// Every figure of the reports page for one period, computed once and shared by the screen, the printed
// reports and the spreadsheet export.
import type { EntriKas } from "../booking/kas";
import { dibayar, sisa, type Utang } from "../booking/utang";
import { totalKas, type TotalKas } from "../kas/total";
import { dalamRentang, type Rentang } from "../periode";
import { estimasiLaba, type EstimasiLaba } from "./laba";
import { perJenis, type JumlahJenis } from "./perJenis";
import { peringkatPihak, type PeringkatPihak } from "./peringkat";
import { totalTransaksi, type TotalTransaksi } from "./totalTransaksi";
import { jenisTransaksi, waktu, type TransaksiLaporan } from "./transaksi";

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
  daftar: TransaksiLaporan[];
  total: TotalTransaksi;
  perPihak: PeringkatPihak[];
  perJenis: JumlahJenis[];
}

export interface Laporan {
  transaksi: TransaksiLaporan[];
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
function urutNaik<T extends { tanggal?: unknown }>(daftar: readonly T[]): T[] {
  const kunci = daftar.map((r) => {
    const w = waktu(r);
    return Number.isNaN(w) ? -Infinity : w;
  });
  return daftar
    .map((_, i) => i)
    .sort((a, b) => (kunci[a]! < kunci[b]! ? -1 : kunci[a]! > kunci[b]! ? 1 : a - b))
    .map((i) => daftar[i]!);
}

function daftarJenis(transaksi: readonly TransaksiLaporan[], jenis: "pembelian" | "penjualan"): DaftarJenis {
  const daftar = urutNaik(transaksi.filter((t) => jenisTransaksi(t) === jenis));
  return { daftar, total: totalTransaksi(daftar), perPihak: peringkatPihak(daftar, jenis), perJenis: perJenis(daftar) };
}

function mutasi(kas: readonly EntriKas[]): BarisMutasi[] {
  let saldo = 0;
  return urutNaik(kas).map((k) => {
    saldo += k.jenis === "masuk" ? k.jumlah : k.jenis === "keluar" ? -k.jumlah : 0;
    return { kas: k, saldo };
  });
}

function perKategori(kas: readonly EntriKas[]): KategoriKas[] {
  const per = new Map<string, KategoriKas>();
  for (const k of urutNaik(kas)) {
    let b = per.get(k.kategori);
    if (!b) per.set(k.kategori, (b = { kategori: k.kategori, masuk: 0, keluar: 0 }));
    if (k.jenis === "masuk") b.masuk += k.jumlah;
    else if (k.jenis === "keluar") b.keluar += k.jumlah;
  }
  return [...per.values()];
}

function barisUtang(utang: readonly Utang[], arah: Utang["arah"]): BarisUtang[] {
  return urutNaik(utang.filter((u) => u.arah === arah)).map((u) => ({ utang: u, dibayar: dibayar(u), sisa: sisa(u) }));
}

/** Non-draft transactions, cash entries and debts dated in the range; debts keep all their payments. */
export function dataPeriode(sumber: SumberLaporan, rentang: Rentang): SumberLaporan {
  return {
    riwayat: sumber.riwayat.filter((t) => !t.dihapus && jenisTransaksi(t) !== "draft" && dalamRentang(t.tanggal, rentang)),
    kas: sumber.kas.filter((k) => dalamRentang(k.tanggal, rentang)),
    utang: sumber.utang.filter((u) => dalamRentang(u.tanggal, rentang)),
  };
}

export function susunLaporan(sumber: SumberLaporan, rentang: Rentang): Laporan {
  const p = dataPeriode(sumber, rentang);
  const transaksi = [...p.riwayat];
  const utang = barisUtang(p.utang, "utang");
  const piutang = barisUtang(p.utang, "piutang");
  return {
    transaksi,
    total: totalTransaksi(transaksi),
    perJenis: perJenis(transaksi),
    pembelian: daftarJenis(transaksi, "pembelian"),
    penjualan: daftarJenis(transaksi, "penjualan"),
    kas: totalKas(p.kas),
    mutasiKas: mutasi(p.kas),
    perKategori: perKategori(p.kas),
    utang,
    piutang,
    sisaUtang: utang.reduce((s, b) => s + b.sisa, 0),
    sisaPiutang: piutang.reduce((s, b) => s + b.sisa, 0),
    laba: estimasiLaba(transaksi, p.kas, sumber.riwayat),
  };
}
