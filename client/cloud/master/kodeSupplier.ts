// Supplier codes ("SUP-0001") and the names purchase forms show for suppliers.
import type { Supplier } from "./rekamanMaster";

const KODE_BERNOMOR = /^SUP-(\d+)$/i;

/** The number of a generated-style code, or 0 for any other code. */
export function codeNumber(kode: string | undefined): number {
  const m = KODE_BERNOMOR.exec(kode ?? "");
  return m ? Number(m[1]) : 0;
}

function kodeKe(n: number): string {
  return `SUP-${String(n).padStart(4, "0")}`;
}

function nomorTertinggi(suppliers: readonly Pick<Supplier, "kode">[]): number {
  return suppliers.reduce((maks, s) => Math.max(maks, codeNumber(s.kode)), 0);
}

export function nextCode(suppliers: readonly Pick<Supplier, "kode">[]): string {
  return kodeKe(nomorTertinggi(suppliers) + 1);
}

/** "<kode> · <nama>", or the name alone when the supplier has no code. */
export function displayName(s: Pick<Supplier, "kode" | "nama">): string {
  return s.kode ? `${s.kode} · ${s.nama}` : s.nama;
}

/** The suppliers purchase forms offer: not inactive, by code number, then by lower-cased name. */
export function activeSuppliers<T extends Supplier>(suppliers: readonly T[]): T[] {
  return suppliers
    .filter((s) => !s.nonaktif)
    .sort((a, b) => {
      const selisih = codeNumber(a.kode) - codeNumber(b.kode);
      if (selisih !== 0) return selisih;
      const [x, y] = [a.nama.toLowerCase(), b.nama.toLowerCase()];
      return x < y ? -1 : x > y ? 1 : 0;
    });
}

/**
 * The codes to give every supplier without one: ordered by lower-cased name, then id, numbered on from the
 * highest existing number. With the codes the backend holds (id → code, empty for none), only suppliers that
 * are codeless there too are numbered, and its codes count towards the highest. Gives the suppliers to save.
 */
export function autoCodes<T extends Supplier>(suppliers: readonly T[], diBackend?: ReadonlyMap<string, string>): T[] {
  let n = Math.max(nomorTertinggi(suppliers), nomorTertinggi([...(diBackend?.values() ?? [])].map((kode) => ({ kode }))));
  return suppliers
    .filter((s) => !s.kode && (!diBackend || diBackend.get(s.id) === ""))
    .sort((a, b) => {
      const [x, y] = [a.nama.toLowerCase(), b.nama.toLowerCase()];
      if (x !== y) return x < y ? -1 : 1;
      return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
    })
    .map((s) => ({ ...s, kode: kodeKe(++n) }));
}

/** What the device knows about how current its copy of the suppliers is. */
export interface KeadaanSinkron {
  /** The browser reports a connection. */
  online: boolean;
  /** The connection monitor is red. */
  merah: boolean;
  /** Changes of this device still wait in the outbound queue. */
  menunggu: number;
  /** A snapshot of the company is held and no load failed. */
  dimuat: boolean;
}

/**
 * Numbers are taken from the highest code this device can see, so two devices that number while offline (or
 * with changes still queued) would hand out the same code to different suppliers, and nothing on the backend
 * stops it. Codes are therefore numbered only while the copy matches the backend; otherwise a supplier is
 * saved without one and numbered at the next visit that is in sync.
 */
export function mayAssignCodes(k: KeadaanSinkron): boolean {
  return k.online && !k.merah && k.menunggu === 0 && k.dimuat;
}
