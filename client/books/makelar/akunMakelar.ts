// Broker accounts: commission earned is read from the purchases and sales, commission paid from cash entries
// "Komisi makelar". Nothing of its own is stored.
import type { EntriKas } from "../booking/kas";
import { formatMaks } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { totals } from "../../measure/garis";
import { bacaMakelar, commission, kunciMakelar, namaMakelar } from "../../measure/transaksi/komisi";
import { nilaiTransaksi, transaksiDagang, type Makelar, type Rekap } from "../../measure/transaksi/rekap";
import { dalamRentang, type Rentang } from "../periode";

export const KATEGORI_KOMISI = "Komisi makelar";

function volumeRekap(r: Rekap): number {
  return totals(Array.isArray(r.items) ? r.items : []).volume;
}

/** Timber value before adjustments: `nilai`, else the transaction's final value. */
function nilaiKayu(r: Rekap): number {
  return typeof r.nilai === "number" && Number.isFinite(r.nilai) ? r.nilai : nilaiTransaksi(r);
}

/** The broker of a purchase or sale that earns commission, else undefined. */
export function makelarRekap(r: Rekap): Makelar | undefined {
  return transaksiDagang(r) && !r.dihapus ? bacaMakelar(r.transaksi?.makelar) : undefined;
}

export function komisiRekap(r: Rekap): number {
  const m = makelarRekap(r);
  return m ? commission(m, volumeRekap(r), nilaiKayu(r)) : 0;
}

export function deskripsiCara(r: Rekap, desimal: Desimal): string {
  const m = makelarRekap(r);
  if (!m) return "";
  if (m.cara === "nota") return "per nota";
  if (m.cara === "persen") return `${formatMaks(m.tarif, 3)}% × ${formatRupiah(nilaiKayu(r))}`;
  return `${formatVolume(volumeRekap(r), desimal)} m³ × ${formatRupiah(m.tarif)}`;
}

/** A commission payment: a live cash-out entry of the category with a broker's name. */
export function pembayaranKomisi(k: EntriKas): string | undefined {
  if (k.jenis !== "keluar" || k.kategori !== KATEGORI_KOMISI || k.dihapus) return undefined;
  return typeof k.makelar === "string" && namaMakelar(k.makelar) !== "" ? k.makelar : undefined;
}

export interface NotaMakelar {
  rekap: Rekap;
  makelar: Makelar;
  komisi: number;
  volume: number;
}

export interface AkunMakelar {
  kunci: string;
  nama: string;
  nota: NotaMakelar[];
  bayar: EntriKas[];
  komisi: number;
  volume: number;
  dibayar: number;
  sisa: number;
  terakhir: string;
}

function urutBaru(a: { tanggal?: unknown }, b: { tanggal?: unknown }): number {
  const x = String(a.tanggal ?? "");
  const y = String(b.tanggal ?? "");
  return x < y ? 1 : x > y ? -1 : 0;
}

export function akunMakelar(riwayat: readonly Rekap[], kas: readonly EntriKas[]): AkunMakelar[] {
  const akun = new Map<string, AkunMakelar>();
  const ambil = (nama: string, tanggal: string): AkunMakelar => {
    const kunci = kunciMakelar(nama);
    let a = akun.get(kunci);
    if (!a) {
      a = { kunci, nama: namaMakelar(nama), nota: [], bayar: [], komisi: 0, volume: 0, dibayar: 0, sisa: 0, terakhir: "" };
      akun.set(kunci, a);
    }
    // The name shown is the one written on the latest item, whatever order the items come in.
    if (tanggal > a.terakhir) {
      a.terakhir = tanggal;
      a.nama = namaMakelar(nama);
    }
    return a;
  };
  for (const r of riwayat) {
    const m = makelarRekap(r);
    if (!m) continue;
    const a = ambil(m.nama, String(r.tanggal ?? ""));
    const n: NotaMakelar = { rekap: r, makelar: m, komisi: komisiRekap(r), volume: volumeRekap(r) };
    a.nota.push(n);
    a.komisi += n.komisi;
    a.volume += n.volume;
  }
  for (const k of kas) {
    const nama = pembayaranKomisi(k);
    if (!nama) continue;
    const a = ambil(nama, String(k.tanggal ?? ""));
    a.bayar.push(k);
    a.dibayar += k.jumlah;
  }
  const hasil = [...akun.values()];
  for (const a of hasil) {
    a.sisa = a.komisi - a.dibayar;
    a.nota.sort((x, y) => urutBaru(x.rekap, y.rekap));
    a.bayar.sort(urutBaru);
  }
  return hasil.sort((a, b) => b.sisa - a.sisa || (a.terakhir < b.terakhir ? 1 : a.terakhir > b.terakhir ? -1 : 0));
}

export interface RingkasanMakelar {
  belumDibayar: number;
  makelarBelumLunas: number;
  komisiPeriode: number;
  dibayarPeriode: number;
}

export function ringkasanMakelar(akun: readonly AkunMakelar[], rentang: Rentang): RingkasanMakelar {
  let belumDibayar = 0;
  let makelarBelumLunas = 0;
  let komisiPeriode = 0;
  let dibayarPeriode = 0;
  for (const a of akun) {
    if (a.sisa > 0) {
      belumDibayar += a.sisa;
      makelarBelumLunas += 1;
    }
    for (const n of a.nota) if (dalamRentang(n.rekap.tanggal, rentang)) komisiPeriode += n.komisi;
    for (const b of a.bayar) if (dalamRentang(b.tanggal, rentang)) dibayarPeriode += b.jumlah;
  }
  return { belumDibayar, makelarBelumLunas, komisiPeriode, dibayarPeriode };
}

/** The "Sisa" cell: the amount due, an overpayment, or settled. */
export function teksSisa(sisa: number): string {
  if (sisa > 0) return formatRupiah(sisa);
  if (sisa < 0) return `+${formatRupiah(-sisa)} lebih`;
  return "Lunas";
}
