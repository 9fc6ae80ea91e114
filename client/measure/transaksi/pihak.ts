// The party of a transaction: a purchase's typed supplier resolved against the registered suppliers (or
// booked to "UMUM" with the typed name kept aside), a sale's buyer taken as typed.
import { findSupplier, resolveParty, UMUM } from "../../cloud/master/cariSupplier";
import { activeSuppliers, displayName } from "../../cloud/master/kodeSupplier";
import type { Supplier } from "../../cloud/master/rekamanMaster";
import type { InfoLain } from "./rekap";

export const LABEL_NAMA_PENJUAL = "Nama penjual";

export interface PihakPembelian {
  pihak: string;
  kodePihak: string;
  supplier?: Supplier;
  /** The seller's name typed for an unregistered supplier. */
  namaPenjual?: string;
}

/** The typed supplier resolved the way every purchase form resolves it, with the record it matched. */
export function resolveSupplier(daftar: readonly Supplier[], teks: string): PihakPembelian {
  const p = resolveParty(daftar, teks);
  const hasil: PihakPembelian = { pihak: p.pihak, kodePihak: p.kode };
  if (!p.umum) hasil.supplier = findSupplier(activeSuppliers(daftar), teks);
  if (p.namaLain) hasil.namaPenjual = p.namaLain;
  return hasil;
}

/** The line under the supplier field. */
export function keteranganSupplier(p: PihakPembelian, wajib: boolean): string {
  if (p.supplier) return `✓ ${displayName(p.supplier)}`;
  if (wajib) return "Supplier wajib terdaftar: pilih dari daftar, atau daftarkan dulu di Data master.";
  const nama = p.namaPenjual ? ` (nama penjual: ${p.namaPenjual})` : "";
  return `Disimpan sebagai supplier UMUM${nama}. Daftarkan supplier baru di Data master.`;
}

/** The extra information with the seller's name replaced (or removed when there is none now). */
export function gantiNamaPenjual(info: readonly InfoLain[] | undefined, nama: string | undefined): InfoLain[] {
  const lain = (info ?? []).filter((i) => i.label !== LABEL_NAMA_PENJUAL);
  return nama ? [...lain, { label: LABEL_NAMA_PENJUAL, nilai: nama }] : lain;
}

/** What the supplier field shows for a stored purchase: the supplier, or the typed seller's name. */
export function teksSupplierTersimpan(
  daftar: readonly Supplier[],
  t: { pihak?: string; kodePihak?: string; infoLain?: InfoLain[] } | undefined,
): string {
  if (!t) return "";
  if (t.pihak && t.pihak !== UMUM) {
    const s = daftar.find((x) => x.kode && x.kode === t.kodePihak) ?? daftar.find((x) => x.nama === t.pihak);
    return s ? displayName(s) : t.pihak;
  }
  return t.infoLain?.find((i) => i.label === LABEL_NAMA_PENJUAL)?.nilai ?? "";
}

/** A buyer is matched by name, any case, surrounding blanks ignored. */
export function cariBuyer<T extends Record<string, unknown>>(daftar: readonly T[], nama: string): T | undefined {
  const n = nama.trim().toLowerCase();
  return n ? daftar.find((b) => String(b.nama ?? "").trim().toLowerCase() === n) : undefined;
}

/** A vehicle by plate, any case. */
export function cariKendaraan<T extends Record<string, unknown>>(daftar: readonly T[], plat: string): T | undefined {
  const p = plat.trim().toUpperCase();
  return p ? daftar.find((k) => String(k.noMobil ?? "").trim().toUpperCase() === p) : undefined;
}
