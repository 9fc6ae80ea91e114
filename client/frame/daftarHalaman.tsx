// The pages of the main frame: the narrow header's title, the hub a page belongs to on the narrow layout,
// its icon (plain symbols that common system fonts carry, so no emoji font is needed) and, once it is
// built, its component; a page without one opens as a placeholder and its hub card stays out. Menu labels,
// groups and access rules are the menu catalogue's (cloud/organisasi/menu.ts).
import type { ComponentType } from "react";
import { HalamanArmadaAplikasi } from "../books/armada/HalamanArmadaAplikasi";
import { HalamanGajiAplikasi } from "../books/gaji/HalamanGajiAplikasi";
import { HalamanKasAplikasi } from "../books/kas/HalamanKasAplikasi";
import { HalamanDashboardAplikasi } from "../books/laporan/HalamanDashboardAplikasi";
import { HalamanLaporanAplikasi } from "../books/laporan/HalamanLaporanAplikasi";
import { HalamanMakelarAplikasi } from "../books/makelar/HalamanMakelarAplikasi";
import { HalamanMuatanAplikasi } from "../books/muatan/HalamanMuatanAplikasi";
import { HalamanProduksiAplikasi } from "../books/produksi/HalamanProduksiAplikasi";
import { HalamanStokAplikasi } from "../books/stok/HalamanStokAplikasi";
import { HalamanUpahAplikasi } from "../books/upah/HalamanUpahAplikasi";
import { HalamanUtangAplikasi } from "../books/utang/HalamanUtangAplikasi";
import { HalamanVeneerAplikasi } from "../books/veneer/HalamanVeneerAplikasi";
import { KonsolAdmin } from "../cloud/admin/KonsolAdmin";
import { HalamanJejak } from "../cloud/jejak/HalamanJejak";
import { HalamanDataMaster } from "../cloud/master/HalamanDataMaster";
import { HalamanNotifikasi } from "../cloud/notifikasi/HalamanNotifikasi";
import { HalamanTim } from "../cloud/tim/HalamanTim";
import { HalamanBalok } from "../measure/balok/HalamanBalok";
import { HalamanHarga } from "../measure/harga/HalamanHarga";
import { HalamanRiwayat } from "../measure/riwayat/HalamanRiwayat";
import { HalamanFotoLaporan } from "../photos/laporan/HalamanFotoLaporan";
import { HalamanJenisKayu } from "./halaman/HalamanJenisKayu";
import { HalamanKalkulatorCloud } from "./halaman/HalamanKalkulatorCloud";
import { HalamanPengaturan } from "./halaman/HalamanPengaturan";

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
  judul: string;
  induk?: IdHub;
  ikon: string;
  Komponen?: ComponentType;
}

export const HALAMAN: Record<IdTampilan, Halaman> = {
  dashboard: { judul: "Dashboard", ikon: "◫", Komponen: HalamanDashboardAplikasi },
  kalkulator: { judul: "Kalkulator", ikon: "∑", Komponen: HalamanKalkulatorCloud },
  balok: { judul: "Kalkulator Balok", ikon: "▭", Komponen: HalamanBalok },
  riwayat: { judul: "Riwayat", induk: "catat", ikon: "☰", Komponen: HalamanRiwayat },
  foto: { judul: "Foto Laporan", induk: "catat", ikon: "◉", Komponen: HalamanFotoLaporan },
  harga: { judul: "Generator Harga", ikon: "%", Komponen: HalamanHarga },
  kas: { judul: "Kas", induk: "catat", ikon: "¤", Komponen: HalamanKasAplikasi },
  utang: { judul: "Utang / Piutang", induk: "catat", ikon: "⇄", Komponen: HalamanUtangAplikasi },
  upah: { judul: "Upah Pekerja", induk: "catat", ikon: "⚒", Komponen: HalamanUpahAplikasi },
  gaji: { judul: "Gaji & Kasbon", induk: "catat", ikon: "✉", Komponen: HalamanGajiAplikasi },
  laporan: { judul: "Laporan", ikon: "▤", Komponen: HalamanLaporanAplikasi },
  muatan: { judul: "Laba per Muatan", ikon: "⇶", Komponen: HalamanMuatanAplikasi },
  makelar: { judul: "Komisi Makelar", ikon: "⚖", Komponen: HalamanMakelarAplikasi },
  armada: { judul: "Armada", ikon: "▷", Komponen: HalamanArmadaAplikasi },
  produksi: { judul: "Produksi Sawmill", ikon: "⊞", Komponen: HalamanProduksiAplikasi },
  veneer: { judul: "Produksi Veneer", ikon: "≋", Komponen: HalamanVeneerAplikasi },
  stok: { judul: "Stok", induk: "catat", ikon: "▥", Komponen: HalamanStokAplikasi },
  master: { judul: "Data Master", induk: "catat", ikon: "☷", Komponen: HalamanDataMaster },
  jenis: { judul: "Jenis Kayu", induk: "menu", ikon: "♣", Komponen: HalamanJenisKayu },
  tim: { judul: "Tim & Cabang", induk: "menu", ikon: "☺", Komponen: HalamanTim },
  notifikasi: { judul: "Notifikasi", induk: "menu", ikon: "◎", Komponen: HalamanNotifikasi },
  jejak: { judul: "Riwayat Aktivitas", induk: "menu", ikon: "◷", Komponen: HalamanJejak },
  pengaturan: { judul: "Pengaturan", induk: "menu", ikon: "⚙", Komponen: HalamanPengaturan },
  admin: { judul: "Admin Platform", induk: "menu", ikon: "⚑", Komponen: KonsolAdmin },
  catat: { judul: "Catat", ikon: "✎" },
  menu: { judul: "Pengaturan", ikon: "⚙" },
};
