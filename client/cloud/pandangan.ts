// What screens see of the snapshot: branch-scoped lists, and for restricted staff only their own
// transactions. Species and master data are shared by every branch and never filtered.
import type { Semua } from "./snapshot";
import type { Rekaman } from "./tabel";

export interface Akses {
  /** The user's id. */
  uid?: string;
  peran?: "pemilik" | "petugas";
  kepala?: boolean;
  /** Access keys; absent means every key. */
  akses?: string[] | null;
  /** The active branch; empty means all branches. */
  cabangAktif?: string;
  /** The company's first (main) branch. */
  cabangUtama?: string;
}

export interface Pandangan {
  semua: Semua;
  data: Semua;
  koreksiStok: Rekaman[];
}

function saringCabang(daftar: Rekaman[], a: Akses): Rekaman[] {
  if (!a.cabangAktif) return daftar;
  return daftar.filter((r) => (r.cabangId ?? a.cabangUtama) === a.cabangAktif);
}

function terbatas(a: Akses): boolean {
  return a.peran === "petugas" && !a.kepala && Array.isArray(a.akses) && !a.akses.includes("transaksi");
}

export function bangunPandangan(semuaMentah: Semua, a: Akses): Pandangan {
  const koreksi = semuaMentah.riwayat.filter((r) => r.status === "koreksi");
  const semua = { ...semuaMentah, riwayat: semuaMentah.riwayat.filter((r) => r.status !== "koreksi") };
  let riwayat = saringCabang(semua.riwayat, a);
  if (terbatas(a)) riwayat = riwayat.filter((r) => !r.dibuatOleh || r.dibuatOleh === a.uid);
  return {
    semua,
    koreksiStok: saringCabang(koreksi, a),
    data: {
      ...semua,
      riwayat,
      kas: saringCabang(semua.kas, a),
      utang: saringCabang(semua.utang, a),
      upah: saringCabang(semua.upah, a),
      produksi: saringCabang(semua.produksi, a),
      gaji: saringCabang(semua.gaji, a),
    },
  };
}

/** The stamp every new branch-table record spreads into itself. */
export function penandaBaru(a: Akses, cabangId?: string): { cabangId?: string; dibuatOleh?: string } {
  const stempel: { cabangId?: string; dibuatOleh?: string } = {};
  const cabang = cabangId || a.cabangAktif || a.cabangUtama;
  if (cabang) stempel.cabangId = cabang;
  if (a.uid) stempel.dibuatOleh = a.uid;
  return stempel;
}
