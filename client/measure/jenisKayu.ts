// A wood species: its input columns (variants), diameter table range and prices per m³.

export interface Varian {
  id: string;
  label: string;
  /** cm. */
  panjang: number;
  /** Rp/m³; with price classes, the price of diameters outside every class. */
  harga: number;
  spek?: string;
}

/** dMax ≥ 999 means the class is open upwards. */
export const KELAS_TERBUKA = 999;

export interface BatasKelas {
  dMin: number;
  dMax: number;
}

export interface KelasHarga extends BatasKelas {
  /** Rp/m³ for the first variant. */
  harga: number;
  /** Rp/m³ for the other variants; a missing one takes `harga`. */
  hargaVarian?: Record<string, number>;
}

export interface JenisKayu {
  id: string;
  nama: string;
  varian?: Varian[];
  /** Copies of the first variant, kept for older readers. */
  panjang?: number;
  harga?: number;
  dMin?: number;
  dMax?: number;
  langkah?: number;
  hargaKelas?: KelasHarga[];
  biayaBm?: number;
  spek?: string;
  tersembunyi?: boolean;
}

/** The variants, or the single variant "v1" of a record written before variants existed. */
export function variants(j: JenisKayu): Varian[] {
  if (j.varian && j.varian.length > 0) return j.varian;
  return [{ id: "v1", label: "", panjang: j.panjang ?? 0, harga: j.harga ?? 0 }];
}

/** "Super", "130 cm", or "Super 130" when the columns of the species differ in length. */
export function variantLabel(v: Varian, semua: readonly Varian[]): string {
  const label = (v.label ?? "").trim();
  if (!label) return `${v.panjang} cm`;
  const panjangSama = semua.every((w) => w.panjang === semua[0]?.panjang);
  return panjangSama ? label : `${label} ${v.panjang}`;
}

export function isOpen(k: BatasKelas): boolean {
  return k.dMax >= KELAS_TERBUKA;
}

/** "D ≥ 40" or "D 15–19". */
export function classLabel(k: BatasKelas): string {
  return isOpen(k) ? `D ≥ ${k.dMin}` : `D ${k.dMin}–${k.dMax}`;
}

export function classPrice(k: KelasHarga, varianId: string): number {
  return k.hargaVarian?.[varianId] ?? k.harga;
}

export function hasClasses(j: JenisKayu): boolean {
  return (j.hargaKelas?.length ?? 0) > 0;
}

/** The species list as the snapshot orders it: by name, Indonesian collation. */
export function sortSpecies<T extends Pick<JenisKayu, "nama">>(list: readonly T[]): T[] {
  const urut = new Intl.Collator("id");
  return [...list].sort((a, b) => urut.compare(a.nama, b.nama));
}
