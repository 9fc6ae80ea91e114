// The report's choices, kept in this browser so the next report starts from them. Whatever is stored is
// normalised on every read: an old or hand-edited value never reaches the drawing.
import { potong } from "../../format/teks";
import { penyimpanBrowser, type Penyimpan } from "../../measure/kalkulator/simpanan";
import { KOLOM, KOLOM_AWAL, RASIO, TEMPLAT, type IdKolom, type IdRasio, type IdTemplat } from "./kolom";

export const KUNCI_SETELAN = "rimbawan-web-foto-laporan";
export const MAKS_KUSTOM = 6;

export interface IsianKustom {
  id: string;
  label: string;
  nilai: string;
}

export interface SetelanLaporan {
  template: IdTemplat;
  rasio: IdRasio;
  kolom: IdKolom[];
  custom: IsianKustom[];
  judul: string;
  peta: boolean;
}

function teks(n: unknown, maks: number): string {
  return typeof n === "string" ? potong(n, maks) : "";
}

export function normalisasiSetelan(mentah: unknown): SetelanLaporan {
  const s = (mentah && typeof mentah === "object" ? mentah : {}) as Record<string, unknown>;
  const dipilih = Array.isArray(s.kolom) ? s.kolom : KOLOM_AWAL;
  const custom = (Array.isArray(s.custom) ? s.custom : []).slice(0, MAKS_KUSTOM).map((c, i) => {
    const k = (c && typeof c === "object" ? c : {}) as Record<string, unknown>;
    return { id: typeof k.id === "string" && k.id ? k.id : `c${i}`, label: teks(k.label, 30), nilai: teks(k.nilai, 80) };
  });
  return {
    template: TEMPLAT.find((t) => t.id === s.template)?.id ?? "stempel",
    rasio: RASIO.find((r) => r.id === s.rasio)?.id ?? "asli",
    kolom: KOLOM.filter((k) => dipilih.includes(k.id)).map((k) => k.id),
    custom,
    judul: teks(s.judul, 50),
    peta: s.peta === true,
  };
}

export function bacaSetelan(p: Penyimpan = penyimpanBrowser()): SetelanLaporan {
  return normalisasiSetelan(p.baca(KUNCI_SETELAN));
}

/** Stores the normalised value and returns it, so what is shown is what the next read gives. */
export function simpanSetelan(s: SetelanLaporan, p: Penyimpan = penyimpanBrowser()): SetelanLaporan {
  const bersih = normalisasiSetelan(s);
  p.tulis(KUNCI_SETELAN, bersih);
  return bersih;
}
