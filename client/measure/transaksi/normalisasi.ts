// Adjustment rows as the form holds them (amounts and tax rates as typed) and their stored form.
import { parseAngka, parseJumlah } from "../../format/masukan";
import { labelPph, taxAmount, type AturanPph } from "./pph";
import type { Penyesuaian } from "./rekap";

export const LABEL_POTONGAN = "Potongan";
export const LABEL_TAMBAHAN = "Biaya tambahan";
export const LABEL_POTONG_DP = "Potong uang muka (DP)";

/** A row being edited: `teks` is the amount as typed (the rate, for the tax row) until it is read. */
export type BarisIsian = Penyesuaian & { teks?: string };

/** A tax rate as typed: a number from 0 to 100, or null. */
export function bacaTarif(teks: string): number | null {
  const t = parseAngka(teks);
  return t !== null && t >= 0 && t <= 100 ? t : null;
}

function labelAwal(b: Penyesuaian): string {
  if (b.panjarId) return LABEL_POTONG_DP;
  return b.jenis === "potongan" ? LABEL_POTONGAN : LABEL_TAMBAHAN;
}

/**
 * The rows counted in the totals and stored. The tax row is recomputed from the wood value and its rate;
 * other amounts are read as amounts and rounded down; rows of 0 are dropped. "Not printed" stays only on
 * rows that are printed at all, or that come from a volume cost (those have a receipt of their own).
 */
export function normaliseRows(baris: readonly BarisIsian[], nilaiKayu: number, aturan: AturanPph): Penyesuaian[] {
  const hasil: Penyesuaian[] = [];
  for (const { teks, ...b } of baris) {
    const r: Penyesuaian = { ...b };
    if (typeof b.pph === "number") {
      const tarif = teks === undefined ? b.pph : (bacaTarif(teks) ?? b.pph);
      r.pph = tarif;
      r.jenis = "potongan";
      r.jumlah = taxAmount(nilaiKayu, tarif);
      if (!b.label.trim() || b.label === labelPph(aturan, b.pph)) r.label = labelPph(aturan, tarif);
    } else {
      const jumlah = teks === undefined ? b.jumlah : parseJumlah(teks);
      r.jumlah = Math.max(0, Math.floor(Number.isFinite(jumlah) ? jumlah : 0));
      r.label = b.label.trim() || labelAwal(b);
    }
    if (r.tanpaNota && r.pabrik && !r.biayaId) delete r.tanpaNota;
    if (r.jumlah > 0) hasil.push(r);
  }
  return hasil;
}
