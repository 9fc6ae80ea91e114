// Which cash entries are costs of the business.
import type { EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import { KATEGORI_GAJI } from "../gaji/bayar";
import { adalahKasbon } from "../gaji/kasbon";
import type { Rentang } from "../periode";
import type { BiayaKategori } from "./laba";
import { angka, dalam, waktu } from "./transaksi";

// Money moved in the balance sheet, not spent: paying for timber (counted through its transaction), paying a
// debt, and advances to suppliers or staff or a buyer's down payment handed back, whose repayments are not
// income either. A cash-close difference and broker commissions are real costs.
const BUKAN_BIAYA = new Set([
  "Pembelian kayu",
  "Bayar utang",
  "Uang muka (DP) supplier",
  "Kasbon karyawan",
  "Pengembalian DP buyer",
]);

/** A cost: money out not linked to a transaction and not a balance-sheet movement. */
export function adalahBiaya(k: Pick<EntriKas, "jenis" | "rekapId" | "kategori">): boolean {
  return k.jenis === "keluar" && !k.rekapId && !BUKAN_BIAYA.has(k.kategori);
}

/**
 * The part of salaries paid in the range that settled an employee advance instead of leaving the cash box:
 * handing out the advance was no cost, so this part of the pay is, under the salary category.
 */
export function gajiDariKasbon(utang: readonly Utang[], rentang: Rentang): BiayaKategori[] {
  let jumlah = 0;
  for (const u of utang) {
    if (!adalahKasbon(u)) continue;
    for (const p of u.pembayaran ?? []) if (p.slipId && dalam(waktu(p), rentang)) jumlah += angka(p.jumlah) ?? 0;
  }
  return jumlah > 0 ? [{ kategori: KATEGORI_GAJI, jumlah }] : [];
}
