// The period filter of the books: half-open local ranges [awal, akhir) around now.
import { keWaktu, tambahHari, tengahMalam } from "../format/tanggal";

export const PERIODE = [
  { kunci: "hari", label: "Hari ini" },
  { kunci: "minggu", label: "7 hari" },
  { kunci: "bulan", label: "Bulan ini" },
  { kunci: "bulanLalu", label: "Bulan lalu" },
  { kunci: "tahun", label: "Tahun ini" },
  { kunci: "semua", label: "Semua" },
] as const;

export type KunciPeriode = (typeof PERIODE)[number]["kunci"];

export interface Rentang {
  awal: number;
  akhir: number;
}

export function labelPeriode(kunci: KunciPeriode): string {
  return PERIODE.find((p) => p.kunci === kunci)!.label;
}

export function rentangPeriode(kunci: KunciPeriode, sekarang: Date): Rentang {
  const hari = tengahMalam(sekarang);
  const besok = tambahHari(hari, 1).getTime();
  const y = sekarang.getFullYear();
  const m = sekarang.getMonth();
  switch (kunci) {
    case "hari":
      return { awal: hari.getTime(), akhir: besok };
    case "minggu":
      return { awal: tambahHari(hari, -6).getTime(), akhir: besok };
    case "bulan":
      return { awal: new Date(y, m, 1).getTime(), akhir: new Date(y, m + 1, 1).getTime() };
    case "bulanLalu":
      return { awal: new Date(y, m - 1, 1).getTime(), akhir: new Date(y, m, 1).getTime() };
    case "tahun":
      return { awal: new Date(y, 0, 1).getTime(), akhir: new Date(y + 1, 0, 1).getTime() };
    case "semua":
      return { awal: -Infinity, akhir: Infinity };
  }
}

/** Whether a record time lies in the range; a time that cannot be read lies only in "Semua". */
export function dalamRentang(tanggal: unknown, r: Rentang): boolean {
  if (r.awal === -Infinity && r.akhir === Infinity) return true;
  const t = keWaktu(typeof tanggal === "string" ? tanggal : undefined).getTime();
  return t >= r.awal && t < r.akhir;
}

export function saringPeriode<T extends { tanggal?: unknown }>(daftar: readonly T[], r: Rentang): T[] {
  return daftar.filter((x) => dalamRentang(x.tanggal, r));
}
