// Salary arithmetic. Every amount is rounded to whole rupiah before it is summed; a non-number counts 0.
import { NAMA_BULAN } from "../../format/tanggal";
import type { AturGaji, ItemGaji, KasbonSlip, SlipGaji } from "./jenis";

export function rupiah(n: unknown): number {
  return typeof n === "number" && Number.isFinite(n) ? Math.round(n) : 0;
}

export function jumlahItem(daftar: readonly Pick<ItemGaji | KasbonSlip, "jumlah">[] | undefined): number {
  return (daftar ?? []).reduce((t, i) => t + rupiah(i.jumlah), 0);
}

export interface TotalSlip {
  pendapatan: number;
  potongan: number;
  kasbon: number;
  bersih: number;
}

export function totalSlip(s: Pick<SlipGaji, "gajiPokok" | "tunjangan" | "tambahan" | "potongan" | "kasbon">): TotalSlip {
  const pendapatan = rupiah(s.gajiPokok) + jumlahItem(s.tunjangan) + jumlahItem(s.tambahan);
  const potongan = jumlahItem(s.potongan);
  const kasbon = jumlahItem(s.kasbon);
  return { pendapatan, potongan, kasbon, bersih: pendapatan - potongan - kasbon };
}

/** What a setup pays per month before advances and extras. */
export function bersihAtur(a: Pick<AturGaji, "gajiPokok" | "tunjangan" | "potongan">): number {
  return rupiah(a.gajiPokok) + jumlahItem(a.tunjangan) - jumlahItem(a.potongan);
}

/** "2026-02" → [2026, 1] (zero-based month). */
export function bacaPeriode(periode: string): [number, number] {
  const m = /^(\d{4})-(\d{2})$/.exec(periode);
  if (!m) return [NaN, NaN];
  return [Number(m[1]), Number(m[2]) - 1];
}

export function periodeDari(d: Date): string {
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}`;
}

export function geserPeriode(periode: string, n: number): string {
  const [th, bl] = bacaPeriode(periode);
  return periodeDari(new Date(th, bl + n, 1));
}

/** "Februari 2026". */
export function namaPeriode(periode: string): string {
  const [th, bl] = bacaPeriode(periode);
  return Number.isNaN(th) ? periode : `${NAMA_BULAN[bl]} ${th}`;
}

/** The payday of a month at 12:00 local time; a payday past the month's end falls on its last day. */
export function tanggalGajianSlip(periode: string, tanggalGajian: unknown): string {
  const [th, bl] = bacaPeriode(periode);
  const hariDalamBulan = new Date(th, bl + 1, 0).getDate();
  const n = typeof tanggalGajian === "number" ? Math.trunc(tanggalGajian) : 0;
  const hari = Math.min(Math.max(1, n || 1), hariDalamBulan);
  return new Date(th, bl, hari, 12).toISOString();
}

/** The slips of one month, by name. */
export function slipBulan(slip: readonly SlipGaji[], periode: string): SlipGaji[] {
  return slip.filter((s) => s.periode === periode).sort((a, b) => a.nama.localeCompare(b.nama, "id"));
}

export interface TotalBulan {
  jumlah: number;
  pendapatan: number;
  potongan: number;
  kasbon: number;
  bersih: number;
  dibayar: number;
  belum: number;
}

export function totalBulan(slip: readonly SlipGaji[]): TotalBulan {
  const t: TotalBulan = { jumlah: slip.length, pendapatan: 0, potongan: 0, kasbon: 0, bersih: 0, dibayar: 0, belum: 0 };
  for (const s of slip) {
    const x = totalSlip(s);
    t.pendapatan += x.pendapatan;
    t.potongan += x.potongan;
    t.kasbon += x.kasbon;
    t.bersih += x.bersih;
    if (s.dibayar) t.dibayar += x.bersih;
    else t.belum += x.bersih;
  }
  return t;
}

/** A picked day ("2026-02-28") at the current time of day, as a record time. */
export function padaHari(tanggal: string, kini: Date): string {
  const [th, bl, hr] = tanggal.split("-").map(Number);
  return new Date(th!, bl! - 1, hr!, kini.getHours(), kini.getMinutes(), kini.getSeconds()).toISOString();
}
