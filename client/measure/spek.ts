import { variants, variantLabel, type JenisKayu, type Varian } from "./jenisKayu";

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
