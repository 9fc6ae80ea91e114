// Veneer sheet lines: wet sheets from peeling, dry graded sheets from drying, and the sheets leaving stock or
// corrected. Normalised on every read; a line stored without an id gets one derived from its record and
// position, so it keeps the same id on every read.
import { formatMaks } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { bulat9 } from "../produksi/potongan";

export type Tahap = "basah" | "kering";
export type Grade = "A" | "B" | "C" | "R";

export interface Lembar {
  id: string;
  /** mm. */
  tebal: number;
  /** cm. */
  lebar: number;
  /** cm. */
  panjang: number;
  /** Whole sheets. */
  lembar: number;
  tahap: Tahap;
  /** Dry sheets only. */
  grade?: Grade;
}

export const GRADE: readonly { id: Grade; teks: string; keterangan: string; warna: string }[] = [
  { id: "A", teks: "A", keterangan: "Face", warna: "aksen" },
  { id: "B", teks: "B", keterangan: "Back", warna: "info" },
  { id: "C", teks: "C", keterangan: "Core", warna: "peringatan" },
  { id: "R", teks: "Reject", keterangan: "Afkir", warna: "bahaya" },
];

export const TEBAL_VENEER = [0.3, 0.5, 0.8, 1, 1.5, 1.7, 2, 2.5, 3] as const;
export const UKURAN_LEMBAR = [
  [130, 260],
  [127, 254],
  [100, 200],
  [65, 130],
] as const;

export function infoGrade(g: Grade) {
  return GRADE.find((x) => x.id === g)!;
}

function positif(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n) && n > 0;
}

function bacaGrade(g: unknown): Grade {
  return g === "B" || g === "C" || g === "R" ? g : "A";
}

export function bacaLembar(mentah: unknown, idRekaman: string, bidang: string, urutan: number): Lembar | null {
  if (!mentah || typeof mentah !== "object") return null;
  const r = mentah as Record<string, unknown>;
  const lembar = typeof r.lembar === "number" && Number.isFinite(r.lembar) ? Math.trunc(r.lembar) : 0;
  if (!positif(r.tebal) || !positif(r.lebar) || !positif(r.panjang) || lembar <= 0) return null;
  const tahap: Tahap = r.tahap === "kering" ? "kering" : "basah";
  return {
    id: typeof r.id === "string" && r.id ? r.id : `v-${idRekaman}-${bidang}-${urutan}`,
    tebal: r.tebal,
    lebar: r.lebar,
    panjang: r.panjang,
    lembar,
    tahap,
    ...(tahap === "kering" ? { grade: bacaGrade(r.grade) } : {}),
  };
}

/** The sheet lines of a record's `lembar` or `ambil` field. */
export function bacaDaftarLembar(r: { id: string; lembar?: unknown; ambil?: unknown }, bidang: "lembar" | "ambil"): Lembar[] {
  const mentah = r[bidang];
  if (!Array.isArray(mentah)) return [];
  return mentah.flatMap((x, i) => bacaLembar(x, r.id, bidang, i) ?? []);
}

export function volumeSatuanLembar(l: Pick<Lembar, "tebal" | "lebar" | "panjang">): number {
  return bulat9((l.tebal / 1000) * (l.lebar / 100) * (l.panjang / 100));
}

export function volumeLembar(l: Lembar): number {
  return bulat9(volumeSatuanLembar(l) * l.lembar);
}

export function totalLembar(daftar: readonly Lembar[]): { lembar: number; volume: number } {
  let lembar = 0;
  let volume = 0;
  for (const l of daftar) {
    lembar += l.lembar;
    volume += volumeLembar(l);
  }
  return { lembar, volume };
}

/** "kering|A|1.5x130x260" or "basah||1.5x130x260". */
export function kunciLembar(l: Pick<Lembar, "tahap" | "grade" | "tebal" | "lebar" | "panjang">): string {
  const grade = l.tahap === "kering" ? (l.grade ?? "A") : "";
  return `${l.tahap}|${grade}|${String(l.tebal)}x${String(l.lebar)}x${String(l.panjang)}`;
}

/** "1,5 mm · 130×260". */
export function labelUkuranLembar(l: Pick<Lembar, "tebal" | "lebar" | "panjang">): string {
  return `${formatMaks(l.tebal, 2)} mm · ${formatMaks(l.lebar, 2)}×${formatMaks(l.panjang, 2)}`;
}

/** "Kering A · 1,5 mm · 130×260", "Basah · 1,5 mm · 130×260". */
export function labelLembar(l: Pick<Lembar, "tahap" | "grade" | "tebal" | "lebar" | "panjang">): string {
  const tahap = l.tahap === "kering" ? `Kering ${infoGrade(l.grade ?? "A").teks}` : "Basah";
  return `${tahap} · ${labelUkuranLembar(l)}`;
}

/** Veneer volumes keep at least three decimals: a sheet is a thin slice of a cubic metre. */
export function formatVolumeVeneer(m3: number, desimal: Desimal): string {
  return formatVolume(m3, Math.max(3, desimal) as Desimal);
}
