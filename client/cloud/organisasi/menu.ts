// The pages of the main frame, who may open each, and which page an address leads to.
import { boleh, hakGaji, hakManajer, hakNotifikasi, type Pengguna } from "./hak";
import { modulTampil, type Modul, type ProfilUsaha } from "./modul";

export interface KonteksMenu {
  pengguna: Pengguna;
  profil?: ProfilUsaha;
  /** The company already has wage records: the wage page stays reachable whatever the profile says. */
  adaUpah?: boolean;
  adminPlatform?: boolean;
}

export interface EntriMenu {
  halaman: string;
  label: string;
  grup?: string;
  modul?: Modul;
  aturan: (k: KonteksMenu) => boolean;
}

const kunci =
  (...daftar: string[]) =>
  (k: KonteksMenu) =>
    daftar.some((x) => boleh(k.pengguna, x));
const semua = () => true;

export const MENU: readonly EntriMenu[] = [
  { halaman: "dashboard", label: "Dashboard", grup: "Transaksi", aturan: kunci("dashboard") },
  { halaman: "kalkulator", label: "Kalkulator", aturan: kunci("calculator") },
  { halaman: "balok", label: "Kalkulator balok", aturan: kunci("calculator") },
  { halaman: "riwayat", label: "Riwayat", aturan: kunci("riwayat") },
  { halaman: "foto", label: "Foto laporan", aturan: semua },
  { halaman: "harga", label: "Generator harga", aturan: kunci("transaksi") },
  { halaman: "kas", label: "Kas", grup: "Keuangan", aturan: kunci("kas") },
  { halaman: "utang", label: "Utang / piutang", aturan: kunci("utang") },
  { halaman: "upah", label: "Upah pekerja", aturan: (k) => boleh(k.pengguna, "upah") && (modulTampil(k.profil, "upah") || k.adaUpah === true) },
  { halaman: "gaji", label: "Gaji & kasbon", aturan: (k) => hakGaji(k.pengguna) },
  { halaman: "laporan", label: "Laporan", aturan: kunci("laporan") },
  { halaman: "muatan", label: "Laba per muatan", grup: "Operasional", modul: "labaMuatan", aturan: kunci("laporan") },
  { halaman: "makelar", label: "Komisi makelar", modul: "makelar", aturan: kunci("kas") },
  { halaman: "armada", label: "Armada", modul: "armada", aturan: kunci("kas") },
  { halaman: "produksi", label: "Produksi sawmill", modul: "sawmill", aturan: kunci("stok") },
  { halaman: "veneer", label: "Produksi veneer", modul: "veneer", aturan: kunci("stok") },
  { halaman: "stok", label: "Stok", grup: "Data", aturan: kunci("stok") },
  { halaman: "master", label: "Data master", aturan: kunci("kontak", "kendaraan") },
  { halaman: "jenis", label: "Jenis kayu", aturan: kunci("calculator") },
  { halaman: "tim", label: "Tim & cabang", grup: "Usaha", aturan: semua },
  { halaman: "notifikasi", label: "Notifikasi", aturan: (k) => hakNotifikasi(k.pengguna) },
  { halaman: "jejak", label: "Riwayat aktivitas", aturan: (k) => hakManajer(k.pengguna) },
  { halaman: "pengaturan", label: "Pengaturan", aturan: semua },
  { halaman: "admin", label: "Admin platform", grup: "Platform", aturan: (k) => k.adminPlatform === true },
];

export function bolehBuka(entri: EntriMenu, k: KonteksMenu): boolean {
  return (!entri.modul || modulTampil(k.profil, entri.modul)) && entri.aturan(k);
}

/** The visible entries in catalogue order, each group heading on the first visible entry of its group. */
export function menuTampil(k: KonteksMenu): { entri: EntriMenu; judulGrup?: string }[] {
  const hasil: { entri: EntriMenu; judulGrup?: string }[] = [];
  let grup: string | undefined;
  let grupDitampilkan: string | undefined;
  for (const entri of MENU) {
    grup = entri.grup ?? grup;
    if (!bolehBuka(entri, k)) continue;
    hasil.push(grup !== grupDitampilkan ? { entri, judulGrup: grup } : { entri });
    grupDitampilkan = grup;
  }
  return hasil;
}

/** The page an address fragment "#/<page>" opens for this user. */
export function halamanDari(fragmen: string, k: KonteksMenu): string {
  const nama = /^#\/([^/?#]*)/.exec(fragmen)?.[1] ?? "";
  const entri = MENU.find((e) => e.halaman === nama) ?? MENU[0]!;
  if (bolehBuka(entri, k)) return entri.halaman;
  return menuTampil(k)[0]?.entri.halaman ?? "dashboard";
}
