// Queue number of a purchase: its place among the company's purchases of the same local calendar day, by
// tally time, so a purchase entered late but dated early moves ahead of the others.
import type { RekapDokumen } from "./rekapDokumen";

function hariLokal(d: Date): string {
  return `${d.getFullYear()}-${d.getMonth()}-${d.getDate()}`;
}

export function nomorAntrian(r: RekapDokumen, semua: readonly RekapDokumen[]): number {
  const t = new Date(r.tanggal ?? "");
  if (Number.isNaN(t.getTime())) return 1;
  const hari = hariLokal(t);
  let sebelum = 0;
  for (const lain of semua) {
    if (lain.id === r.id || lain.status !== "pembelian" || lain.dihapus) continue;
    const u = new Date(lain.tanggal ?? "");
    if (Number.isNaN(u.getTime()) || hariLokal(u) !== hari) continue;
    if (u.getTime() < t.getTime() || (u.getTime() === t.getTime() && lain.id < r.id)) sebelum++;
  }
  return sebelum + 1;
}

export function teksAntrian(n: number): string {
  return String(n).padStart(3, "0");
}
