import { lineLogs, lineVolume, type GarisUkur } from "./garis";
import { classLabel, classPrice, hasClasses, variants, variantLabel, type JenisKayu, type Varian } from "./jenisKayu";
import { tallyLines, type Tally } from "./tally";

/** One row of a value breakdown, as a transaction stores it in `rincian`. */
export interface BarisHarga {
  label: string;
  varian?: string;
  batang: number;
  volume: number;
  /** Rp/m³. */
  harga: number;
  /** volume × harga, not rounded. */
  nilai: number;
}

export interface Nilai {
  total: number;
  rincian: BarisHarga[];
}

export const DI_LUAR_KELAS = "Di luar kelas";

interface Jumlah {
  volume: number;
  batang: number;
}

function barisDari(label: string, varian: string, harga: number, j: Jumlah): BarisHarga {
  return { label, varian, batang: j.batang, volume: j.volume, harga, nilai: j.volume * harga };
}

function tambahkan(j: Jumlah, g: GarisUkur): void {
  j.volume += lineVolume(g);
  j.batang += lineLogs(g);
}

function baris(label: string, varian: string, harga: number, lines: readonly GarisUkur[]): BarisHarga {
  const j = { volume: 0, batang: 0 };
  for (const g of lines) tambahkan(j, g);
  return barisDari(label, varian, harga, j);
}

function akhiran(v: Varian, vs: readonly Varian[]): string {
  return vs.length > 1 ? ` · ${variantLabel(v, vs)}` : "";
}

/** One row per class of each variant (kept when empty) and "Di luar kelas" when it received logs. */
function classRows(j: JenisKayu, lines: readonly GarisUkur[]): BarisHarga[] {
  const vs = variants(j);
  const kelas = j.hargaKelas ?? [];
  // One pass: each line is added to its variant's class in line order, which is the order summing that class's
  // own lines would take, so the sums are the same to the last bit. The last slot is "Di luar kelas".
  const posisi = new Map(vs.map((v, i) => [v.id, i]));
  const isi = vs.map(() => Array.from({ length: kelas.length + 1 }, () => ({ volume: 0, batang: 0, garis: 0 })));
  for (const g of lines) {
    const vi = g.varian === undefined ? undefined : posisi.get(g.varian);
    if (vi === undefined) continue;
    const d = g.tengah ?? 0;
    const i = kelas.findIndex((k) => k.dMin <= d && d <= k.dMax);
    const tempat = isi[vi]![i < 0 ? kelas.length : i]!;
    tambahkan(tempat, g);
    tempat.garis += 1;
  }
  return vs.flatMap((v, vi) => {
    const rows = kelas.map((k, i) => barisDari(classLabel(k) + akhiran(v, vs), v.id, classPrice(k, v.id), isi[vi]![i]!));
    const luar = isi[vi]![kelas.length]!;
    if (luar.garis > 0) rows.push(barisDari(DI_LUAR_KELAS + akhiran(v, vs), v.id, v.harga, luar));
    return rows;
  });
}

/** One price per variant: the manual price when manual prices are given (0 when missing), else its own. */
function variantRows(j: JenisKayu, lines: readonly GarisUkur[], hargaManual?: (v: Varian) => number): BarisHarga[] {
  const vs = variants(j);
  return vs.flatMap((v) => {
    const milik = lines.filter((g) => g.varian === v.id);
    if (milik.length === 0) return [];
    return [baris(j.nama + akhiran(v, vs), v.id, hargaManual ? hargaManual(v) : v.harga, milik)];
  });
}

/** One row per variant at its own price and without logs: a flat-priced species' price table. */
export function variantPriceRows(j: JenisKayu): BarisHarga[] {
  const vs = variants(j);
  return vs.map((v) => baris(j.nama + akhiran(v, vs), v.id, v.harga, []));
}

function jumlahkan(rows: readonly BarisHarga[]): number {
  return rows.reduce((t, r) => t + r.nilai, 0);
}

/**
 * Value of one species' tally. Manual prices (variant id → Rp/m³) ignore the classes and give no
 * breakdown; so does a species without classes. Nothing is rounded.
 */
export function price(j: JenisKayu, tally: Tally | null | undefined, manual?: Record<string, number>): Nilai {
  return priceLines(j, tallyLines(j, tally), manual);
}

/** `price` for a tally whose lines the caller has already worked out. */
export function priceLines(j: JenisKayu, lines: readonly GarisUkur[], manual?: Record<string, number>): Nilai {
  const n = priceLinesParts(j, lines, manual ? (v) => manual[v.id] ?? 0 : undefined);
  return { total: n.total, rincian: n.rincian };
}

export interface NilaiJenis extends Nilai {
  /** The rows the species adds to a multi-species value (`priceParts`). */
  bagian: BarisHarga[];
}

/**
 * `priceLines` together with the species' rows in `priceParts`, from one pass over the lines: a caller that
 * needs both does not sort the lines into classes twice.
 */
export function priceLinesParts(j: JenisKayu, lines: readonly GarisUkur[], hargaManual?: (v: Varian) => number): NilaiJenis {
  if (hargaManual || !hasClasses(j)) {
    const rows = variantRows(j, lines, hargaManual);
    return { total: jumlahkan(rows), rincian: [], bagian: rows };
  }
  const rincian = classRows(j, lines);
  const bagian = rincian.filter((r) => r.batang > 0).map((r) => ({ ...r, label: `${j.nama} · ${r.label}` }));
  return { total: jumlahkan(rincian), rincian, bagian };
}

export interface BagianTally {
  jenisId: string;
  tally?: Tally;
  /** The tally's lines when the caller has already worked them out. */
  lines?: readonly GarisUkur[];
}

/**
 * Value of a transaction of several species. A species that no longer exists is skipped; `disesuaikan`
 * holds copies with a party's special prices. Manual prices are keyed "<species id>|<variant id>".
 */
export function priceParts(
  semua: readonly JenisKayu[],
  bagian: readonly BagianTally[],
  manual?: Record<string, number>,
  disesuaikan?: Readonly<Record<string, JenisKayu>>,
): Nilai {
  const rincian: BarisHarga[] = [];
  for (const b of bagian) {
    const asli = semua.find((j) => j.id === b.jenisId);
    if (!asli) continue;
    const j = disesuaikan?.[asli.id] ?? asli;
    const lines = b.lines ?? tallyLines(j, b.tally);
    rincian.push(...priceLinesParts(j, lines, manual ? (v) => manual[`${j.id}|${v.id}`] ?? 0 : undefined).bagian);
  }
  return { total: jumlahkan(rincian), rincian };
}

/** Price per m³ of a value, or null for zero volume so nothing shows instead of Infinity. */
export function pricePerM3(nilai: number, volume: number): number | null {
  return volume > 0 ? nilai / volume : null;
}
