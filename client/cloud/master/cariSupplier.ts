// Supplier lookup for purchase and tally forms: what the user typed in the party field, resolved to a
// registered supplier or to the placeholder party "UMUM".
import { activeSuppliers, displayName } from "./kodeSupplier";
import type { Supplier } from "./rekamanMaster";

export const UMUM = "UMUM";

/** The first supplier whose display name, else whose code, else whose name equals the text (any case). */
export function findSupplier<T extends Supplier>(suppliers: readonly T[], teks: string): T | undefined {
  const t = teks.trim().toLowerCase();
  if (!t) return undefined;
  return (
    suppliers.find((s) => displayName(s).toLowerCase() === t) ??
    suppliers.find((s) => (s.kode ?? "").toLowerCase() === t) ??
    suppliers.find((s) => s.nama.toLowerCase() === t)
  );
}

export interface PihakPembelian {
  pihak: string;
  kode: string;
  umum: boolean;
  /** The name typed for an unregistered seller. */
  namaLain?: string;
}

/** The party a purchase is booked to: an active supplier, or "UMUM" keeping the typed name aside. */
export function resolveParty(suppliers: readonly Supplier[], teks: string): PihakPembelian {
  const s = findSupplier(activeSuppliers(suppliers), teks);
  if (s) return { pihak: s.nama, kode: s.kode ?? "", umum: false };
  const pihak: PihakPembelian = { pihak: UMUM, kode: UMUM, umum: true };
  const nama = teks.trim();
  if (nama && nama.toLowerCase() !== "umum") pihak.namaLain = nama;
  return pihak;
}

/** How a stored party text is shown: empty for none or "UMUM", the supplier's display name when found. */
export function partyLabel(suppliers: readonly Supplier[], teks: string): string {
  if (!teks || teks === UMUM) return "";
  const s = findSupplier(suppliers, teks);
  return s ? displayName(s) : teks.trim();
}
