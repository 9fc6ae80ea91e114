// Debts and receivables with their payments inside, and the figures every screen derives from them.

export type Arah = "utang" | "piutang";
export type TipePihak = "supplier" | "buyer" | "karyawan" | "lainnya";

export interface Pembayaran {
  id: string;
  tanggal: string;
  jumlah: number;
  catatan: string;
  slipId?: string;
}

export interface Utang {
  id: string;
  arah: Arah;
  tipePihak: TipePihak;
  pihak: string;
  jumlah: number;
  tanggal: string;
  jatuhTempo?: string;
  catatan: string;
  rekapId?: string;
  pembayaran: Pembayaran[];
  tambahan?: { id: string; tanggal: string; jumlah: number; catatan: string }[];
  panjar?: true;
  dpBuyer?: true;
  cabangId?: string;
  dibuatOleh?: string;
  dihapus?: string | null;
  [lain: string]: unknown;
}

export const CATATAN_DP_AWAL = "Pembayaran awal (DP)";
/** Payments an advance gets from the transactions that deduct it: "panjar-<transaction id>". */
export const AWALAN_POTONG_PANJAR = "panjar-";

export function dibayar(u: Pick<Utang, "pembayaran">): number {
  return (u.pembayaran ?? []).reduce((t, p) => t + (Number.isFinite(p.jumlah) ? p.jumlah : 0), 0);
}

/** What remains owed; never below 0, even when payments add up to more than the amount. */
export function sisa(u: Pick<Utang, "jumlah" | "pembayaran">): number {
  return Math.max(0, u.jumlah - dibayar(u));
}

/** An advance paid to a supplier, or a down payment received from a buyer. */
export function uangMuka(u: Pick<Utang, "panjar" | "dpBuyer">): boolean {
  return u.panjar === true || u.dpBuyer === true;
}

export function samaPihak(a: string | undefined, b: string | undefined): boolean {
  const x = (a ?? "").trim().toLowerCase();
  return x !== "" && x === (b ?? "").trim().toLowerCase();
}

export function utangBaru(isi: {
  id: string;
  arah: Arah;
  tipePihak: TipePihak;
  pihak: string;
  jumlah: number;
  tanggal: string;
  jatuhTempo?: string;
  catatan: string;
  rekapId?: string;
  pembayaranAwal?: { id: string; jumlah: number };
  stempel: { cabangId?: string; dibuatOleh?: string };
}): Utang {
  const u: Utang = {
    ...isi.stempel,
    id: isi.id,
    arah: isi.arah,
    tipePihak: isi.tipePihak,
    pihak: isi.pihak.trim(),
    jumlah: Math.round(isi.jumlah),
    tanggal: isi.tanggal,
    catatan: isi.catatan,
    pembayaran: [],
  };
  if (isi.jatuhTempo) u.jatuhTempo = isi.jatuhTempo;
  if (isi.rekapId) u.rekapId = isi.rekapId;
  const awal = isi.pembayaranAwal;
  if (awal && awal.jumlah > 0) {
    u.pembayaran = [{ id: awal.id, tanggal: isi.tanggal, jumlah: awal.jumlah, catatan: CATATAN_DP_AWAL }];
  }
  return u;
}
