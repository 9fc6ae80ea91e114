// The reports' date range: two calendar dates in either order, both days included.
import { tanggalPendek } from "../../format/tanggal";
import type { Rentang } from "../periode";

const TANGGAL = /^(\d{4})-(\d{2})-(\d{2})$/;

function hariLokal(teks: string): Date | undefined {
  const m = TANGGAL.exec(teks);
  if (!m) return undefined;
  const d = new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  return d.getDate() === Number(m[3]) ? d : undefined;
}

function urut(dari: string, sampai: string): [Date, Date] | undefined {
  const a = hariLokal(dari);
  const b = hariLokal(sampai);
  if (!a || !b) return undefined;
  return a <= b ? [a, b] : [b, a];
}

/** [local midnight of the earlier date, local midnight after the later one); open when a date is missing. */
export function rentangLaporan(dari: string, sampai: string): Rentang {
  const r = urut(dari, sampai);
  if (!r) return { awal: -Infinity, akhir: Infinity };
  const [a, b] = r;
  return { awal: a.getTime(), akhir: new Date(b.getFullYear(), b.getMonth(), b.getDate() + 1).getTime() };
}

export function teksPeriodeLaporan(dari: string, sampai: string): string {
  const r = urut(dari, sampai);
  if (!r) return "Semua data";
  const [a, b] = r;
  return a.getTime() === b.getTime() ? tanggalPendek(a) : `${tanggalPendek(a)} – ${tanggalPendek(b)}`;
}
