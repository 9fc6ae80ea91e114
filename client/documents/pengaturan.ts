// The per-browser document settings: one JSON object in local storage with the company's printing choices
// and options other pages read (volume decimals, note prefixes, tax and BM rules).
import { bacaDesimal, DESIMAL_AWAL, type Desimal } from "../format/volume";
import { kertas, type IdKertas } from "./kertas";
import { TEMPLATE_PEMBELIAN, type TemplatePembelian } from "./template";

export const KUNCI_PROFIL = "rimbawan-web-profil";
export const KUNCI_PREFIKS_PEMBELIAN = "rimbawan-web-prefiks-pembelian";
export const KUNCI_PREFIKS_PENJUALAN = "rimbawan-web-prefiks-penjualan";

export type GayaNota = "lengkap" | "ringkas";

export interface PengaturanDokumen {
  telepon: string;
  email: string;
  logo: string;
  kertasNota: IdKertas;
  gayaNota: GayaNota;
  templatePembelian: TemplatePembelian;
  notaPenyesuaian: boolean;
  desimal: Desimal;
  prefiksPembelian: string;
  prefiksPenjualan: string;
  dokumenPenjualan: string[];
  dokumenCustom: unknown[];
  versiDokumen: Record<string, string>;
  aturanBm: "potong" | "pabrik";
  namaPph: string;
  tarifPph: number;
  pphOtomatis: "tidak" | "pembelian" | "penjualan" | "keduanya";
  pphUmum: boolean;
  crossCheck: boolean;
  /** When explicitly false, documents carry the product watermark. */
  tanpaWatermark?: boolean;
  /** Fields owned by other pages (labels, price lists, legality papers, tab order) ride along untouched. */
  [lain: string]: unknown;
}

export const PENGATURAN_AWAL: Readonly<PengaturanDokumen> = {
  telepon: "",
  email: "",
  logo: "",
  kertasNota: "a4",
  gayaNota: "lengkap",
  templatePembelian: "turus",
  notaPenyesuaian: true,
  desimal: DESIMAL_AWAL,
  prefiksPembelian: "RB-P",
  prefiksPenjualan: "RB-J",
  dokumenPenjualan: ["invoice"],
  dokumenCustom: [],
  versiDokumen: {},
  aturanBm: "potong",
  namaPph: "PPh 22",
  tarifPph: 0.25,
  pphOtomatis: "tidak",
  pphUmum: true,
  crossCheck: true,
};

export const LOGO_MAKS_BYTE = 300 * 1024;
export const PESAN_LOGO_BESAR = "Logo maksimal 300 KB.";

function simpananMentah(): Record<string, unknown> {
  try {
    const teks = globalThis.localStorage?.getItem(KUNCI_PROFIL);
    const nilai: unknown = teks ? JSON.parse(teks) : {};
    return nilai && typeof nilai === "object" && !Array.isArray(nilai) ? (nilai as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/** Stored fields over the defaults; fields of the wrong kind fall back to their default. */
export function rapikan(mentah: Record<string, unknown>): PengaturanDokumen {
  const p = { ...PENGATURAN_AWAL, ...mentah } as PengaturanDokumen;
  p.kertasNota = kertas(p.kertasNota).id;
  p.gayaNota = p.gayaNota === "ringkas" ? "ringkas" : "lengkap";
  if (!TEMPLATE_PEMBELIAN.includes(p.templatePembelian)) p.templatePembelian = "turus";
  p.desimal = bacaDesimal(p.desimal);
  p.notaPenyesuaian = p.notaPenyesuaian !== false;
  for (const k of ["telepon", "email", "logo", "prefiksPembelian", "prefiksPenjualan", "namaPph"] as const) {
    if (typeof p[k] !== "string") p[k] = PENGATURAN_AWAL[k];
  }
  return p;
}

export function bacaPengaturan(): PengaturanDokumen {
  return rapikan(simpananMentah());
}

type Pendengar = (p: PengaturanDokumen) => void;
const pendengar = new Set<Pendengar>();
let terakhir: PengaturanDokumen | null = null;

/** The settings as last read or saved; one object until they change, as React's store hook needs. */
export function pengaturanKini(): PengaturanDokumen {
  terakhir ??= bacaPengaturan();
  return terakhir;
}

/** Another tab of this browser saved the settings. */
export function muatUlangPengaturan(): void {
  terakhir = bacaPengaturan();
  for (const f of pendengar) f(terakhir);
}

/** Called with the new settings after every save; returns the unsubscribe. */
export function amatiPengaturan(f: Pendengar): () => void {
  pendengar.add(f);
  return () => pendengar.delete(f);
}

/** Merges the change into the stored object and tells every open screen. */
export function simpanPengaturan(ubah: Partial<PengaturanDokumen>): PengaturanDokumen {
  const baru = rapikan({ ...simpananMentah(), ...ubah });
  const simpan = globalThis.localStorage;
  simpan?.setItem(KUNCI_PROFIL, JSON.stringify(baru));
  simpan?.setItem(KUNCI_PREFIKS_PEMBELIAN, baru.prefiksPembelian);
  simpan?.setItem(KUNCI_PREFIKS_PENJUALAN, baru.prefiksPenjualan);
  terakhir = baru;
  for (const f of pendengar) f(baru);
  return baru;
}
