// Which pages a user sees and where the address, the tabs and the back button lead. Plain functions over
// the page list and the user's rights.
import { DAFTAR_HALAMAN, type Halaman, type IdHalaman, type IdHub, type IdTampilan } from "./daftarHalaman";
import { memenuhi, type Hak } from "./hak";

export interface EntriMenu {
  halaman: Halaman;
  /** Set on the first visible page of a group. */
  judulGrup?: string;
}

/** The visible menu: each group heading stands before the first visible page of its group. */
export function menuTerlihat(hak: Hak): EntriMenu[] {
  const hasil: EntriMenu[] = [];
  let grup: string | undefined;
  let grupTampil: string | undefined;
  for (const halaman of DAFTAR_HALAMAN) {
    grup = halaman.grup ?? grup;
    if (!memenuhi(halaman.aturan, hak)) continue;
    const entri: EntriMenu = { halaman };
    if (grup !== undefined && grup !== grupTampil) entri.judulGrup = grup;
    grupTampil = grup;
    hasil.push(entri);
  }
  return hasil;
}

export function bolehBuka(id: IdTampilan, hak: Hak): boolean {
  if (id === "menu") return true;
  if (id === "catat") return DAFTAR_HALAMAN.some((h) => h.induk === "catat" && memenuhi(h.aturan, hak));
  return memenuhi(DAFTAR_HALAMAN.find((h) => h.id === id)!.aturan, hak);
}

function dikenal(id: string): id is IdTampilan {
  return id === "catat" || id === "menu" || DAFTAR_HALAMAN.some((h) => h.id === id);
}

/** "#/<page>" read with the fallbacks: unknown is the dashboard, a closed page the first visible one. */
export function halamanDariFragmen(fragmen: string, hak: Hak): IdTampilan {
  const mentah = fragmen.startsWith("#/") ? fragmen.slice(2).split(/[/?]/)[0]! : "";
  const id: IdTampilan = dikenal(mentah) ? mentah : "dashboard";
  if (bolehBuka(id, hak)) return id;
  return menuTerlihat(hak)[0]?.halaman.id ?? "dashboard";
}

/** The sidebar entry marked for a page: the hubs have no entry of their own. */
export function entriAktif(id: IdTampilan): IdHalaman {
  return id === "catat" ? "riwayat" : id === "menu" ? "pengaturan" : id;
}

export const URUTAN_TAB: readonly IdTampilan[] = ["dashboard", "catat", "kalkulator", "laporan", "menu"];

/** The allowed tabs, the calculator in the middle: ceil(k ÷ 2) of the k others stand before it. */
export function tabTerlihat(hak: Hak): IdTampilan[] {
  const lain = URUTAN_TAB.filter((t) => t !== "kalkulator" && bolehBuka(t, hak));
  if (!bolehBuka("kalkulator", hak)) return lain;
  const depan = Math.ceil(lain.length / 2);
  return [...lain.slice(0, depan), "kalkulator", ...lain.slice(depan)];
}

export function indukDari(id: IdTampilan): IdHub | undefined {
  return id === "catat" || id === "menu" ? undefined : DAFTAR_HALAMAN.find((h) => h.id === id)!.induk;
}

export function tabAktif(id: IdTampilan): IdTampilan | undefined {
  return URUTAN_TAB.includes(id) ? id : indukDari(id);
}

/** Where "Kembali" goes when this page was opened first in the app: its hub, else the dashboard. */
export function tujuanKembali(id: IdTampilan): IdTampilan {
  return indukDari(id) ?? "dashboard";
}
