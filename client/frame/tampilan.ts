// The two per-browser appearance settings, colour theme and display style. They live in local storage,
// are mirrored as attributes on the root element (the start page sets them before the first paint), and
// every change reaches every view of this window and follows changes made in other windows.

export type PilihanTema = "sistem" | "terang" | "gelap";
export type Tema = "terang" | "gelap";
export type Gaya = "klasik" | "hutan" | "samudra" | "grafit";

export const KUNCI_TEMA = "rimbawan-web-tema";
export const KUNCI_GAYA = "rimbawan-web-gaya";
const KUERI_GELAP = "(prefers-color-scheme: dark)";

export const PILIHAN_TEMA: readonly { id: PilihanTema; nama: string }[] = [
  { id: "sistem", nama: "Ikuti perangkat" },
  { id: "terang", nama: "Terang" },
  { id: "gelap", nama: "Gelap" },
];

export const DAFTAR_GAYA: readonly { id: Gaya; nama: string; deskripsi: string; warna: readonly string[] }[] = [
  { id: "klasik", nama: "Klasik", deskripsi: "Cokelat kayu Rimbawan, menu terang", warna: ["#efe6e1", "#5d4037", "#ffffff"] },
  { id: "hutan", nama: "Hutan", deskripsi: "Hijau alami, judul serif, tombol kapsul, kartu lembut", warna: ["#1f3d2b", "#2f6b45", "#eaf3ec"] },
  { id: "samudra", nama: "Samudra", deskripsi: "Bar atas biru tua, sudut tajam, garis tegas", warna: ["#e3eaf3", "#1f5fae", "#ffffff"] },
  { id: "grafit", nama: "Grafit", deskripsi: "Bingkai gelap, aksen jingga, angka monospace", warna: ["#1f2227", "#c2570c", "#fdf1e7"] },
];

export interface Tampilan {
  pilihanTema: PilihanTema;
  /** The theme in effect: the stored one, else the system's. */
  tema: Tema;
  gaya: Gaya;
}

export function bacaPilihanTema(nilai: string | null): PilihanTema {
  return nilai === "terang" || nilai === "gelap" ? nilai : "sistem";
}

export function bacaGaya(nilai: string | null): Gaya {
  return nilai === "hutan" || nilai === "samudra" || nilai === "grafit" ? nilai : "klasik";
}

export function temaBerlaku(pilihan: PilihanTema, sistemGelap: boolean): Tema {
  return pilihan === "sistem" ? (sistemGelap ? "gelap" : "terang") : pilihan;
}

export function lawanTema(tema: Tema): Tema {
  return tema === "gelap" ? "terang" : "gelap";
}

function baca(kunci: string): string | null {
  try {
    return localStorage.getItem(kunci);
  } catch {
    return null;
  }
}

// The default value of each setting is stored as no key at all.
function tulis(kunci: string, nilai: string | null): void {
  try {
    if (nilai === null) localStorage.removeItem(kunci);
    else localStorage.setItem(kunci, nilai);
  } catch {
    // Private mode or full storage: the choice lasts for this page only.
  }
}

function sistemGelap(): boolean {
  return typeof matchMedia === "function" && matchMedia(KUERI_GELAP).matches;
}

function terapkanAtribut(t: Tampilan): void {
  const akar = document.documentElement;
  if (t.pilihanTema === "sistem") akar.removeAttribute("data-tema");
  else akar.setAttribute("data-tema", t.pilihanTema);
  if (t.gaya === "klasik") akar.removeAttribute("data-gaya");
  else akar.setAttribute("data-gaya", t.gaya);
}

const pengamat = new Set<() => void>();
let terakhir: Tampilan | undefined;

/** The current settings; the same object until something changes (for useSyncExternalStore). */
export function tampilanSaatIni(): Tampilan {
  const pilihanTema = bacaPilihanTema(baca(KUNCI_TEMA));
  const hasil = { pilihanTema, tema: temaBerlaku(pilihanTema, sistemGelap()), gaya: bacaGaya(baca(KUNCI_GAYA)) };
  if (
    terakhir?.pilihanTema !== hasil.pilihanTema ||
    terakhir.tema !== hasil.tema ||
    terakhir.gaya !== hasil.gaya
  ) {
    terakhir = hasil;
  }
  return terakhir;
}

function kabari(): void {
  terapkanAtribut(tampilanSaatIni());
  for (const f of pengamat) f();
}

export function amatiTampilan(f: () => void): () => void {
  pengamat.add(f);
  if (pengamat.size === 1) {
    window.addEventListener("storage", saatStorage);
    if (typeof matchMedia === "function") matchMedia(KUERI_GELAP).addEventListener("change", kabari);
  }
  return () => {
    pengamat.delete(f);
    if (pengamat.size === 0) {
      window.removeEventListener("storage", saatStorage);
      if (typeof matchMedia === "function") matchMedia(KUERI_GELAP).removeEventListener("change", kabari);
    }
  };
}

function saatStorage(e: StorageEvent): void {
  if (e.key === null || e.key === KUNCI_TEMA || e.key === KUNCI_GAYA) kabari();
}

export function pilihTema(pilihan: PilihanTema): void {
  tulis(KUNCI_TEMA, pilihan === "sistem" ? null : pilihan);
  kabari();
}

/** The header's toggle: the opposite of the theme in effect, stored as an explicit choice. */
export function gantiTema(): void {
  pilihTema(lawanTema(tampilanSaatIni().tema));
}

export function pilihGaya(gaya: Gaya): void {
  tulis(KUNCI_GAYA, gaya === "klasik" ? null : gaya);
  kabari();
}
