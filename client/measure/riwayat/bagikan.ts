// Sharing a transaction on WhatsApp: to the party's own number when master data has a usable one.
import { teleponPihak } from "../../books/utang/whatsapp";
import type { Rekap } from "../transaksi/rekap";

export type Kontak = { nama?: unknown; telepon?: unknown; dihapus?: unknown };

/** Buyers are searched first for a sale, suppliers first otherwise. */
export function teleponTransaksi(r: Rekap, master: { buyer: readonly Kontak[]; supplier: readonly Kontak[] }): string | undefined {
  const pihak = r.transaksi?.pihak ?? "";
  if (!pihak.trim()) return undefined;
  const daftar = { supplier: master.supplier, buyer: master.buyer, karyawan: [] };
  const urutan = r.status === "penjualan" ? (["buyer", "supplier"] as const) : (["supplier", "buyer"] as const);
  for (const tipePihak of urutan) {
    const no = teleponPihak({ pihak, tipePihak }, daftar);
    if (no) return no;
  }
  return undefined;
}

export function labelBagikan(r: Rekap, telepon: string | undefined): string {
  return telepon ? `WA ${r.transaksi?.pihak?.trim()}` : "WhatsApp";
}

export function masterKontak(master: Record<string, Kontak[]>): { buyer: Kontak[]; supplier: Kontak[] } {
  return { buyer: master.buyer ?? [], supplier: master.supplier ?? [] };
}
