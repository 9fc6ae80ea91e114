// Cash totals are recomputed from the entries on every display; nothing stores them.
import type { EntriKas } from "../booking/kas";

export interface TotalKas {
  masuk: number;
  keluar: number;
  selisih: number;
}

type Bagian = Pick<EntriKas, "jenis" | "jumlah">;

function jumlah(e: Bagian): number {
  return Number.isFinite(e.jumlah) ? e.jumlah : 0;
}

/** +jumlah for money in, −jumlah for money out. */
export function bertanda(e: Bagian): number {
  return e.jenis === "masuk" ? jumlah(e) : e.jenis === "keluar" ? -jumlah(e) : 0;
}

export function totalKas(daftar: readonly Bagian[]): TotalKas {
  let masuk = 0;
  let keluar = 0;
  for (const e of daftar) {
    if (e.jenis === "masuk") masuk += jumlah(e);
    else if (e.jenis === "keluar") keluar += jumlah(e);
  }
  return { masuk, keluar, selisih: masuk - keluar };
}
