// Class rows: the lines of one group summed per diameter class, the classes read from the labels of the
// record's price breakdown. A row's value is always the sum over its own lines, so a class whose lines
// carry different prices (printed "beragam") still bills every log.
import { formatDiameter } from "../../format/ukuran";
import { lineVolume } from "../../measure/garis";
import { barisMilik, hargaGaris, rentangKelas } from "../barisHarga";
import type { Kelompok } from "../kelompok";
import type { RekapDokumen } from "../rekapDokumen";

export interface BarisKelas {
  label: string;
  mulai: number;
  batang: number;
  volume: number;
  /** Rp/m³ shared by every line of the row; 0 when they differ ("beragam"). */
  harga: number;
  nilai: number;
}

interface Rentang {
  dari: number;
  sampai: number | null;
}

function rentangKelompok(r: RekapDokumen, k: Kelompok): Rentang[] {
  const contoh = k.garis[0];
  if (!contoh) return [];
  const hasil: Rentang[] = [];
  for (const b of barisMilik(r.rincian ?? [], contoh)) {
    for (const bagian of b.label.split(" · ")) {
      const x = rentangKelas(bagian);
      if (x && !hasil.some((y) => y.dari === x.dari && y.sampai === x.sampai)) hasil.push(x);
    }
  }
  return hasil;
}

function labelRentang(x: Rentang): string {
  return x.sampai === null ? `≥ ${formatDiameter(x.dari)}` : `${formatDiameter(x.dari)} - ${formatDiameter(x.sampai)}`;
}

export function barisKelas(r: RekapDokumen, k: Kelompok): BarisKelas[] {
  const rentang = rentangKelompok(r, k);
  const baris = new Map<string, BarisKelas & { hargaGaris: Set<number> }>();
  for (const g of k.garis) {
    const d = g.tengah ?? 0;
    const x = rentang.find((y) => y.dari <= d && (y.sampai === null || d <= y.sampai));
    const label = x ? labelRentang(x) : formatDiameter(d);
    const harga = hargaGaris(r, g);
    const v = lineVolume(g);
    const ada = baris.get(label) ?? { label, mulai: x ? x.dari : d, batang: 0, volume: 0, harga: 0, nilai: 0, hargaGaris: new Set<number>() };
    ada.batang += g.jumlah;
    ada.volume += v;
    ada.nilai += v * harga;
    ada.hargaGaris.add(harga);
    baris.set(label, ada);
  }
  return [...baris.values()]
    .map(({ hargaGaris: h, ...b }) => ({ ...b, harga: h.size === 1 ? [...h][0]! : 0 }))
    .sort((a, b) => a.mulai - b.mulai);
}
