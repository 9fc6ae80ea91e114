// Geometry of the monthly bar charts: one group of bars per month on a fixed 220-unit-high canvas.
import { maksSumbu } from "./skala";

export const TINGGI = 220;
export const KIRI_PLOT = 52;
export const DASAR_Y = 194;
export const TINGGI_PLOT = 182;
export const X_LABEL_SUMBU = 44;
const LEBAR_AWAL = 640;
const LEBAR_MIN = 280;
const BATANG_MAKS = 26;
const JARAK_BATANG = 3;
const BATANG_MIN = 2;

export interface Batang {
  x: number;
  y: number;
  lebar: number;
  tinggi: number;
  nilai: number;
}

export interface Kelompok {
  /** Centre of the group, where its month label stands. */
  tengah: number;
  x: number;
  lebar: number;
  batang: Batang[];
}

export interface Grafik {
  lebar: number;
  maks: number;
  garis: { y: number; nilai: number; berlabel: boolean }[];
  kelompok: Kelompok[];
}

/** Container width minus 32, at least 280; 640 before the container was measured. */
export function lebarGrafik(lebarWadah: number | undefined): number {
  return lebarWadah === undefined ? LEBAR_AWAL : Math.max(LEBAR_MIN, lebarWadah - 32);
}

/** @param nilai one list of series values per month */
export function susunGrafik(lebarWadah: number | undefined, nilai: readonly (readonly number[])[]): Grafik {
  const lebar = lebarGrafik(lebarWadah);
  const maks = maksSumbu(Math.max(0, ...nilai.flat()));
  const garis = [0, 0.25, 0.5, 0.75, 1].map((f) => ({ y: DASAR_Y - f * TINGGI_PLOT, nilai: f * maks, berlabel: f === 0 || f === 0.5 || f === 1 }));
  const lebarKelompok = nilai.length ? (lebar - KIRI_PLOT) / nilai.length : 0;
  const kelompok = nilai.map((seri, i) => {
    const n = Math.max(1, seri.length);
    const lebarBatang = Math.min(BATANG_MAKS, (0.7 * lebarKelompok) / n);
    const isi = n * lebarBatang + (n - 1) * JARAK_BATANG;
    const x = KIRI_PLOT + i * lebarKelompok;
    const tengah = x + lebarKelompok / 2;
    const mulai = tengah - isi / 2;
    const batang = seri.map((v, j) => {
      const tinggi = v > 0 ? Math.max(BATANG_MIN, (v / maks) * TINGGI_PLOT) : 0;
      return { x: mulai + j * (lebarBatang + JARAK_BATANG), y: DASAR_Y - tinggi, lebar: lebarBatang, tinggi, nilai: v };
    });
    return { tengah, x, lebar: lebarKelompok, batang };
  });
  return { lebar, maks, garis, kelompok };
}
