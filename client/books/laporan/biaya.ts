// Which cash entries are costs of the business.
import type { EntriKas } from "../booking/kas";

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
