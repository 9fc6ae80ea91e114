// Salary records of the `gaji` table: a monthly setup per employee (`atur`) and one slip per month (`slip`).

export interface ItemGaji {
  id: string;
  nama: string;
  jumlah: number;
}

export interface KasbonSlip {
  /** The advance (an employee receivable) this row deducts from. */
  utangId: string;
  jumlah: number;
  keterangan: string;
}

interface Rekaman {
  id: string;
  tanggal: string;
  cabangId?: string;
  dibuatOleh?: string;
  diubah?: string;
  [lain: string]: unknown;
}

export interface AturGaji extends Rekaman {
  jenis: "atur";
  nama: string;
  karyawanId?: string;
  jabatan: string;
  gajiPokok: number;
  tunjangan: ItemGaji[];
  potongan: ItemGaji[];
  tanggalGajian: number;
  aktif: boolean;
  catatan: string;
}

export interface SlipGaji extends Rekaman {
  jenis: "slip";
  /** The month paid for, "2026-02". */
  periode: string;
  aturId: string;
  nama: string;
  jabatan: string;
  gajiPokok: number;
  tunjangan: ItemGaji[];
  potongan: ItemGaji[];
  tambahan: ItemGaji[];
  kasbon: KasbonSlip[];
  catatan: string;
  dibayar?: { tanggal: string; kasId?: string };
}

export type RekamanGaji = AturGaji | SlipGaji;

export const MAKS_ITEM = 12;
export const TANGGAL_GAJIAN_AWAL = 28;

export const SARAN_TUNJANGAN = ["Uang makan", "Uang transport", "Tunjangan jabatan", "Tunjangan keluarga", "Uang kehadiran"];
export const SARAN_TAMBAHAN = ["Lembur", "Bonus", "Insentif", "THR", "Uang lelah"];
export const SARAN_POTONGAN = ["Iuran BPJS Kesehatan", "Iuran BPJS Ketenagakerjaan", "PPh 21", "Tidak masuk kerja", "Terlambat"];

export function pisahGaji(daftar: readonly Record<string, unknown>[]): { atur: AturGaji[]; slip: SlipGaji[] } {
  return {
    atur: daftar.filter((r) => r.jenis === "atur") as AturGaji[],
    slip: daftar.filter((r) => r.jenis === "slip") as SlipGaji[],
  };
}
