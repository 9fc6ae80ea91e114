// "Salin harga": a whole price table taken over from another species, column by column.
import { classPrice, variants, type JenisKayu, type KelasHarga } from "../jenisKayu";
import type { PerubahanHarga } from "./perubahan";

/** Target column i takes source column min(i, last); null when the target is the source itself. */
export function copyPrices(sumber: JenisKayu, target: JenisKayu): PerubahanHarga | null {
  if (sumber.id === target.id) return null;
  const sv = variants(sumber);
  const tv = variants(target);
  const dariKolom = (i: number) => sv[Math.min(i, sv.length - 1)]!;
  const hargaKelas = (sumber.hargaKelas ?? []).map((k) => {
    const baru: KelasHarga = { dMin: k.dMin, dMax: k.dMax, harga: classPrice(k, sv[0]!.id) };
    if (tv.length > 1) {
      baru.hargaVarian = Object.fromEntries(tv.slice(1).map((v, i) => [v.id, classPrice(k, dariKolom(i + 1).id)]));
    }
    return baru;
  });
  return {
    harga: sv[0]!.harga,
    varian: tv.map((v, i) => ({ ...v, harga: dariKolom(i).harga })),
    hargaKelas,
  };
}
