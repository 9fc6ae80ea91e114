// Down payments a transaction may deduct: advances paid to the supplier (purchases) or received from the
// buyer (sales), of the same party.
import { AWALAN_POTONG_PANJAR, samaPihak, sisa, type Utang } from "../../books/booking/utang";
import type { JenisTransaksi } from "./rekap";

export interface UangMukaTersedia {
  utang: Utang;
  /** Remaining balance plus what this transaction already deducted from it. */
  tersedia: number;
}

function milikJenis(u: Utang, jenis: JenisTransaksi): boolean {
  return jenis === "pembelian" ? u.arah === "piutang" && u.panjar === true : u.arah === "utang" && u.dpBuyer === true;
}

/**
 * Every advance of the party with its availability, also those with nothing left (a row already deducting
 * one is checked against it). A purchase only deducts a registered supplier's.
 */
export function downPaymentsOf(
  utang: readonly Utang[],
  pihak: { nama: string; terdaftar: boolean },
  jenis: JenisTransaksi,
  rekapId: string,
): UangMukaTersedia[] {
  if (jenis === "pembelian" && !pihak.terdaftar) return [];
  return utang
    .filter((u) => !u.dihapus && milikJenis(u, jenis) && samaPihak(u.pihak, pihak.nama))
    .map((u) => {
      const sudah = (u.pembayaran ?? [])
        .filter((p) => p.id === AWALAN_POTONG_PANJAR + rekapId)
        .reduce((t, p) => t + p.jumlah, 0);
      return { utang: u, tersedia: sisa(u) + sudah };
    });
}

/** The amount "Potong" puts on a new deduction row. */
export function jumlahPotongDp(tersedia: number, nilaiAkhir: number): number {
  return Math.max(0, Math.min(tersedia, Math.floor(nilaiAkhir)));
}
