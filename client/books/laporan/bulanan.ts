// The six calendar months ending with the current one, for the dashboard charts.
import { NAMA_BULAN } from "../../format/tanggal";
import type { EntriKas } from "../booking/kas";
import { berlaku, type Fakta } from "./fakta";
import { waktu } from "./transaksi";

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

export function seriBulanan(transaksi: readonly Fakta[], kas: readonly EntriKas[], sekarang: Date): Bulan[] {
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
  const cari = (w: number) => (Number.isNaN(w) ? undefined : per.get(kunciBulan(new Date(w))));
  for (const f of transaksi) {
    if (!berlaku(f)) continue;
    const b = cari(f.waktu);
    if (!b) continue;
    if (f.jenis === "pembelian") {
      b.nilaiBeli += f.nilai;
      b.volumeBeli += f.volume;
    } else {
      b.nilaiJual += f.nilai;
      b.volumeJual += f.volume;
    }
  }
  for (const k of kas) {
    if (k.dihapus) continue;
    const b = cari(waktu(k));
    if (!b) continue;
    if (k.jenis === "masuk") b.kasMasuk += k.jumlah;
    else if (k.jenis === "keluar") b.kasKeluar += k.jumlah;
  }
  return bulan;
}
