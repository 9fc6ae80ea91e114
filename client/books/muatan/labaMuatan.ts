// Profit of one truckload: the sale against its source purchases, the charges the business bore on them,
// the load costs, broker commissions and truck costs tied to those notes.
import type { EntriKas } from "../booking/kas";
import { totals } from "../../measure/garis";
import type { Rekap } from "../../measure/transaksi/rekap";
import { biayaTrukRit } from "../armada/akunTruk";
import { potonganUangMuka } from "../laporan/transaksi";
import { komisiRekap } from "../makelar/akunMakelar";
import { dalamRentang, type Rentang } from "../periode";
import { TOLERANSI_M3 } from "../stok/hitungStok";
import { tautanRekap, type TautanMuatan } from "./tautanMuatan";

const SEHARI = 86_400_000;
const SEJAM = 3_600_000;

function angka(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n);
}

/**
 * Value on this page: the final value, else the timber value, else nothing. A down payment deducted on the
 * note changed hands earlier; it is added back, or a sale paid from a buyer's DP would look like a loss.
 */
export function nilaiMuatan(r: Rekap): number {
  return angka(r.nilaiAkhir) ? r.nilaiAkhir + potonganUangMuka(r) : angka(r.nilai) ? r.nilai : 0;
}

function ukur(r: Rekap): { volume: number; batang: number } {
  return totals(Array.isArray(r.items) ? r.items : []);
}

function bebanPabrik(r: Rekap): number {
  const baris = Array.isArray(r.transaksi?.penyesuaian) ? r.transaksi.penyesuaian : [];
  return baris.reduce((s, b) => s + (b.pabrik && angka(b.jumlah) ? b.jumlah : 0), 0);
}

function pembelianHidup(r: Rekap): boolean {
  return r.status === "pembelian" && !r.dihapus;
}

/** Purchases that other live sales name as their sources. */
function sumberPenjualanLain(sale: Rekap, riwayat: readonly Rekap[]): Set<string> {
  const lain = riwayat.filter((r) => r.id !== sale.id && r.status === "penjualan" && !r.dihapus);
  return new Set(lain.flatMap((r) => tautanRekap(r)?.sumber ?? []));
}

export interface AngkaMuatan {
  sumber: Rekap[];
  jual: { nilai: number; volume: number; batang: number };
  beli: { nilai: number; volume: number; batang: number };
  bebanPabrik: number;
  biayaMuatan: number;
  komisi: number;
  biayaTruk: number;
  laba: number;
  selisih: number;
  selisihPersen: number;
  selisihNilai: number;
  margin: number;
  perM3: number;
  /** Sources that another sale also names: the purchase would be counted twice. */
  ganda: string[];
}

export function angkaMuatan(sale: Rekap, riwayat: readonly Rekap[], tautan: TautanMuatan | undefined, kas: readonly EntriKas[]): AngkaMuatan {
  const ids = tautan?.sumber ?? [];
  const sumber = ids.map((id) => riwayat.find((r) => r.id === id)).filter((r): r is Rekap => !!r && pembelianHidup(r));
  const jual = { nilai: nilaiMuatan(sale), ...ukur(sale) };
  const beli = { nilai: 0, volume: 0, batang: 0 };
  let pabrik = 0;
  let komisi = komisiRekap(sale);
  let biayaTruk = biayaTrukRit(sale.id, kas);
  for (const s of sumber) {
    const u = ukur(s);
    beli.nilai += nilaiMuatan(s);
    beli.volume += u.volume;
    beli.batang += u.batang;
    pabrik += bebanPabrik(s);
    komisi += komisiRekap(s);
    biayaTruk += biayaTrukRit(s.id, kas);
  }
  const biayaMuatan = (tautan?.biaya ?? []).reduce((s, b) => s + b.jumlah, 0);
  const laba = jual.nilai - (beli.nilai + pabrik + biayaMuatan + komisi + biayaTruk);
  // The same logs summed on other notes can differ by a rounding residue; that is no loss.
  const beda = beli.volume - jual.volume;
  const selisih = sumber.length > 0 && Math.abs(beda) >= TOLERANSI_M3 ? beda : 0;
  const dipakaiLain = sumberPenjualanLain(sale, riwayat);
  return {
    sumber,
    jual,
    beli,
    bebanPabrik: pabrik,
    biayaMuatan,
    komisi,
    biayaTruk,
    laba,
    selisih,
    selisihPersen: beli.volume > 0 ? (selisih / beli.volume) * 100 : 0,
    selisihNilai: beli.volume > 0 ? Math.round((selisih * beli.nilai) / beli.volume) : 0,
    margin: jual.nilai > 0 ? (laba / jual.nilai) * 100 : 0,
    perM3: jual.volume > 0 ? laba / jual.volume : 0,
    ganda: sumber.map((s) => s.id).filter((id) => dipakaiLain.has(id)),
  };
}

export interface BarisMuatan {
  sale: Rekap;
  tautan?: TautanMuatan;
  angka?: AngkaMuatan;
}

export interface RingkasanMuatan {
  baris: BarisMuatan[];
  belumDihubungkan: number;
  muatan: number;
  laba: number;
  nilaiJual: number;
  volumeJual: number;
  selisih: number;
  selisihNilai: number;
  rugi: number;
}

function waktu(r: Rekap): string {
  return String(r.tanggal ?? "");
}

/** The period's live sales, newest first; figures only for those linked to at least one source. */
export function ringkasanMuatan(riwayat: readonly Rekap[], kas: readonly EntriKas[], rentang: Rentang): RingkasanMuatan {
  const hasil: RingkasanMuatan = { baris: [], belumDihubungkan: 0, muatan: 0, laba: 0, nilaiJual: 0, volumeJual: 0, selisih: 0, selisihNilai: 0, rugi: 0 };
  const sales = riwayat
    .filter((r) => r.status === "penjualan" && !r.dihapus && dalamRentang(r.tanggal, rentang))
    .sort((a, b) => (waktu(a) < waktu(b) ? 1 : waktu(a) > waktu(b) ? -1 : 0));
  for (const sale of sales) {
    const tautan = tautanRekap(sale);
    if (!tautan || tautan.sumber.length === 0) {
      hasil.belumDihubungkan += 1;
      hasil.baris.push(tautan ? { sale, tautan } : { sale });
      continue;
    }
    const a = angkaMuatan(sale, riwayat, tautan, kas);
    hasil.baris.push({ sale, tautan, angka: a });
    hasil.muatan += 1;
    hasil.laba += a.laba;
    hasil.nilaiJual += a.jual.nilai;
    hasil.volumeJual += a.jual.volume;
    hasil.selisih += a.selisih;
    hasil.selisihNilai += a.selisihNilai;
    if (a.laba < 0) hasil.rugi += 1;
  }
  return hasil;
}

function jenisKayu(r: Rekap): Set<string> {
  const daftar = [r.jenisId, ...(Array.isArray(r.bagian) ? r.bagian.map((b) => b.jenisId) : [])];
  return new Set(daftar.filter((j): j is string => typeof j === "string" && j !== ""));
}

export interface Kandidat {
  rekap: Rekap;
  disarankan: boolean;
}

/**
 * Purchases that may become a source of this sale, newest first: live ones no other sale names. Suggested
 * are those from three days before the sale to one hour after it, sharing a species when the sale has any.
 */
export function kandidatSumber(sale: Rekap, riwayat: readonly Rekap[]): Kandidat[] {
  const dipakaiLain = sumberPenjualanLain(sale, riwayat);
  const tJual = Date.parse(waktu(sale));
  const jenisJual = jenisKayu(sale);
  return riwayat
    .filter((r) => pembelianHidup(r) && !dipakaiLain.has(r.id))
    .sort((a, b) => (waktu(a) < waktu(b) ? 1 : waktu(a) > waktu(b) ? -1 : 0))
    .map((rekap) => {
      const t = Date.parse(waktu(rekap));
      const dalamWaktu = Number.isFinite(t) && Number.isFinite(tJual) && t >= tJual - 3 * SEHARI && t <= tJual + SEJAM;
      const jenis = jenisKayu(rekap);
      const sejenis = jenisJual.size === 0 || [...jenisJual].some((j) => jenis.has(j));
      return { rekap, disarankan: dalamWaktu && sejenis };
    });
}
