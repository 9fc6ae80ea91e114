// The link of a sale to its source purchases and load costs, stored as `transaksi.muatan` of the sale.
import type { Rekap } from "../../measure/transaksi/rekap";

export const MAKS_SUMBER = 30;

export const JENIS_BIAYA_MUATAN = ["Ongkos angkut", "Solar", "Uang jalan sopir", "Retribusi / portal", "Bongkar muat", "Makan"] as const;

export interface BiayaMuatan {
  id: string;
  label: string;
  jumlah: number;
}

export interface TautanMuatan {
  sumber: string[];
  biaya: BiayaMuatan[];
}

/** The link as stored, cleaned; undefined when it holds neither a source nor a cost. */
export function bacaTautan(nilai: unknown): TautanMuatan | undefined {
  if (!nilai || typeof nilai !== "object") return undefined;
  const { sumber, biaya } = nilai as Record<string, unknown>;
  const ids = Array.isArray(sumber) ? sumber.filter((s): s is string => typeof s === "string" && s.trim() !== "") : [];
  const bersih = [...new Set(ids)].slice(0, MAKS_SUMBER);
  const daftar: BiayaMuatan[] = [];
  for (const b of Array.isArray(biaya) ? biaya : []) {
    if (!b || typeof b !== "object") continue;
    const { id, label, jumlah } = b as Record<string, unknown>;
    if (typeof id !== "string" || id === "" || typeof jumlah !== "number" || !Number.isFinite(jumlah)) continue;
    const bulat = Math.round(jumlah);
    if (bulat <= 0) continue;
    daftar.push({ id, label: (typeof label === "string" ? label.trim() : "") || "Biaya", jumlah: bulat });
  }
  return bersih.length === 0 && daftar.length === 0 ? undefined : { sumber: bersih, biaya: daftar };
}

export function tautanRekap(r: Rekap): TautanMuatan | undefined {
  return bacaTautan(r.transaksi?.muatan);
}

/** The sale with its link replaced, every other field of the stored version kept; no link removes the field. */
export function denganTautan(sale: Rekap, tautan: TautanMuatan): Rekap {
  const bersih = bacaTautan(tautan);
  const transaksi = { ...sale.transaksi };
  if (bersih) transaksi.muatan = bersih;
  else delete transaksi.muatan;
  return { ...sale, transaksi };
}
