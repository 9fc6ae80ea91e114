// The daily cash close: the money counted in the drawer against the recorded balance. A difference is
// booked as an entry of its own, so the recorded balance then equals the drawer.
import { formatRupiah } from "../../format/uang";
import { keWaktu, tambahHari, tengahMalam } from "../../format/tanggal";
import type { EntriKas, JenisKas } from "../booking/kas";
import { bertanda } from "./total";

export const KATEGORI_TUTUP = "Tutup kas";
export const KATEGORI_SELISIH = "Selisih kas";
export const ALASAN_SELISIH = [
  "Salah hitung / salah catat",
  "Transaksi belum dicatat",
  "Uang kembalian",
  "Uang hilang",
  "Lainnya",
] as const;
export const PECAHAN = [100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100] as const;

export interface Tutup {
  saldo: number;
  fisik: number;
  alasan?: string;
}

export type EntriTutup = EntriKas & { tutup?: Tutup };

export interface RingkasanHari {
  awal: number;
  masuk: number;
  keluar: number;
  selisih: number;
  saldo: number;
  jumlah: number;
}

function waktu(e: { tanggal: string }): number {
  return keWaktu(e.tanggal).getTime();
}

/** Today's figures; entries dated after today count as today's. */
export function ringkasanHari(daftar: readonly EntriTutup[], sekarang: Date): RingkasanHari {
  const mulai = tengahMalam(sekarang).getTime();
  const r = { awal: 0, masuk: 0, keluar: 0, selisih: 0, saldo: 0, jumlah: 0 };
  for (const e of daftar) {
    if (waktu(e) < mulai) r.awal += bertanda(e);
    else if (e.tutup) r.selisih += bertanda(e);
    else {
      r.jumlah += 1;
      if (e.jenis === "masuk") r.masuk += e.jumlah;
      else r.keluar += e.jumlah;
    }
  }
  r.saldo = r.awal + r.masuk - r.keluar + r.selisih;
  return r;
}

export function tutupTerakhirHariIni(daftar: readonly EntriTutup[], sekarang: Date): EntriTutup | undefined {
  const mulai = tengahMalam(sekarang).getTime();
  const akhir = tambahHari(tengahMalam(sekarang), 1).getTime();
  let terakhir: EntriTutup | undefined;
  for (const e of daftar) {
    const t = waktu(e);
    if (!e.tutup || t < mulai || t >= akhir) continue;
    if (!terakhir || t > waktu(terakhir)) terakhir = e;
  }
  return terakhir;
}

/** The counted money from whole counts per denomination; anything but digits counts as nothing. */
export function totalPecahan(lembar: Readonly<Record<number, string>>): number {
  return PECAHAN.reduce((t, p) => {
    const teks = (lembar[p] ?? "").trim();
    return t + (/^\d+$/.test(teks) ? p * Number(teks) : 0);
  }, 0);
}

/** The fields of a close entry for recorded balance `saldo` and counted money `dihitung`. */
export function bangunTutup(isi: {
  saldo: number;
  dihitung: number;
  alasan: string;
  catatan: string;
  sekarang: Date;
}): { tanggal: string; jenis: JenisKas; jumlah: number; kategori: string; catatan: string; tutup: Tutup } {
  const s = Math.round(isi.saldo);
  const f = Math.round(isi.dihitung);
  const d = f - s;
  const tutup: Tutup = { saldo: s, fisik: f };
  const alasan = isi.alasan.trim();
  if (d !== 0 && alasan) tutup.alasan = alasan;
  return {
    tanggal: isi.sekarang.toISOString(),
    jenis: d >= 0 ? "masuk" : "keluar",
    jumlah: Math.abs(d),
    kategori: d === 0 ? KATEGORI_TUTUP : KATEGORI_SELISIH,
    catatan: isi.catatan.trim(),
    tutup,
  };
}

export function selisihTutup(t: Tutup): number {
  return Math.round(t.fisik - t.saldo);
}

/** "Cocok", "Lebih Rp 5.000" or "Kurang Rp 50.000". */
export function teksSelisih(d: number): string {
  if (d === 0) return "Cocok";
  return `${d > 0 ? "Lebih" : "Kurang"} ${formatRupiah(Math.abs(d))}`;
}

/** "Fisik Rp 1.200.000 · Kurang Rp 50.000 · Uang hilang". */
export function ringkasanTutup(t: Tutup): string {
  return [`Fisik ${formatRupiah(t.fisik)}`, teksSelisih(selisihTutup(t)), t.alasan ?? ""]
    .filter((b) => b !== "")
    .join(" · ");
}
