// What the frame asks about the user before it shows a page: the access keys, the few rights that are not
// keys, and which optional book modules the business uses.

export type KunciAkses =
  | "dashboard"
  | "calculator"
  | "transaksi"
  | "riwayat"
  | "kontak"
  | "kendaraan"
  | "stok"
  | "pengeluaran"
  | "kas"
  | "utang"
  | "upah"
  | "laporan";

export type Modul = "upah" | "labaMuatan" | "panjar" | "makelar" | "armada" | "sawmill" | "veneer";

export type HakKhusus = "gaji" | "manajer" | "notifikasi" | "admin";

export interface Hak {
  boleh(kunci: KunciAkses): boolean;
  khusus: Record<HakKhusus, boolean>;
  modul(m: Modul): boolean;
}

/** A page's rule: any one of the keys (none: everyone), a right beyond the keys, and its module. */
export interface Aturan {
  kunci?: readonly KunciAkses[];
  hak?: HakKhusus;
  modul?: Modul;
}

export function memenuhi(aturan: Aturan, hak: Hak): boolean {
  if (aturan.kunci && !aturan.kunci.some((k) => hak.boleh(k))) return false;
  if (aturan.hak && !hak.khusus[aturan.hak]) return false;
  return !aturan.modul || hak.modul(aturan.modul);
}
