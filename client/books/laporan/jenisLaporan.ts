// The seven printable reports: key, label on the page and printed title.
export const JENIS_LAPORAN = [
  { kunci: "ringkasan", label: "Ringkasan", judul: "LAPORAN RINGKASAN USAHA" },
  { kunci: "laba", label: "Laba & Mitra", judul: "LAPORAN LABA RUGI & MITRA" },
  { kunci: "penjualan", label: "Penjualan", judul: "LAPORAN PENJUALAN" },
  { kunci: "pembelian", label: "Pembelian", judul: "LAPORAN PEMBELIAN" },
  { kunci: "kas", label: "Kas", judul: "LAPORAN KAS" },
  { kunci: "utang", label: "Utang & Piutang", judul: "LAPORAN UTANG & PIUTANG" },
  { kunci: "jenis", label: "Per Jenis Kayu", judul: "LAPORAN PER JENIS KAYU" },
] as const;

export type KunciLaporan = (typeof JENIS_LAPORAN)[number]["kunci"];

export function infoLaporan(kunci: KunciLaporan) {
  return JENIS_LAPORAN.find((j) => j.kunci === kunci)!;
}
