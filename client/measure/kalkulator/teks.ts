// Texts of the calculator shared by both layouts.
import { formatJumlah } from "../../format/angka";
import { formatDiameter } from "../../format/ukuran";
import { variantLabel, variants, type JenisKayu, type Varian } from "../jenisKayu";

export const JUDUL_KALKULATOR = "Kalkulator kubikasi";
export const CATATAN_DRAFT = "Draft perhitungan hanya bisa disimpan di aplikasi HP.";

/** The variant's name in a change text: only when the species has several variants, after a blank. */
export function akhiranVarian(j: JenisKayu, v: Varian): string {
  const vs = variants(j);
  return vs.length > 1 ? ` ${variantLabel(v, vs)}` : "";
}

/** "D 30 Super: 2 → 3 batang". */
export function teksPerubahan(j: JenisKayu, v: Varian, diameter: number, lama: number, baru: number): string {
  return `D ${formatDiameter(diameter)}${akhiranVarian(j, v)}: ${formatJumlah(lama)} → ${formatJumlah(baru)} batang`;
}

export function teksRentang(j: JenisKayu): string {
  return `Rentang tabel ${formatDiameter(j.dMin ?? 0)}–${formatDiameter(j.dMax ?? 0)} cm, langkah ${formatDiameter(j.langkah ?? 1)} cm (diatur di menu Jenis kayu).`;
}
