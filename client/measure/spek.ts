import { variants, variantLabel, type JenisKayu, type Varian } from "./jenisKayu";
import { tallyLines, type Tally } from "./tally";

function spekVarian(v: Varian, vs: readonly Varian[]): string {
  const spek = (v.spek ?? "").trim();
  if (!spek) return "";
  const label = (v.label ?? "").trim() || (vs.length > 1 ? variantLabel(v, vs) : "");
  return label ? `${label} (${spek})` : spek;
}

/** The spek line printed on documents (grade and size text): the species' own text, then that of each variant used. */
export function specText(j: JenisKayu, varianIds: readonly string[]): string {
  const vs = variants(j);
  const dipakai = vs.filter((v) => varianIds.includes(v.id));
  return [(j.spek ?? "").trim(), ...dipakai.map((v) => spekVarian(v, vs))].filter(Boolean).join(", ");
}

/**
 * The spek lines a transaction stores (grade and size text): one per species of its tally whose line is not
 * empty, with the variants the tally counts. Null when a species is no longer known: the lines already stored
 * then stay.
 */
export function specLines(
  bagian: readonly { jenisId: string; tally: Tally }[],
  semua: readonly JenisKayu[],
): { jenis: string; spek: string }[] | null {
  const baris: { jenis: string; spek: string }[] = [];
  for (const b of bagian) {
    const j = semua.find((x) => x.id === b.jenisId);
    if (!j) return null;
    const dipakai = tallyLines(j, b.tally).flatMap((g) => (g.varian ? [g.varian] : []));
    const spek = specText(j, [...new Set(dipakai)]);
    if (spek) baris.push({ jenis: j.nama, spek });
  }
  return baris;
}
