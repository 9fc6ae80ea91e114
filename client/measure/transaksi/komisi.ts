// The broker's commission recorded with a transaction. It is neither printed nor part of the total; it is
// paid from the commission book.
import { formatMaks } from "../../format/angka";
import { parseAngka, parseHarga } from "../../format/masukan";
import type { CaraKomisi, Makelar } from "./rekap";

export const LABEL_CARA: Record<CaraKomisi, string> = { m3: "Per m³", nota: "Per nota / truk", persen: "Persen" };
export const SATUAN_CARA: Record<CaraKomisi, string> = { m3: "Rp/m³", nota: "Rp", persen: "%" };
export const PERSEN_MAKS = 50;

export function namaMakelar(nama: string): string {
  return nama.trim().replace(/\s+/g, " ");
}

/** A tariff as typed: a percentage (fractions allowed, at most 50) or a whole amount; null when unreadable. */
export function bacaTarifKomisi(cara: CaraKomisi, teks: string): number | null {
  if (teks.trim() === "") return 0;
  if (cara === "persen") {
    const p = parseAngka(teks);
    return p !== null && p >= 0 && p <= PERSEN_MAKS ? p : null;
  }
  return parseHarga(teks);
}

/** Terms count only with a name and a tariff above 0. */
export function makelarBerlaku(m: Makelar | undefined): m is Makelar {
  return !!m && namaMakelar(m.nama) !== "" && m.tarif > 0;
}

export function commission(m: Makelar, volume: number, nilaiKayu: number): number {
  if (m.cara === "nota") return m.tarif;
  if (m.cara === "persen") return Math.round((Math.max(0, nilaiKayu) * m.tarif) / 100);
  return Math.round(Math.max(0, volume) * m.tarif);
}

export function caraKomisiTeks(m: Makelar): string {
  if (m.cara === "persen") return `${formatMaks(m.tarif, 3)}% nilai kayu`;
  return LABEL_CARA[m.cara].toLowerCase();
}
