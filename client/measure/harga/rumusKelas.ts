// "Rumus per kelas": price classes of one width, the first at a base price and each next one a step apart.
import { KELAS_TERBUKA, type JenisKayu, type KelasHarga } from "../jenisKayu";
import { hargaBaru } from "./pembulatan";
import { hargaSekarang, type PerubahanHarga } from "./perubahan";

export const LEBAR_KELAS = [5, 10, 15, 20] as const;
const BATAS_KELAS = 40;

export interface SetelanRumus {
  /** Price of the first class, Rp/m³; must be > 0. */
  dasar: number;
  /** Added per class; may be negative. */
  naik: number;
  lebar: number;
  /** First class start; the species' dMin when empty. */
  mulai?: number;
  /** Per extra variant (the second variant first): its difference to the first variant, Rp/m³. */
  selisih: readonly number[];
  langkah: number;
}

/** The new classes (replacing all) with the variant prices unchanged, or null without a base price. */
export function classFormula(j: JenisKayu, s: SetelanRumus): PerubahanHarga | null {
  if (!(s.dasar > 0)) return null;
  const lama = hargaSekarang(j);
  const w = Math.max(1, Math.floor(s.lebar));
  const mulai = Math.max(1, Math.floor(s.mulai ?? j.dMin ?? 1));
  const dMax = j.dMax ?? 0;
  const lain = lama.varian.slice(1);
  const kelas: KelasHarga[] = [];
  for (let k = 0; k < BATAS_KELAS; k++) {
    const c = mulai + k * w;
    if (c > dMax) break;
    const terbuka = c + w - 1 >= dMax;
    const harga = hargaBaru(s.dasar + k * s.naik, s.langkah);
    const baru: KelasHarga = { dMin: c, dMax: terbuka ? KELAS_TERBUKA : c + w - 1, harga };
    if (lain.length > 0) {
      baru.hargaVarian = Object.fromEntries(lain.map((v, i) => [v.id, Math.max(0, harga + (s.selisih[i] ?? 0))]));
    }
    kelas.push(baru);
    if (terbuka) break;
  }
  return { ...lama, hargaKelas: kelas };
}
