// The wages page's figures and history list.
import { keWaktu, tanggalPanjang, tengahMalam } from "../../format/tanggal";
import { cocokCari } from "../cari";
import { dalamRentang, rentangPeriode } from "../periode";
import { kelompokBelumDibayar, skema, type Upah } from "./upah";

export const PERIODE_UPAH = ["minggu", "bulan", "bulanLalu", "semua"] as const;
export type PeriodeUpah = (typeof PERIODE_UPAH)[number];

/** The unpaid wages: their sum, how many workers are owed, and how many wages. */
export function belumDibayar(daftar: readonly Upah[]) {
  const kelompok = kelompokBelumDibayar(daftar);
  return {
    belum: kelompok.reduce((s, k) => s + k.total, 0),
    pekerja: kelompok.length,
    catatan: kelompok.reduce((s, k) => s + k.upah.length, 0),
  };
}

export function ringkasanUpah(daftar: readonly Upah[], sekarang: Date) {
  const bulan = rentangPeriode("bulan", sekarang);
  return {
    ...belumDibayar(daftar),
    bulanIni: daftar.filter((u) => u.dibayar && dalamRentang(u.dibayar.tanggal, bulan)).reduce((s, u) => s + u.jumlah, 0),
  };
}

export function cocokUpah(u: Upah, kata: readonly string[]): boolean {
  return cocokCari(kata, [u.pekerja, u.catatan, String(u.jumlah), skema(u.skema).label]);
}

/** Wages of the period that match the search, newest first, under the long date of their local day. */
export function riwayatUpah(daftar: readonly Upah[], isi: { kata: readonly string[]; periode: PeriodeUpah; sekarang: Date }) {
  const rentang = rentangPeriode(isi.periode, isi.sekarang);
  const baris = daftar
    .filter((u) => dalamRentang(u.tanggal, rentang) && cocokUpah(u, isi.kata))
    .sort((a, b) => Date.parse(b.tanggal) - Date.parse(a.tanggal));
  const hari: { judul: string; upah: Upah[] }[] = [];
  for (const u of baris) {
    const judul = tanggalPanjang(tengahMalam(keWaktu(u.tanggal)));
    const akhir = hari[hari.length - 1];
    if (akhir?.judul === judul) akhir.upah.push(u);
    else hari.push({ judul, upah: [u] });
  }
  return {
    hari,
    jumlah: baris.length,
    total: baris.reduce((s, u) => s + u.jumlah, 0),
    belum: baris.filter((u) => !u.dibayar).reduce((s, u) => s + u.jumlah, 0),
  };
}
