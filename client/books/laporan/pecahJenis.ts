// Splitting a transaction by wood species.
import { lineVolume } from "../../measure/garis";
import { garisDari, LABEL_MANUAL, pecahLabel } from "../stok/hitungStok";
import { angka, nilaiLaporan, teks, type TransaksiLaporan } from "./transaksi";

export interface BagianJenis {
  jenis: string;
  volume: number;
  batang: number;
  nilai: number;
}

interface BarisRincian {
  label?: unknown;
  nilai?: unknown;
}

function namaJenis(label: unknown, judul: unknown): string {
  return pecahLabel(teks(label) || teks(judul) || undefined).jenis;
}

/**
 * One line per species of a transaction. A combined tally shares the value out by each species' own price
 * lines, or by volume when those add up to nothing; shares are never rounded.
 */
export function pecahJenis(t: TransaksiLaporan, nilai = nilaiLaporan(t)): BagianJenis[] {
  const garis = garisDari(t);
  if (!Array.isArray(t.bagian) || t.bagian.length === 0) {
    let volume = 0;
    let batang = 0;
    for (const g of garis) {
      volume += lineVolume(g);
      batang += g.jumlah;
    }
    const jenis = t.jenisId ? namaJenis(garis[0]?.label, t.judul) : LABEL_MANUAL;
    return [{ jenis, volume, batang, nilai }];
  }
  const per = new Map<string, BagianJenis>();
  for (const g of garis) {
    const jenis = namaJenis(g.label, t.judul);
    let b = per.get(jenis);
    if (!b) per.set(jenis, (b = { jenis, volume: 0, batang: 0, nilai: 0 }));
    b.volume += lineVolume(g);
    b.batang += g.jumlah;
  }
  const bagian = [...per.values()];
  const rincian = Array.isArray(t.rincian) ? (t.rincian as BarisRincian[]) : [];
  const nilaiKayu = bagian.map((b) =>
    rincian.reduce((s, r) => {
      const label = teks(r.label);
      return label === b.jenis || label.startsWith(`${b.jenis} · `) ? s + (angka(r.nilai) ?? 0) : s;
    }, 0),
  );
  const totalKayu = nilaiKayu.reduce((s, n) => s + n, 0);
  const totalVolume = bagian.reduce((s, b) => s + b.volume, 0);
  bagian.forEach((b, i) => {
    if (totalKayu !== 0) b.nilai = (nilai * nilaiKayu[i]!) / totalKayu;
    else if (totalVolume !== 0) b.nilai = (nilai * b.volume) / totalVolume;
  });
  return bagian;
}
