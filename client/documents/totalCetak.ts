// What a printed transaction adds up to. The printed rows are those that are printed and change the bill;
// rows the company bears itself never change the total, and hidden rows only leave the paper.
import { totals } from "../measure/garis";
import { angka, type PenyesuaianDokumen, type RekapDokumen } from "./rekapDokumen";

/** The wood value in force: the last mill result's value on a sale that has one, else the stored value. */
export function nilaiKayu(r: RekapDokumen): number {
  const hasil = r.transaksi?.revisiHasil ?? [];
  const akhir = hasil[hasil.length - 1];
  if (r.status === "penjualan" && akhir && angka(akhir.nilai)) return akhir.nilai;
  if (angka(r.nilai)) return r.nilai;
  return totals(r.items ?? []).volume * (angka(r.harga) ? r.harga : 0);
}

/** Adjustments printed on the note and counted in its total. */
export function penyesuaianTercetak(r: RekapDokumen, sertakan: boolean): PenyesuaianDokumen[] {
  if (!sertakan) return [];
  return (r.transaksi?.penyesuaian ?? []).filter((p) => !p.tanpaNota && !p.pabrik && p.jumlah > 0);
}

/** Mill-borne cost rows listed after the total under "Dibayar pabrik (di luar total):". */
export function dibayarPabrik(r: RekapDokumen, sertakan: boolean): PenyesuaianDokumen[] {
  if (!sertakan) return [];
  return (r.transaksi?.penyesuaian ?? []).filter((p) => p.pabrik && p.biayaId && !p.tanpaNota && p.jumlah > 0);
}

/**
 * The printed total: wood value − printed deductions + printed surcharges, in the same order the stored
 * final value is computed, so a note that prints every row shows exactly the booked amount.
 */
export function totalCetak(r: RekapDokumen, sertakan: boolean): number {
  let total = nilaiKayu(r);
  for (const p of penyesuaianTercetak(r, sertakan)) total += p.jenis === "potongan" ? -p.jumlah : p.jumlah;
  return total;
}

/** Cost rows that are not printed on the note and can get a receipt of their own. */
export function biayaTanpaNota(r: RekapDokumen, sertakan: boolean): PenyesuaianDokumen[] {
  return (r.transaksi?.penyesuaian ?? []).filter(
    (p) => p.biayaId && p.jumlah > 0 && (!sertakan || p.tanpaNota),
  );
}
