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

/** The measured lines of a tally: by variant position, then diameter descending. */
export function tallyLines(j: JenisKayu, tally: Tally | null | undefined): GarisUkur[] {
  const vs = variants(j);
  return entries(j, tally)
    .sort((a, b) => a.posisi - b.posisi || b.diameter - a.diameter)
    .map((e) => ({
      id: `${j.id}-${e.varian.id}-${String(e.diameter)}`,
      metode: "huber",
      mode: "diameter",
      tengah: e.diameter,
      panjang: e.varian.panjang / 100,
      jumlah: e.jumlah,
      volumeSatuan: tallyVolume(e.diameter, e.varian.panjang),
      label: vs.length > 1 ? `${j.nama} · ${variantLabel(e.varian, vs)}` : j.nama,
      varian: e.varian.id,
    }));
}
