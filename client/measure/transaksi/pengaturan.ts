// The per-browser choices this form reads: note prefixes, the review switch and the tax and BM rules live in
// the document settings object; the automatic cash toggle has a key of its own.
import { bacaDesimal, type Desimal } from "../../format/volume";
import type { AturanBm } from "./biayaVolume";
import type { AturanPph } from "./pph";

export const KUNCI_PROFIL = "rimbawan-web-profil";
export const KUNCI_KAS_OTOMATIS = "rimbawan-web-kas-otomatis";

export interface PengaturanTransaksi extends AturanPph {
  prefiksPembelian?: string;
  prefiksPenjualan?: string;
  crossCheck: boolean;
  aturanBm: AturanBm;
  /** Broker commission terms are offered. */
  komisiMakelar?: boolean;
}

function objek(teks: string | null): Record<string, unknown> {
  try {
    const isi: unknown = teks ? JSON.parse(teks) : {};
    return isi && typeof isi === "object" ? (isi as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

const KEGIATAN = ["beli_log", "jual_log", "dagang_olahan", "sawmill", "veneer"];

/** With no business profile (or one naming no known activity) every module shows. */
function makelarTampil(profil: unknown): boolean {
  const p = (profil ?? {}) as { kegiatan?: unknown; makelar?: unknown };
  const dikenal = Array.isArray(p.kegiatan) && p.kegiatan.some((k) => KEGIATAN.includes(k as string));
  return !dikenal || p.makelar === true;
}

const PPH_OTOMATIS = ["tidak", "pembelian", "penjualan", "keduanya"] as const;

export function bacaPengaturan(storage: Pick<Storage, "getItem"> = window.localStorage): PengaturanTransaksi {
  const p = objek(storage.getItem(KUNCI_PROFIL));
  const teks = (n: unknown) => (typeof n === "string" ? n : undefined);
  const hasil: PengaturanTransaksi = {
    prefiksPembelian: teks(p.prefiksPembelian),
    prefiksPenjualan: teks(p.prefiksPenjualan),
    crossCheck: p.crossCheck !== false,
    aturanBm: p.aturanBm === "pabrik" ? "pabrik" : "potong",
    namaPph: teks(p.namaPph),
    pphOtomatis: PPH_OTOMATIS.find((x) => x === p.pphOtomatis) ?? "tidak",
    pphUmum: p.pphUmum !== false,
  };
  if (typeof p.tarifPph === "number") hasil.tarifPph = p.tarifPph;
  if (makelarTampil(p.profilUsaha)) hasil.komisiMakelar = true;
  return hasil;
}

/** The volume decimals every page shows, from the same settings object. */
export function bacaDesimalProfil(storage: Pick<Storage, "getItem"> = window.localStorage): Desimal {
  return bacaDesimal(objek(storage.getItem(KUNCI_PROFIL)).desimal);
}

export function bacaKasOtomatis(storage: Pick<Storage, "getItem"> = window.localStorage): boolean {
  try {
    return storage.getItem(KUNCI_KAS_OTOMATIS) !== "0";
  } catch {
    return true;
  }
}

export function ingatKasOtomatis(nyala: boolean, storage: Pick<Storage, "setItem"> = window.localStorage) {
  try {
    storage.setItem(KUNCI_KAS_OTOMATIS, nyala ? "1" : "0");
  } catch {
    // A full or blocked storage only loses the remembered choice.
  }
}
