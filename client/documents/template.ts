// Which purchase layout a record prints with on a given paper.
import type { GarisUkur } from "../measure/garis";
import type { Kertas } from "./kertas";
import { gulungan } from "./kertas";

export type TemplatePembelian = "turus" | "tanpaTurus" | "samping";
export const TEMPLATE_PEMBELIAN: readonly TemplatePembelian[] = ["turus", "tanpaTurus", "samping"];

export type TataLetak = "sederhana" | "diameter" | "diameterTurus" | "invoice";

function punyaDiameter(g: GarisUkur): boolean {
  return typeof g.tengah === "number" && g.tengah > 0;
}

/** The layout of a purchase: rolls have no room for the side-by-side invoice, 58 mm none for tally marks. */
export function pilihTemplate(template: TemplatePembelian, k: Kertas, items: readonly GarisUkur[]): TataLetak {
  if (items.length === 0 || !items.every(punyaDiameter)) return "sederhana";
  let t = template;
  if (gulungan(k) && t === "samping") t = "tanpaTurus";
  if (k.id === "thermal58" && t === "turus") t = "tanpaTurus";
  return t === "samping" ? "invoice" : t === "turus" ? "diameterTurus" : "diameter";
}
