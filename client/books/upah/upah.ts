// A wage: one worker, one working day, computed by one of five schemes. Amounts are whole rupiah.
import { formatMaks, formatTetap } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import type { Desimal } from "../../format/volume";
import { kaliBulat } from "../../format/uang";

export type Skema = "harian" | "m3" | "mobil" | "bm" | "manual";
export type SumberBm = "supplier" | "pabrik";

export interface RincianBm {
  rekapId: string;
  nota: string;
  supplier: string;
  sopir: string;
  noMobil: string;
  volume: number;
  bm: number;
}

export interface Upah {
  id: string;
  tanggal: string;
  pekerja: string;
  skema: Skema;
  banyak: number;
  tarif: number;
  regu?: number;
  jumlah: number;
  catatan: string;
  rekapIds?: string[];
  sumberBm?: SumberBm;
  rincianBm?: RincianBm[];
  dibayar?: { tanggal: string; kasId?: string };
  cabangId?: string;
  dibuatOleh?: string;
  [lain: string]: unknown;
}

export const SKEMA: readonly { kunci: Skema; label: string; satuan: string; penjelasan: string }[] = [
  { kunci: "harian", label: "Harian", satuan: "hari", penjelasan: "Upah per hari kerja" },
  { kunci: "m3", label: "Per m³", satuan: "m³", penjelasan: "Borongan per volume kayu" },
  { kunci: "mobil", label: "Per mobil", satuan: "mobil", penjelasan: "Per truk / rit bongkar-muat" },
  { kunci: "bm", label: "BM", satuan: "", penjelasan: "Biaya bongkar muat yang tercatat di transaksi pembelian" },
  { kunci: "manual", label: "Manual", satuan: "", penjelasan: "Isi jumlah upah langsung" },
];

export function skema(kunci: Skema) {
  return SKEMA.find((s) => s.kunci === kunci) ?? SKEMA[4]!;
}

export function namaKunci(nama: unknown): string {
  return String(nama ?? "").trim().toLowerCase();
}

/** Team splitting applies only with two or more workers and never to a typed amount. */
export function dibagi(kunci: Skema, pekerja: number, bagi: boolean): boolean {
  return bagi && pekerja >= 2 && kunci !== "manual";
}

/**
 * The wage each selected worker gets; the rounding loss of a split is accepted. The quantity is rounded with
 * the rate on its digits as typed: 1,005 m³ × 7.500 is 7.537,5 and pays 7.538.
 */
export function hitungUpah(isi: {
  skema: Skema;
  banyak: number;
  tarif: number;
  manual: number;
  pekerja: number;
  bagi: boolean;
}): number {
  const pembagi = dibagi(isi.skema, isi.pekerja, isi.bagi) ? isi.pekerja : 1;
  const hasil = isi.skema === "manual" ? kaliBulat(isi.manual, 1, pembagi) : kaliBulat(isi.banyak, isi.tarif, pembagi);
  return Number.isFinite(hasil) ? Math.max(0, hasil) : 0;
}

export function labelSumber(s: SumberBm | undefined): string {
  return s === "pabrik" ? "dibayar pabrik" : "dipotong ke supplier";
}

export function deskripsiUpah(u: Pick<Upah, "skema" | "banyak" | "tarif" | "regu" | "sumberBm">, desimal: Desimal): string {
  if (u.skema === "manual") return "Manual";
  if (u.skema === "bm") return `BM ${formatRupiah(u.tarif)} (${labelSumber(u.sumberBm)})`;
  const banyak = u.skema === "m3" ? formatTetap(u.banyak, desimal) : formatMaks(u.banyak, 2);
  const regu = u.regu ? ` ÷ ${u.regu} orang` : "";
  return `${banyak} ${skema(u.skema).satuan} × ${formatRupiah(u.tarif)}${regu}`;
}

/** Supplier-deducted BM came out of the supplier's note: paying it books no cash. */
export function dipotongSupplier(u: Pick<Upah, "skema" | "sumberBm">): boolean {
  return u.skema === "bm" && u.sumberBm === "supplier";
}

/** Empty when the new wage may be saved, else the first failing check's message. */
export function periksaUpah(isi: {
  pekerja: readonly string[];
  skema: Skema;
  banyak: number;
  tarif: number;
  jumlah: number;
}): string {
  const s = skema(isi.skema);
  if (isi.pekerja.length === 0) return "Pilih atau ketik nama pekerja.";
  if (isi.skema !== "manual" && !(isi.banyak > 0)) return `Isi jumlah ${s.satuan} kerja.`;
  if (isi.skema === "bm" && !(isi.tarif > 0)) return "Pilih transaksi pembelian atau isi total BM.";
  if (isi.skema !== "bm" && isi.skema !== "manual" && !(isi.tarif > 0)) return `Isi tarif per ${s.satuan}.`;
  if (!(isi.jumlah > 0)) return "Isi jumlah upah.";
  return "";
}

function waktu(u: Pick<Upah, "tanggal">): number {
  const t = Date.parse(u.tanggal);
  return Number.isNaN(t) ? -Infinity : t;
}

/** The rate of the newest earlier wage of this scheme: the worker's own first, else anybody's. */
export function saranTarif(daftar: readonly Upah[], kunci: Skema, pekerja: string | undefined): number | undefined {
  const calon = daftar.filter((u) => u.skema === kunci && u.tarif > 0).sort((a, b) => waktu(b) - waktu(a));
  const nama = namaKunci(pekerja);
  const sendiri = pekerja === undefined ? undefined : calon.find((u) => namaKunci(u.pekerja) === nama);
  return (sendiri ?? calon[0])?.tarif;
}

/** The working day at the hour and minute of saving, seconds dropped. */
export function tanggalKerja(hari: Date, sekarang: Date): string {
  const d = new Date(hari.getFullYear(), hari.getMonth(), hari.getDate(), sekarang.getHours(), sekarang.getMinutes());
  return d.toISOString();
}

export interface KelompokPekerja {
  kunci: string;
  nama: string;
  upah: Upah[];
  total: number;
}

/** Unpaid wages per worker: inside a group oldest first; groups by total descending, then name. */
export function kelompokBelumDibayar(daftar: readonly Upah[]): KelompokPekerja[] {
  const peta = new Map<string, KelompokPekerja>();
  for (const u of daftar) {
    if (u.dibayar) continue;
    const kunci = namaKunci(u.pekerja);
    let k = peta.get(kunci);
    if (!k) peta.set(kunci, (k = { kunci, nama: u.pekerja.trim(), upah: [], total: 0 }));
    k.upah.push(u);
    k.total += u.jumlah;
  }
  const hasil = [...peta.values()];
  for (const k of hasil) k.upah.sort((a, b) => waktu(a) - waktu(b));
  return hasil.sort((a, b) => b.total - a.total || a.nama.localeCompare(b.nama));
}

const JENDELA_BAYAR_MS = 120_000;

/** The wages paid together with a paid one, for its slip and detail: same worker, within two minutes. */
export function grupBayar(daftar: readonly Upah[], u: Upah): Upah[] {
  if (!u.dibayar) return [u];
  const saat = Date.parse(u.dibayar.tanggal);
  const nama = namaKunci(u.pekerja);
  return daftar
    .filter(
      (w) =>
        w.dibayar &&
        namaKunci(w.pekerja) === nama &&
        Math.abs(Date.parse(w.dibayar.tanggal) - saat) <= JENDELA_BAYAR_MS,
    )
    .sort((a, b) => waktu(a) - waktu(b));
}
