// The calculator's contents: one tally per species, and the figures every layout shows from them.
import { totals, type GarisUkur } from "../garis";
import { priceLines, priceParts, type BarisHarga } from "../harga";
import { variants, type JenisKayu } from "../jenisKayu";
import { range, tableDiameters } from "../range";
import { normaliseTally, tallyKey, tallyLines, type Tally } from "../tally";

/** Species id → tally, as kept under "rimbawan-web-tally". */
export type IsiKalkulator = Record<string, Tally>;

// A keystroke changes one tally of one species; the others keep their objects, so their normalised form and
// figures are remembered per (tally, species) object pair instead of being recomputed on every render.
function ingat<V>(hitung: (j: JenisKayu, tally: Tally) => V): (j: JenisKayu, tally: Tally | undefined) => V {
  const simpan = new WeakMap<Tally, WeakMap<JenisKayu, V>>();
  const kosong: Tally = {};
  return (j, tally = kosong) => {
    let perJenis = simpan.get(tally);
    if (!perJenis) simpan.set(tally, (perJenis = new WeakMap()));
    if (!perJenis.has(j)) perJenis.set(j, hitung(j, tally));
    return perJenis.get(j)!;
  };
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

export function jumlahBatang(tally: Tally | undefined): number {
  return Object.values(tally ?? {}).reduce((a, b) => a + b, 0);
}

/** The contents with one key set; a count of 0 removes the key. */
export function aturJumlah(isi: IsiKalkulator, jenisId: string, kunci: string, jumlah: number): IsiKalkulator {
  const asal = isi[jenisId] ?? {};
  const tally = { ...asal };
  if (jumlah > 0) tally[kunci] = jumlah;
  else delete tally[kunci];
  turunan.set(tally, { asal, kunci });
  return { ...isi, [jenisId]: tally };
}

/** The species shown as tabs: not hidden, those in the stored order first, the rest in snapshot order. */
export function urutkanTab(jenis: readonly JenisKayu[], urutan: readonly string[] = []): JenisKayu[] {
  const tampil = jenis.filter((j) => !j.tersembunyi);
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

export interface Ringkasan {
  lines: GarisUkur[];
  batang: number;
  volume: number;
  nilai: number;
  rincian: BarisHarga[];
}

/** Lines, logs, volume and value of one species' tally; the same object while the tally object is the same. */
export const ringkasJenis = ingat((j, tally): Ringkasan => {
  const lines = tallyLines(j, tally);
  const t = totals(lines, { lewatiVolumeSaja: true });
  const p = priceLines(j, lines);
  return { lines, ...t, nilai: p.total, rincian: p.rincian };
});

// Each species' part of a multi-species price depends on that species alone.
const bagianIngat = ingat((j, tally) => priceParts([j], [{ jenisId: j.id, lines: ringkasJenis(j, tally).lines }]).rincian);

/** Lines of every filled species in tab order, valued at the multi-species price. */
export function ringkasGabungan(terisi: readonly JenisKayu[], isi: IsiKalkulator): Ringkasan {
  const lines = terisi.flatMap((j) => ringkasJenis(j, isi[j.id]).lines);
  const t = totals(lines, { lewatiVolumeSaja: true });
  const rincian = terisi.flatMap((j) => bagianIngat(j, isi[j.id]));
  return { lines, ...t, nilai: rincian.reduce((a, r) => a + r.nilai, 0), rincian };
}

const rentangIngat = new WeakMap<JenisKayu, number[]>();

/** The table's diameters: the species range and every counted diameter; "only filled" keeps counted ones. */
export function diameterTabel(j: JenisKayu, tally: Tally | undefined, hanyaTerisi: boolean): number[] {
  const normal = normalIngat(j, tally);
  const dihitung = Object.keys(normal).map((k) => Number(k.slice(k.indexOf("|") + 1)));
  if (hanyaTerisi) return tableDiameters([], dihitung);
  let baris = rentangIngat.get(j);
  if (!baris) rentangIngat.set(j, (baris = tableDiameters(range(j.dMin ?? 0, j.dMax ?? 0, j.langkah ?? 1), [])));
  // Most counts lie inside the range; only diameters outside it need a merge and sort.
  const dalam = new Set(baris);
  const luar = dihitung.filter((d) => !dalam.has(d));
  return luar.length === 0 ? baris : tableDiameters(baris, luar);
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
