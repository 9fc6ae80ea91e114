// The six calendar months ending with the current one, for the dashboard charts.
import { NAMA_BULAN } from "../../format/tanggal";
import type { EntriKas } from "../booking/kas";
import { jenisTransaksi, nilaiLaporan, volumeTransaksi, waktu, type TransaksiLaporan } from "./transaksi";

export interface Bulan {
  /** "YYYY-MM" in local time. */
  kunci: string;
  label: string;
  labelPanjang: string;
  nilaiBeli: number;
  nilaiJual: number;
  volumeBeli: number;
  volumeJual: number;
  kasMasuk: number;
  kasKeluar: number;
}

function kunciBulan(d: Date): string {
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}`;
}

export function seriBulanan(transaksi: readonly TransaksiLaporan[], kas: readonly EntriKas[], sekarang: Date): Bulan[] {
  const bulan: Bulan[] = [];
  for (let i = 5; i >= 0; i--) {
    const d = new Date(sekarang.getFullYear(), sekarang.getMonth() - i, 1);
    const nama = NAMA_BULAN[d.getMonth()]!;
    bulan.push({
      kunci: kunciBulan(d),
      label: nama.slice(0, 3),
      labelPanjang: `${nama} ${d.getFullYear()}`,
      nilaiBeli: 0,
      nilaiJual: 0,
      volumeBeli: 0,
      volumeJual: 0,
      kasMasuk: 0,
      kasKeluar: 0,
    });
  }
  const per = new Map(bulan.map((b) => [b.kunci, b]));
  const cari = (r: { tanggal?: unknown }) => {
    const w = waktu(r);
    return Number.isNaN(w) ? undefined : per.get(kunciBulan(new Date(w)));
  };
  for (const t of transaksi) {
    const jenis = jenisTransaksi(t);
    if (jenis === "draft" || t.dihapus) continue;
    const b = cari(t);
    if (!b) continue;
    if (jenis === "pembelian") {
      b.nilaiBeli += nilaiLaporan(t);
      b.volumeBeli += volumeTransaksi(t);
    } else {
      b.nilaiJual += nilaiLaporan(t);
      b.volumeJual += volumeTransaksi(t);
    }
  }
  for (const k of kas) {
    if (k.dihapus) continue;
    const b = cari(k);
    if (!b) continue;
    if (k.jenis === "masuk") b.kasMasuk += k.jumlah;
    else if (k.jenis === "keluar") b.kasKeluar += k.jumlah;
  }
  return bulan;
}
