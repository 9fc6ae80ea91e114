// "Naik / turun massal": every non-zero price of a species moves by a percentage or by rupiah per m³.
import type { JenisKayu } from "../jenisKayu";
import { hargaBaru, hargaBaruPersen } from "./pembulatan";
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
  // A price of 0 means "not priced" and stays so.
  const ubah = (p: number) => (p === 0 ? 0 : s.mode === "persen" ? hargaBaruPersen(p, a, s.langkah) : hargaBaru(p + a, s.langkah));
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
