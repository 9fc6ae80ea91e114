import type { GarisUkur } from "./garis";
import { variants, variantLabel, type JenisKayu, type Varian } from "./jenisKayu";
import { tallyVolume } from "./rumus";

/** Count map "<variant id>|<diameter>" → logs; a key without "|" is a diameter of the first variant. */
export type Tally = Record<string, number>;

/** Diameters are written with JavaScript's own number text, so 30.50 and 30.5 are one key. */
export function tallyKey(varianId: string, diameter: number): string {
  return `${varianId}|${String(diameter)}`;
}

function bacaDiameter(teks: string): number | null {
  if (teks.trim() === "") return null;
  const d = Number(teks);
  return Number.isFinite(d) ? d : null;
}

interface Entri {
  varian: Varian;
  posisi: number;
  diameter: number;
  jumlah: number;
}

function entries(j: JenisKayu, tally: Tally | null | undefined): Entri[] {
  const vs = variants(j);
  const hasil = new Map<string, Entri>();
  for (const [kunci, jumlah] of Object.entries(tally ?? {})) {
    if (typeof jumlah !== "number" || !(jumlah > 0)) continue;
    const pisah = kunci.indexOf("|");
    const varianId = pisah < 0 ? vs[0]!.id : kunci.slice(0, pisah);
    const posisi = vs.findIndex((v) => v.id === varianId);
    const diameter = bacaDiameter(pisah < 0 ? kunci : kunci.slice(pisah + 1));
    if (posisi < 0 || diameter === null) continue;
    const k = tallyKey(varianId, diameter);
    const ada = hasil.get(k);
    if (ada) ada.jumlah += jumlah;
    else hasil.set(k, { varian: vs[posisi]!, posisi, diameter, jumlah });
  }
  return [...hasil.values()];
}

/**
 * Every key in "<variant id>|<diameter>" form. Unknown variants, counts ≤ 0 and non-numeric diameters are
 * dropped; keys that become equal (an old "30" and "v1|30") are summed.
 */
export function normaliseTally(j: JenisKayu, tally: Tally | null | undefined): Tally {
  return Object.fromEntries(entries(j, tally).map((e) => [tallyKey(e.varian.id, e.diameter), e.jumlah]));
}

function garis(j: JenisKayu, vs: readonly Varian[], varian: Varian, diameter: number, jumlah: number): GarisUkur {
  return {
    id: `${j.id}-${varian.id}-${String(diameter)}`,
    metode: "huber",
    mode: "diameter",
    tengah: diameter,
    panjang: varian.panjang / 100,
    jumlah,
    volumeSatuan: tallyVolume(diameter, varian.panjang),
    label: vs.length > 1 ? `${j.nama} · ${variantLabel(varian, vs)}` : j.nama,
    varian: varian.id,
  };
}

/** The measured lines of a tally: by variant position, then diameter descending. */
export function tallyLines(j: JenisKayu, tally: Tally | null | undefined): GarisUkur[] {
  const vs = variants(j);
  return entries(j, tally)
    .sort((a, b) => a.posisi - b.posisi || b.diameter - a.diameter)
    .map((e) => garis(j, vs, e.varian, e.diameter, e.jumlah));
}

/**
 * The lines of a tally after the count of one known variant at one diameter became `jumlah` (0 removes it),
 * worked out from the lines before: what `tallyLines` gives for the new tally, at the cost of one search.
 */
export function tallyLinesUbah(
  j: JenisKayu,
  lama: readonly GarisUkur[],
  varianId: string,
  diameter: number,
  jumlah: number,
): GarisUkur[] {
  const vs = variants(j);
  const posisi = vs.findIndex((v) => v.id === varianId);
  if (posisi < 0) throw new Error(`varian ${varianId} tidak ada pada ${j.nama}`);
  const sebelum = (g: GarisUkur) => {
    const p = vs.findIndex((v) => v.id === g.varian);
    return p < posisi || (p === posisi && g.tengah! > diameter);
  };
  let bawah = 0;
  let atas = lama.length;
  while (bawah < atas) {
    const tengah = (bawah + atas) >> 1;
    if (sebelum(lama[tengah]!)) bawah = tengah + 1;
    else atas = tengah;
  }
  const ada = bawah < lama.length && lama[bawah]!.varian === varianId && lama[bawah]!.tengah === diameter;
  const baru = lama.slice();
  if (jumlah > 0) baru.splice(bawah, ada ? 1 : 0, garis(j, vs, vs[posisi]!, diameter, jumlah));
  else if (ada) baru.splice(bawah, 1);
  return baru;
}
