// The party of a transaction: a purchase's typed supplier resolved against the registered suppliers (or
// booked to "UMUM" with the typed name kept aside), a sale's buyer taken as typed.
import type { HargaKhusus } from "../hargaKhusus";
import type { PphSupplier } from "./pph";
import type { InfoLain } from "./rekap";

export const UMUM = "UMUM";
export const LABEL_NAMA_PENJUAL = "Nama penjual";

export interface SupplierTerdaftar extends PphSupplier {
  id: string;
  nama: string;
  kode?: string;
  nonaktif?: boolean;
  hargaKhusus?: boolean;
  harga?: HargaKhusus[];
  dihapus?: unknown;
}

export interface BuyerTerdaftar {
  id: string;
  nama: string;
  harga?: HargaKhusus[];
  penyesuaian?: { id: string; label: string; jumlah: number; jenis: "potongan" | "tambahan"; perM3?: boolean }[];
}

function nomorKode(kode: string | undefined): number {
  const m = /(\d+)\s*$/.exec(kode ?? "");
  return m ? Number(m[1]) : Number.POSITIVE_INFINITY;
}

const urutNama = new Intl.Collator("id");

/** Active suppliers by code number, then name. */
export function supplierAktif<T extends SupplierTerdaftar>(daftar: readonly T[]): T[] {
  return daftar
    .filter((s) => !s.dihapus && !s.nonaktif)
    .sort((a, b) => nomorKode(a.kode) - nomorKode(b.kode) || urutNama.compare(a.nama, b.nama));
}

export function namaTampil(s: Pick<SupplierTerdaftar, "kode" | "nama">): string {
  return s.kode ? `${s.kode} · ${s.nama}` : s.nama;
}

export interface PihakPembelian<T> {
  pihak: string;
  kodePihak: string;
  supplier?: T;
  /** The seller's name typed for an unregistered supplier. */
  namaPenjual?: string;
}

/** "<code> · <name>" first, then the code, then the name; any case, surrounding blanks ignored. */
export function resolveSupplier<T extends SupplierTerdaftar>(daftar: readonly T[], teks: string): PihakPembelian<T> {
  const t = teks.trim().toLowerCase();
  const aktif = supplierAktif(daftar);
  const s = !t
    ? undefined
    : (aktif.find((x) => namaTampil(x).toLowerCase() === t) ??
      aktif.find((x) => (x.kode ?? "").toLowerCase() === t) ??
      aktif.find((x) => x.nama.trim().toLowerCase() === t));
  if (s) return { pihak: s.nama, kodePihak: s.kode ?? "", supplier: s };
  const hasil: PihakPembelian<T> = { pihak: UMUM, kodePihak: UMUM };
  const nama = teks.trim();
  if (nama && nama.toLowerCase() !== "umum") hasil.namaPenjual = nama;
  return hasil;
}

/** The line under the supplier field. */
export function keteranganSupplier(p: PihakPembelian<SupplierTerdaftar>, wajib: boolean): string {
  if (p.supplier) return `✓ ${namaTampil(p.supplier)}`;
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
  daftar: readonly SupplierTerdaftar[],
  t: { pihak?: string; kodePihak?: string; infoLain?: InfoLain[] } | undefined,
): string {
  if (!t) return "";
  if (t.pihak && t.pihak !== UMUM) {
    const s = daftar.find((x) => x.kode && x.kode === t.kodePihak) ?? daftar.find((x) => x.nama === t.pihak);
    return s ? namaTampil(s) : t.pihak;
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
