// Role and access keys turned into the rights screens check. The backend enforces the same rules; these
// only decide what is shown.

export type Peran = "pemilik" | "petugas";

/** The user's standing as the rights rules see it; empty when there is no membership. */
export interface Pengguna {
  uid?: string;
  peran?: Peran;
  kepala?: boolean;
  /** Access keys; null or absent means every key but `gaji`. */
  akses?: string[] | null;
}

export const KUNCI_AKSES = [
  { kunci: "dashboard", label: "Dashboard", keterangan: "Ringkasan hasil kerjanya" },
  { kunci: "calculator", label: "Calculator", keterangan: "Menghitung kayu & menyimpan Draft" },
  { kunci: "transaksi", label: "Pembelian & penjualan", keterangan: "Tanpa ini hanya bisa menyimpan Draft" },
  { kunci: "riwayat", label: "Riwayat", keterangan: "Riwayat hitungan / transaksi" },
  { kunci: "kontak", label: "Supplier, buyer, karyawan", keterangan: "Data master kontak" },
  { kunci: "kendaraan", label: "Kendaraan", keterangan: "Data master kendaraan & sopir" },
  { kunci: "stok", label: "Stok", keterangan: "Cek stok cabang" },
  { kunci: "pengeluaran", label: "Pengeluaran", keterangan: "Catat pengeluaran" },
  { kunci: "kas", label: "Kas", keterangan: "Kas masuk & keluar" },
  { kunci: "utang", label: "Utang / piutang", keterangan: "Utang supplier, kasbon, piutang" },
  { kunci: "upah", label: "Upah pekerja", keterangan: "Catat & bayar upah harian / borongan" },
  { kunci: "laporan", label: "Laporan", keterangan: "Laporan cabang" },
] as const;

/** Salaries and employee advances: never part of "all keys", granted only by name. */
export const KUNCI_GAJI = "gaji";

export const PRESET_AKSES = [
  { id: "tally", label: "Tally", akses: ["dashboard", "calculator", "riwayat", "kendaraan"] },
  {
    id: "admin",
    label: "Admin / kasir",
    akses: ["dashboard", "calculator", "transaksi", "riwayat", "kontak", "kendaraan", "stok", "pengeluaran", "kas", "utang", "upah"],
  },
  { id: "semua", label: "Semua menu", akses: null },
] as const;

export type IdPreset = (typeof PRESET_AKSES)[number]["id"] | "khusus";
export const LABEL_KHUSUS = "Akses khusus";

export function boleh(p: Pengguna, kunci: string): boolean {
  if (!p.peran || p.peran === "pemilik" || p.kepala || !p.akses) return true;
  return p.akses.includes(kunci);
}

/** Staff who are not branch heads: they see only their own work unless the company allows more. */
export function stafTerbatas(p: Pengguna): boolean {
  return p.peran === "petugas" && !p.kepala;
}

export function hakGaji(p: Pengguna): boolean {
  return !p.peran || p.peran === "pemilik" || (p.akses ?? []).includes(KUNCI_GAJI);
}

/** The activity log: any member who is not restricted staff. */
export function hakManajer(p: Pengguna): boolean {
  return p.peran !== undefined && !stafTerbatas(p);
}

export function hakNotifikasi(p: Pengguna): boolean {
  return p.peran === "pemilik" || p.kepala === true;
}

/** The preset a key list matches, as sets and leaving `gaji` aside; every key listed counts as all keys. */
export function presetDari(akses: readonly string[] | null | undefined): IdPreset {
  if (!akses) return "semua";
  const set = new Set(akses.filter((k) => k !== KUNCI_GAJI));
  const sama = (daftar: readonly string[]) => daftar.length === set.size && daftar.every((k) => set.has(k));
  for (const p of PRESET_AKSES) if (sama(p.akses ?? KUNCI_AKSES.map((k) => k.kunci))) return p.id;
  return "khusus";
}
