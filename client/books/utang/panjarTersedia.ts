// Advances a purchase or sale form may deduct: what remains, plus what this transaction already deducted.
import { AWALAN_POTONG_PANJAR, samaPihak, sisa, type Utang } from "../booking/utang";

export function panjarTersedia(
  daftar: readonly Utang[],
  pihak: string,
  rekapId: string,
  jenis: "pembelian" | "penjualan",
): { utang: Utang; tersedia: number }[] {
  const idBayar = AWALAN_POTONG_PANJAR + rekapId;
  const hasil: { utang: Utang; tersedia: number }[] = [];
  for (const u of daftar) {
    const cocok = jenis === "pembelian" ? u.panjar === true && u.arah === "piutang" : u.dpBuyer === true && u.arah === "utang";
    if (!cocok || u.dihapus || !samaPihak(u.pihak, pihak)) continue;
    const sudah = (u.pembayaran ?? []).filter((p) => p.id === idBayar).reduce((t, p) => t + p.jumlah, 0);
    const tersedia = sisa(u) + sudah;
    if (tersedia > 0) hasil.push({ utang: u, tersedia });
  }
  return hasil;
}
