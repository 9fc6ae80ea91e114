// The calculator's contents: one tally per species, and the figures every layout shows from them.
import { totals, type GarisUkur } from "../garis";
import { priceLinesParts, type BarisHarga } from "../harga";
import { variants, type JenisKayu } from "../jenisKayu";
import { range, tableDiameters } from "../range";
import { normaliseTally, tallyKey, tallyLines, tallyLinesUbah, type Tally } from "../tally";

/** Species id → tally, as kept under "rimbawan-web-tally". */
export type IsiKalkulator = Record<string, Tally>;

// A keystroke changes one tally of one species; the others keep their objects, so their normalised form and
// figures are remembered per (tally, species) object pair instead of being recomputed on every render.
interface Ingatan<V> {
  (j: JenisKayu, tally: Tally | undefined): V;
  /** The remembered figure, without working it out. */
  lihat(j: JenisKayu, tally: Tally): V | undefined;
}

function ingat<V>(hitung: (j: JenisKayu, tally: Tally) => V): Ingatan<V> {
  const simpan = new WeakMap<Tally, WeakMap<JenisKayu, V>>();
  const kosong: Tally = {};
  const f = (j: JenisKayu, tally: Tally = kosong) => {
    let perJenis = simpan.get(tally);
    if (!perJenis) simpan.set(tally, (perJenis = new WeakMap()));
    if (!perJenis.has(j)) perJenis.set(j, hitung(j, tally));
    return perJenis.get(j)!;
  };
  return Object.assign(f, { lihat: (j: JenisKayu, tally: Tally) => simpan.get(tally)?.get(j) });
}

// Tallies known to be in normal form for a species, and those made from one by changing a single key: a
// keystroke then costs a check of that key instead of normalising the whole tally again.
const normalUntuk = new WeakMap<Tally, JenisKayu>();
const turunan = new WeakMap<Tally, { asal: Tally; kunci: string }>();

function kunciSah(j: JenisKayu, kunci: string): boolean {
  const pisah = kunci.indexOf("|");
  if (pisah < 0) return false;
  const teks = kunci.slice(pisah + 1);
  const d = Number(teks);
  return teks !== "" && Number.isFinite(d) && String(d) === teks && variants(j).some((v) => v.id === kunci.slice(0, pisah));
}

const normalIngat = ingat((j, tally) => {
  const t = turunan.get(tally);
  const hasil = t && normalUntuk.get(t.asal) === j && kunciSah(j, t.kunci) ? tally : normaliseTally(j, tally);
  normalUntuk.set(hasil, j);
  return hasil;
});

// Tallies are never changed in place, so a sum stays right for as long as its tally object lives.
const batangIngat = new WeakMap<Tally, number>();

export function jumlahBatang(tally: Tally | undefined): number {
  if (!tally) return 0;
  let n = batangIngat.get(tally);
  if (n === undefined) {
    // One keystroke away from a summed tally: adjust that sum by the one count that changed.
    const t = turunan.get(tally);
    const asal = t && batangIngat.get(t.asal);
    n =
      t && asal !== undefined
        ? asal - (t.asal[t.kunci] ?? 0) + (tally[t.kunci] ?? 0)
        : Object.values(tally).reduce((a, b) => a + b, 0);
    batangIngat.set(tally, n);
  }
  return n;
}

/** The contents with one key set; a count of 0 removes the key. */
export function aturJumlah(isi: IsiKalkulator, jenisId: string, kunci: string, jumlah: number): IsiKalkulator {
  const asal = isi[jenisId] ?? {};
  // Copied key by key: a tally of a thousand keys or more is a hash table to the engine, which spreads it at
  // nearly twice the cost. Tallies are plain objects, so there are no inherited keys to skip.
  const tally: Tally = {};
  for (const k in asal) tally[k] = asal[k]!;
  if (jumlah > 0) tally[kunci] = jumlah;
  else delete tally[kunci];
  turunan.set(tally, { asal, kunci });
  return { ...isi, [jenisId]: tally };
}

/**
 * The species shown as tabs: not hidden (or kept, as the species of a transaction being edited), those in the
 * stored order first, the rest in snapshot order.
 */
export function urutkanTab(jenis: readonly JenisKayu[], urutan: readonly string[] = [], tetap: readonly string[] = []): JenisKayu[] {
  const tampil = jenis.filter((j) => !j.tersembunyi || tetap.includes(j.id));
  const posisi = (j: JenisKayu) => {
    const i = urutan.indexOf(j.id);
    return i < 0 ? urutan.length + tampil.indexOf(j) : i;
  };
  return [...tampil].sort((a, b) => posisi(a) - posisi(b));
}

/** Every species' tally normalised against its current variants; unknown species are kept untouched. */
export function normaliseIsi(jenis: readonly JenisKayu[], isi: unknown): IsiKalkulator {
  if (!isi || typeof isi !== "object" || Array.isArray(isi)) return {};
  const hasil: IsiKalkulator = {};
  for (const [id, tally] of Object.entries(isi as Record<string, unknown>)) {
    if (!tally || typeof tally !== "object") continue;
    const j = jenis.find((x) => x.id === id);
    hasil[id] = j ? normalIngat(j, tally as Tally) : (tally as Tally);
  }
  return hasil;
}

/** The species with logs, in tab order. */
export function jenisTerisi(tab: readonly JenisKayu[], isi: IsiKalkulator): JenisKayu[] {
  return tab.filter((j) => jumlahBatang(normalIngat(j, isi[j.id])) > 0);
}

// A tally one keystroke away from one already summed gets its lines from that one's: the rest of a large
// tally is not parsed and sorted again.
function garisTurunan(j: JenisKayu, tally: Tally): GarisUkur[] | undefined {
  const t = turunan.get(tally);
  if (!t || normalUntuk.get(tally) !== j || normalUntuk.get(t.asal) !== j) return undefined;
  const lama = ringkasJenis.lihat(j, t.asal);
  if (!lama) return undefined;
  const pisah = t.kunci.indexOf("|");
  return tallyLinesUbah(j, lama.lines, t.kunci.slice(0, pisah), Number(t.kunci.slice(pisah + 1)), tally[t.kunci] ?? 0);
}

export interface Ringkasan {
  lines: GarisUkur[];
  batang: number;
  volume: number;
  nilai: number;
  rincian: BarisHarga[];
  /** The rows it adds to a multi-species value. */
  bagian: BarisHarga[];
}

/** Lines, logs, volume and value of one species' tally; the same object while the tally object is the same. */
export const ringkasJenis: Ingatan<Ringkasan> = ingat((j, tally): Ringkasan => {
  const lines = garisTurunan(j, tally) ?? tallyLines(j, tally);
  const t = totals(lines, { lewatiVolumeSaja: true });
  const p = priceLinesParts(j, lines);
  return { lines, ...t, nilai: p.total, rincian: p.rincian, bagian: p.bagian };
});

/** Lines of every filled species in tab order, valued at the multi-species price. */
export function ringkasGabungan(terisi: readonly JenisKayu[], isi: IsiKalkulator): Ringkasan {
  const lines = terisi.flatMap((j) => ringkasJenis(j, isi[j.id]).lines);
  const t = totals(lines, { lewatiVolumeSaja: true });
  // Each species' part of a multi-species price depends on that species alone.
  const rincian = terisi.flatMap((j) => ringkasJenis(j, isi[j.id]).bagian);
  return { lines, ...t, nilai: rincian.reduce((a, r) => a + r.nilai, 0), rincian, bagian: rincian };
}

const rentangIngat = new WeakMap<JenisKayu, { baris: number[]; ada: Set<number> }>();

function diameterDihitung(normal: Tally): number[] {
  return Object.keys(normal).map((k) => Number(k.slice(k.indexOf("|") + 1)));
}

function rentangJenis(j: JenisKayu): { baris: number[]; ada: Set<number> } {
  let rentang = rentangIngat.get(j);
  if (!rentang) {
    const baris = tableDiameters(range(j.dMin ?? 0, j.dMax ?? 0, j.langkah ?? 1), []);
    rentangIngat.set(j, (rentang = { baris, ada: new Set(baris) }));
  }
  return rentang;
}

// The counted diameters outside the species range, per normalised tally. Most counts lie inside the range, and a
// keystroke can change this list only at the diameter it counted.
const luarIngat = ingat((j, normal): number[] => {
  const { ada } = rentangJenis(j);
  const t = turunan.get(normal);
  const lama = t && normalUntuk.get(normal) === j ? luarIngat.lihat(j, t.asal) : undefined;
  if (!t || !lama) return [...new Set(diameterDihitung(normal).filter((d) => !ada.has(d)))];
  const d = Number(t.kunci.slice(t.kunci.indexOf("|") + 1));
  if (ada.has(d)) return lama;
  const masihDihitung = variants(j).some((v) => (normal[tallyKey(v.id, d)] ?? 0) > 0);
  const sudahAda = lama.includes(d);
  if (masihDihitung === sudahAda) return lama;
  return masihDihitung ? [...lama, d] : lama.filter((x) => x !== d);
});

/** The table's diameters: the species range and every counted diameter; "only filled" keeps counted ones. */
export function diameterTabel(j: JenisKayu, tally: Tally | undefined, hanyaTerisi: boolean): number[] {
  const normal = normalIngat(j, tally);
  if (hanyaTerisi) return tableDiameters([], diameterDihitung(normal));
  const { baris } = rentangJenis(j);
  const luar = luarIngat(j, normal);
  return luar.length === 0 ? baris : tableDiameters(baris, luar);
}

const BARIS_PER_KELOMPOK = 50;

export interface KelompokBaris {
  /** Stays with the same diameters while rows around them come and go. */
  kunci: number;
  /** Positions in the table's diameter list, end excluded. */
  dari: number;
  sampai: number;
}

/**
 * The table's diameters (ascending) in groups of at most 50 of the species range, plus the counted diameters
 * that fall among them. A group is bounded by range values, so a row added or filtered out never moves
 * another row to a different group.
 */
export function kelompokBaris(j: JenisKayu, diameter: readonly number[]): KelompokBaris[] {
  const { baris } = rentangJenis(j);
  const awalBerikut = (kunci: number) => baris[(kunci + 1) * BARIS_PER_KELOMPOK];
  const hasil: KelompokBaris[] = [];
  let kunci = 0;
  for (let i = 0; i < diameter.length; i++) {
    for (let awal = awalBerikut(kunci); awal !== undefined && diameter[i]! >= awal; awal = awalBerikut(kunci)) kunci++;
    const akhir = hasil.at(-1);
    if (akhir?.kunci === kunci) akhir.sampai = i + 1;
    else hasil.push({ kunci, dari: i, sampai: i + 1 });
  }
  return hasil;
}

/** The count of one variant at one diameter. */
export function jumlahSel(tally: Tally | undefined, varianId: string, diameter: number): number {
  return tally?.[tallyKey(varianId, diameter)] ?? 0;
}

/** Count-weighted mean diameter of a species' tally, or null without logs. */
export function rataRataDiameter(j: JenisKayu, tally: Tally | undefined): number | null {
  let batang = 0;
  let jumlah = 0;
  for (const g of ringkasJenis(j, tally).lines) {
    batang += g.jumlah;
    jumlah += g.jumlah * (g.tengah ?? 0);
  }
  return batang > 0 ? Math.round((jumlah / batang) * 10) / 10 : null;
}

/** Per variant of the species, the sum of its counts. */
export function jumlahPerVarian(j: JenisKayu, tally: Tally | undefined): number[] {
  const normal = normalIngat(j, tally);
  return variants(j).map((v) =>
    Object.entries(normal).reduce((t, [k, n]) => (k.startsWith(`${v.id}|`) ? t + n : t), 0),
  );
}
