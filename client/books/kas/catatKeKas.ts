// "Catat ke Kas" in a transaction's detail view: books the payment of a purchase or sale that has neither a
// cash entry nor a debt yet.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { gabungCatatan, type EntriKas, type JenisKas } from "../booking/kas";

export interface TransaksiDibukukan {
  id: string;
  status?: unknown;
  nilaiAkhir?: unknown;
  judul?: unknown;
  transaksi?: { pihak?: unknown };
}

function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

export function nilaiAkhir(t: TransaksiDibukukan): number {
  return typeof t.nilaiAkhir === "number" && Number.isFinite(t.nilaiAkhir) ? t.nilaiAkhir : 0;
}

export function bolehCatatKeKas(
  t: TransaksiDibukukan,
  kas: readonly { rekapId?: unknown }[],
  utang: readonly { rekapId?: unknown }[],
  hakKas: boolean,
): boolean {
  if (!hakKas || (t.status !== "pembelian" && t.status !== "penjualan")) return false;
  if (!(nilaiAkhir(t) > 0)) return false;
  return !kas.some((k) => k.rekapId === t.id) && !utang.some((u) => u.rekapId === t.id);
}

export function jenisCatatKeKas(t: TransaksiDibukukan): JenisKas {
  return t.status === "pembelian" ? "keluar" : "masuk";
}

export function entriCatatKeKas(isi: {
  transaksi: TransaksiDibukukan;
  batang: number;
  volume: number;
  desimal: Desimal;
  id: string;
  sekarang: Date;
  stempel: { cabangId?: string; dibuatOleh?: string };
}): EntriKas {
  const t = isi.transaksi;
  const beli = t.status === "pembelian";
  return {
    ...isi.stempel,
    id: isi.id,
    tanggal: isi.sekarang.toISOString(),
    jenis: jenisCatatKeKas(t),
    jumlah: Math.round(nilaiAkhir(t)),
    kategori: beli ? "Pembelian kayu" : "Penjualan kayu",
    catatan: gabungCatatan([
      teks(t.judul),
      teks(t.transaksi?.pihak),
      `${formatJumlah(isi.batang)} btg, ${formatVolume(isi.volume, isi.desimal)} m³`,
    ]),
    rekapId: t.id,
  };
}
