// The remembered choices of the sawn-timber print dialog (`dokBalok` in this browser's document settings).
import { kertas, type IdKertas } from "../kertas";
import type { TampilanBarang } from "./barang";
import { PENERIMA_KOSONG, type PenerimaBalok } from "./data";
import { KATALOG_BALOK, type IdDokBalok } from "./katalog";

export interface PilihanBalok {
  dok: IdDokBalok[];
  kertas: IdKertas;
  tampilan: TampilanBarang;
  penerima: PenerimaBalok;
}

export function bacaPilihanBalok(mentah: unknown): PilihanBalok {
  const r = (mentah && typeof mentah === "object" ? mentah : {}) as Record<string, unknown>;
  const dok = Array.isArray(r.dok) ? KATALOG_BALOK.map((d) => d.id).filter((id) => (r.dok as unknown[]).includes(id)) : [];
  const p = (r.penerima && typeof r.penerima === "object" ? r.penerima : {}) as Record<string, unknown>;
  const penerima = { ...PENERIMA_KOSONG };
  for (const k of Object.keys(penerima) as (keyof PenerimaBalok)[]) if (typeof p[k] === "string") penerima[k] = (p[k] as string).slice(0, 120);
  return { dok: dok.length ? dok : ["sj"], kertas: kertas(r.kertas).id, tampilan: r.tampilan === "rinci" ? "rinci" : "ringkas", penerima };
}
