// Lines grouped as documents print them: by label in order of first appearance, thinnest first.
import { LABEL_AWAL, lineVolume, type GarisUkur } from "../measure/garis";

export interface Kelompok {
  label: string;
  judul: string;
  garis: GarisUkur[];
  batang: number;
  volume: number;
}

function panjangCm(g: GarisUkur): number {
  return Math.round(g.panjang * 100);
}

/** The label already names the length when it holds that whole number ("130" in "Meranti · 130"), not a part of one. */
function sebutPanjang(label: string, cm: number): boolean {
  return new RegExp(`(^|[^0-9])${cm}([^0-9]|$)`).test(label);
}

export function judulKelompok(label: string, garis: readonly GarisUkur[]): string {
  const cm = garis[0] ? panjangCm(garis[0]) : 0;
  if (!(cm > 0) || sebutPanjang(label, cm)) return label;
  return `${label} · ${cm} cm`;
}

export function kelompokkan(items: readonly GarisUkur[]): Kelompok[] {
  const peta = new Map<string, GarisUkur[]>();
  for (const g of items) {
    const label = g.label || LABEL_AWAL;
    const daftar = peta.get(label);
    if (daftar) daftar.push(g);
    else peta.set(label, [g]);
  }
  return [...peta].map(([label, garis]) => {
    const urut = [...garis].sort((a, b) => (a.tengah ?? 0) - (b.tengah ?? 0));
    let batang = 0;
    let volume = 0;
    for (const g of urut) {
      batang += g.jumlah;
      volume += lineVolume(g);
    }
    return { label, judul: judulKelompok(label, urut), garis: urut, batang, volume };
  });
}

/** The species part of a label ("Meranti" of "Meranti · 130"). */
export function namaJenis(label: string): string {
  return label.split(" · ")[0]!;
}
