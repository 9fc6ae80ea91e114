import { classPrice, variants, type BatasKelas, type JenisKayu, type KelasHarga } from "./jenisKayu";

/** A supplier's or buyer's own prices for one species (an element of its master record's `harga`). */
export interface HargaKhusus {
  jenisId: string;
  /** Variant id → Rp/m³: the flat or out-of-class price. */
  varian?: Record<string, number>;
  /** "<dMin>-<dMax>|<variant id>" → Rp/m³. */
  kelas?: Record<string, number>;
  /** A buyer's own class bounds, replacing the species' bounds. */
  batasKelas?: BatasKelas[];
}

export function specialClassKey(k: BatasKelas, varianId: string): string {
  return `${String(k.dMin)}-${String(k.dMax)}|${varianId}`;
}

/** An entry counts only when it holds at least one price or its own bounds. */
export function entryCounts(e: HargaKhusus): boolean {
  return (
    Object.keys(e.varian ?? {}).length > 0 ||
    Object.keys(e.kelas ?? {}).length > 0 ||
    (e.batasKelas?.length ?? 0) > 0
  );
}

function baseClass(kelas: readonly KelasHarga[], b: BatasKelas): KelasHarga | undefined {
  return (
    kelas.find((k) => k.dMin === b.dMin && k.dMax === b.dMax) ?? kelas.find((k) => k.dMin <= b.dMin && b.dMin <= k.dMax)
  );
}

/**
 * A copy of the species priced with the entry: each variant's price is replaced where the entry has one;
 * each class (of the entry's bounds, else the species' own) takes the entry's class price, else the price of
 * the species class with the same bounds (or the one holding its lower bound), else the variant's price.
 */
export function applySpecialPrices(j: JenisKayu, e: HargaKhusus): JenisKayu {
  const varian = variants(j).map((v) => ({ ...v, harga: e.varian?.[v.id] ?? v.harga }));
  const asal = j.hargaKelas ?? [];
  const batas: readonly BatasKelas[] = e.batasKelas?.length ? e.batasKelas : asal;
  const hargaKelas = batas.map((b): KelasHarga => {
    const dasar = baseClass(asal, b);
    const hargaVarian = Object.fromEntries(
      varian.map((v) => [v.id, e.kelas?.[specialClassKey(b, v.id)] ?? (dasar ? classPrice(dasar, v.id) : v.harga)]),
    );
    return { dMin: b.dMin, dMax: b.dMax, harga: hargaVarian[varian[0]!.id]!, hargaVarian };
  });
  return { ...j, varian, panjang: varian[0]!.panjang, harga: varian[0]!.harga, hargaKelas };
}
