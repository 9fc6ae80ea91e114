// Where the address, the tabs and the back button lead, on top of the menu catalogue's rules.
import { bolehBuka, halamanDari, MENU, type KonteksMenu } from "../cloud/organisasi/menu";
import { HALAMAN, type IdHalaman, type IdHub, type IdTampilan } from "./daftarHalaman";

export function bolehBukaTampilan(id: IdTampilan, k: KonteksMenu): boolean {
  if (id === "menu") return true;
  const boleh = (e: (typeof MENU)[number]) => bolehBuka(e, k);
  if (id === "catat") return MENU.some((e) => HALAMAN[e.halaman as IdHalaman]?.induk === "catat" && boleh(e));
  const entri = MENU.find((e) => e.halaman === id);
  return entri !== undefined && boleh(entri);
}

/** "#/<page>" with the catalogue's fallbacks; the two hubs are pages of their own. */
export function halamanDariFragmen(fragmen: string, k: KonteksMenu): IdTampilan {
  const hub = /^#\/(catat|menu)(?:[/?#]|$)/.exec(fragmen)?.[1] as IdHub | undefined;
  if (hub && bolehBukaTampilan(hub, k)) return hub;
  return halamanDari(fragmen, k) as IdHalaman;
}

/** The sidebar entry marked for a page: the hubs have no entry of their own. */
export function entriAktif(id: IdTampilan): IdHalaman {
  return id === "catat" ? "riwayat" : id === "menu" ? "pengaturan" : id;
}

export const URUTAN_TAB: readonly IdTampilan[] = ["dashboard", "catat", "kalkulator", "laporan", "menu"];

/** The allowed tabs, the calculator in the middle: ceil(k ÷ 2) of the k others stand before it. */
export function tabTerlihat(k: KonteksMenu): IdTampilan[] {
  const lain = URUTAN_TAB.filter((t) => t !== "kalkulator" && bolehBukaTampilan(t, k));
  if (!bolehBukaTampilan("kalkulator", k)) return lain;
  const depan = Math.ceil(lain.length / 2);
  return [...lain.slice(0, depan), "kalkulator", ...lain.slice(depan)];
}

export function tabAktif(id: IdTampilan): IdTampilan | undefined {
  return URUTAN_TAB.includes(id) ? id : HALAMAN[id].induk;
}

/** Where "Kembali" goes when no step inside the app led here: the page's hub, else the dashboard. */
export function tujuanKembali(id: IdTampilan): IdTampilan {
  return HALAMAN[id].induk ?? "dashboard";
}
