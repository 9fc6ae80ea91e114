// The money part of the priced sale invoices: the subtotal of the line amounts, the mill difference, the
// printed adjustments and the grand total. The grand total is always the transaction's printed total, the
// amount booked to cash and receivable; when the line amounts do not add up to the stored value (manual
// prices, merged breakdown rows) one row says by how much, so the printed rows still add up.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { nilaiKayu, penyesuaianTercetak, totalCetak } from "../totalCetak";
import { angka, type RekapDokumen } from "../rekapDokumen";

export interface BarisTagihan {
  label: string;
  jenis: "potongan" | "tambahan";
  /** Whole rupiah > 0. */
  jumlah: number;
}

export interface Tagihan {
  subtotal: number;
  baris: BarisTagihan[];
  grandTotal: number;
}

export const LABEL_SELISIH_NILAI = "Penyesuaian ke nilai transaksi";

function baris(label: string, d: number): BarisTagihan[] {
  return d === 0 ? [] : [{ label, jenis: d < 0 ? "potongan" : "tambahan", jumlah: Math.abs(d) }];
}

function hasilAkhir(r: RekapDokumen) {
  const hasil = r.transaksi?.revisiHasil ?? [];
  const akhir = hasil[hasil.length - 1];
  return r.status === "penjualan" && akhir && angka(akhir.nilai) ? akhir : undefined;
}

/** `subtotal` is the sum of the printed line amounts. */
export function tagihan(r: RekapDokumen, subtotal: number, sertakan: boolean, desimal: Desimal): Tagihan {
  const sub = Math.round(subtotal);
  const hasil: BarisTagihan[] = [];
  const pabrik = hasilAkhir(r);
  if (pabrik) {
    const dikirim = angka(r.nilai) ? r.nilai : sub;
    const d = Math.round(nilaiKayu(r) - dikirim);
    const batang = angka(pabrik.batang) ? pabrik.batang : 0;
    const volume = angka(pabrik.volume) ? pabrik.volume : 0;
    const catatan = typeof pabrik.catatan === "string" && pabrik.catatan.trim() ? ` · ${pabrik.catatan.trim()}` : "";
    hasil.push(...baris(`Selisih hasil checker pabrik (${formatJumlah(batang)} btg · ${formatVolume(volume, desimal)} m³)${catatan}`, d));
  }
  const tercetak = penyesuaianTercetak(r, sertakan).map((p) => ({ label: p.label, jenis: p.jenis, jumlah: Math.round(p.jumlah) }));
  const grandTotal = Math.round(totalCetak(r, sertakan));
  const sejauh = [...hasil, ...tercetak].reduce((t, p) => t + (p.jenis === "potongan" ? -p.jumlah : p.jumlah), sub);
  // Goes before the adjustments: it corrects the wood value, not the bill.
  const selisih = baris(LABEL_SELISIH_NILAI, grandTotal - sejauh);
  return { subtotal: sub, baris: [...selisih, ...hasil, ...tercetak], grandTotal };
}
