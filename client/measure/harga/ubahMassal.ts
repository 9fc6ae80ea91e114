// "Naik / turun massal": every non-zero price of a species moves by a percentage or by rupiah per m³.
import type { JenisKayu } from "../jenisKayu";
import { hargaBaru } from "./pembulatan";
import { hargaSekarang, type PerubahanHarga } from "./perubahan";

export type Arah = "naik" | "turun";
export type ModeUbah = "persen" | "rupiah";

export interface SetelanMassal {
  arah: Arah;
  mode: ModeUbah;
  besar: number;
  langkah: number;
}

/** The new prices, or null when the species would not change (a zero amount, or no price at all). */
export function bulkChange(j: JenisKayu, s: SetelanMassal): PerubahanHarga | null {
  const a = (s.arah === "turun" ? -1 : 1) * s.besar;
  if (!Number.isFinite(a) || a === 0) return null;
  // A price of 0 means "not priced" and stays so. The percentage is applied as p × (100 + a) ÷ 100: the
  // product of whole numbers is exact, whereas p × (1 + a ÷ 100) can land a hair below an exact half
  // (1.350.000 + 15 % gives 1.552.499,99…) and round down.
  const ubah = (p: number) =>
    p === 0 ? 0 : hargaBaru(s.mode === "persen" ? (p * (100 + a)) / 100 : p + a, s.langkah);
  const lama = hargaSekarang(j);
  const adaHarga =
    lama.harga !== 0 ||
    lama.varian.some((v) => v.harga !== 0) ||
    lama.hargaKelas.some((k) => k.harga !== 0 || Object.values(k.hargaVarian ?? {}).some((p) => p !== 0));
  if (!adaHarga) return null;
  return {
    harga: ubah(lama.harga),
    varian: lama.varian.map((v) => ({ ...v, harga: ubah(v.harga) })),
    hargaKelas: lama.hargaKelas.map((k) => {
      const baru = { ...k, harga: ubah(k.harga) };
      if (k.hargaVarian) {
        baru.hargaVarian = Object.fromEntries(Object.entries(k.hargaVarian).map(([id, p]) => [id, ubah(p)]));
      }
      return baru;
    }),
  };
}
