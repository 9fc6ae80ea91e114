// Categories offered for manual cash entries; the first of each list is the default.
import type { JenisKas } from "../booking/kas";

export const KATEGORI_KAS: Record<JenisKas, readonly string[]> = {
  masuk: ["Penjualan kayu", "Modal", "Pelunasan", "Lainnya"],
  keluar: [
    "Pembelian kayu",
    "Upah karyawan",
    "Gaji karyawan",
    "Kasbon karyawan",
    "BBM / solar",
    "Makan",
    "Transport",
    "Perawatan alat",
    "Sewa",
    "Listrik / air",
    "Operasional",
    "Lainnya",
  ],
};
