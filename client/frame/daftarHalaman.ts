// Every page of the main frame, in menu order: its id, the narrow header's title, the menu label, the
// group heading it opens, its hub on the narrow layout, its icon and its rule. A page that is built adds its
// component in halamanTerpasang.tsx; the others open as a placeholder.
import type { Aturan } from "./hak";

export type IdHalaman =
  | "dashboard"
  | "kalkulator"
  | "balok"
  | "riwayat"
  | "foto"
  | "harga"
  | "kas"
  | "utang"
  | "upah"
  | "gaji"
  | "laporan"
  | "muatan"
  | "makelar"
  | "armada"
  | "produksi"
  | "veneer"
  | "stok"
  | "master"
  | "jenis"
  | "tim"
  | "notifikasi"
  | "jejak"
  | "pengaturan"
  | "admin";

export type IdHub = "catat" | "menu";
export type IdTampilan = IdHalaman | IdHub;

export interface Halaman {
  id: IdHalaman;
  judul: string;
  label: string;
  /** The heading shown before the first visible page of the group this page opens. */
  grup?: string;
  induk?: IdHub;
  ikon: string;
  aturan: Aturan;
}

export const DAFTAR_HALAMAN: readonly Halaman[] = [
  { id: "dashboard", judul: "Dashboard", label: "Dashboard", grup: "Transaksi", ikon: "📊", aturan: { kunci: ["dashboard"] } },
  { id: "kalkulator", judul: "Kalkulator", label: "Kalkulator", ikon: "🧮", aturan: { kunci: ["calculator"] } },
  { id: "balok", judul: "Kalkulator Balok", label: "Kalkulator balok", ikon: "📐", aturan: { kunci: ["calculator"] } },
  { id: "riwayat", judul: "Riwayat", label: "Riwayat", induk: "catat", ikon: "🗂", aturan: { kunci: ["riwayat"] } },
  { id: "foto", judul: "Foto Laporan", label: "Foto laporan", induk: "catat", ikon: "📷", aturan: {} },
  { id: "harga", judul: "Generator Harga", label: "Generator harga", ikon: "🏷", aturan: { kunci: ["transaksi"] } },
  { id: "kas", judul: "Kas", label: "Kas", grup: "Keuangan", induk: "catat", ikon: "💰", aturan: { kunci: ["kas"] } },
  { id: "utang", judul: "Utang / Piutang", label: "Utang / piutang", induk: "catat", ikon: "📒", aturan: { kunci: ["utang"] } },
  { id: "upah", judul: "Upah Pekerja", label: "Upah pekerja", induk: "catat", ikon: "👷", aturan: { kunci: ["upah"], modul: "upah" } },
  { id: "gaji", judul: "Gaji & Kasbon", label: "Gaji & kasbon", induk: "catat", ikon: "💼", aturan: { hak: "gaji" } },
  { id: "laporan", judul: "Laporan", label: "Laporan", ikon: "📈", aturan: { kunci: ["laporan"] } },
  { id: "muatan", judul: "Laba per Muatan", label: "Laba per muatan", grup: "Operasional", ikon: "🚛", aturan: { kunci: ["laporan"], modul: "labaMuatan" } },
  { id: "makelar", judul: "Komisi Makelar", label: "Komisi makelar", ikon: "🤝", aturan: { kunci: ["kas"], modul: "makelar" } },
  { id: "armada", judul: "Armada", label: "Armada", ikon: "🚚", aturan: { kunci: ["kas"], modul: "armada" } },
  { id: "produksi", judul: "Produksi Sawmill", label: "Produksi sawmill", ikon: "🪚", aturan: { kunci: ["stok"], modul: "sawmill" } },
  { id: "veneer", judul: "Produksi Veneer", label: "Produksi veneer", ikon: "🧻", aturan: { kunci: ["stok"], modul: "veneer" } },
  { id: "stok", judul: "Stok", label: "Stok", grup: "Data", induk: "catat", ikon: "🪵", aturan: { kunci: ["stok"] } },
  { id: "master", judul: "Data Master", label: "Data master", induk: "catat", ikon: "📇", aturan: { kunci: ["kontak", "kendaraan"] } },
  { id: "jenis", judul: "Jenis Kayu", label: "Jenis kayu", induk: "menu", ikon: "🌳", aturan: { kunci: ["calculator"] } },
  { id: "tim", judul: "Tim & Cabang", label: "Tim & cabang", grup: "Usaha", induk: "menu", ikon: "👥", aturan: {} },
  { id: "notifikasi", judul: "Notifikasi", label: "Notifikasi", induk: "menu", ikon: "🔔", aturan: { hak: "notifikasi" } },
  { id: "jejak", judul: "Riwayat Aktivitas", label: "Riwayat aktivitas", induk: "menu", ikon: "🕘", aturan: { hak: "manajer" } },
  { id: "pengaturan", judul: "Pengaturan", label: "Pengaturan", induk: "menu", ikon: "⚙", aturan: {} },
  { id: "admin", judul: "Admin Platform", label: "Admin platform", grup: "Platform", induk: "menu", ikon: "🛡", aturan: { hak: "admin" } },
];

export const JUDUL_HUB: Record<IdHub, string> = { catat: "Catat", menu: "Pengaturan" };

export function cariHalaman(id: string): Halaman | undefined {
  return DAFTAR_HALAMAN.find((h) => h.id === id);
}

export function judulTampilan(id: IdTampilan): string {
  return id === "catat" || id === "menu" ? JUDUL_HUB[id] : cariHalaman(id)!.judul;
}
