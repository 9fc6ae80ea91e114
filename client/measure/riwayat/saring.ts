// What the history list shows: kind, period and search filters, and the totals of the shown records.
import { cocokCari, kataCari } from "../../books/cari";
import { dalamRentang, type Rentang } from "../../books/periode";
import { ukuranRekap } from "../ukuranRekap";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import { legalStatus, type LegalWajib } from "./legal";

export const JENIS_SARING = [
  { kunci: "semua", label: "Semua" },
  { kunci: "pembelian", label: "Pembelian" },
  { kunci: "penjualan", label: "Penjualan" },
  { kunci: "draft", label: "Draft Tally" },
  { kunci: "belumLengkap", label: "Dokumen belum lengkap" },
] as const;

export type JenisSaring = (typeof JENIS_SARING)[number]["kunci"];

export function cocokJenis(r: Rekap, jenis: JenisSaring, wajib: LegalWajib): boolean {
  switch (jenis) {
    case "semua":
      return true;
    case "pembelian":
    case "penjualan":
    case "draft":
      return r.status === jenis;
    case "belumLengkap": {
      const s = legalStatus(r, wajib);
      return s !== null && s.total > 0 && !s.lengkap;
    }
  }
}

export function saringRiwayat(
  daftar: readonly Rekap[],
  isi: { jenis: JenisSaring; rentang: Rentang; cari: string; wajib: LegalWajib },
): Rekap[] {
  const kata = kataCari(isi.cari);
  return daftar.filter(
    (r) =>
      cocokJenis(r, isi.jenis, isi.wajib) &&
      dalamRentang(r.tanggal, isi.rentang) &&
      cocokCari(kata, [r.judul, r.transaksi?.pihak, r.transaksi?.noNota, r.transaksi?.noMobil]),
  );
}

export interface TotalRiwayat {
  batang: number;
  volume: number;
  nilai: number;
}

export function totalRiwayat(daftar: readonly Rekap[]): TotalRiwayat {
  const t = { batang: 0, volume: 0, nilai: 0 };
  for (const r of daftar) {
    const u = ukuranRekap(r);
    t.batang += u.batang;
    t.volume += u.volume;
    t.nilai += nilaiTransaksi(r);
  }
  return t;
}
