// The explanation under a sale's "Hasil penjualan" choice: the mill's result in force, or how to record it.
import { formatMaks, formatJumlah } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { daftarHasil } from "../riwayat/hasilPabrik";
import type { Rekap } from "./rekap";

export function keteranganHasilPabrik(r: Rekap): string {
  const h = daftarHasil(r).at(-1);
  if (!h) {
    return "Nilai di atas sementara (harga yang ditetapkan sebagai acuan). Setelah hasil checker pabrik keluar, buka Riwayat → Hasil pabrik untuk mencatat total batang, volume, dan nominal sebenarnya.";
  }
  return `Sudah ada hasil pabrik (${formatJumlah(h.batang)} btg, ${formatMaks(h.volume, 4)} m³, ${formatRupiah(h.nilai)}); total memakai nominal itu. Ubah lewat Riwayat → Hasil pabrik.`;
}
