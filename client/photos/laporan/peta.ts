// The small street map of the spot: which tiles cover the view, where each is drawn, and the addresses
// of the tile service and of the map link, both settings of this browser.
import { penyimpanBrowser, type Penyimpan } from "../../measure/kalkulator/simpanan";

export const ZOOM = 16;
const N = 2 ** ZOOM;
/** Units of the layout: one tile is drawn 128 wide, the view shows 116 of them. */
export const SISI_UBIN = 128;
export const SISI_PETA = 116;
const LINTANG_MAKS = 85.05112878;

export const KUNCI_PETA = "rimbawan-web-peta";
export const UBIN_AWAL = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
export const TAUTAN_AWAL = "https://www.openstreetmap.org/?mlat={lat}&mlon={lon}#map=16/{lat}/{lon}";

export interface SetelanPeta {
  /** Tile address with {z}, {x} and {y}. */
  ubin: string;
  /** Map link with {lat} and {lon}. */
  tautan: string;
}

/** Only web addresses with every placeholder in place are taken: anything else falls back to the default. */
function alamatSah(teks: unknown, wajib: readonly string[]): teks is string {
  if (typeof teks !== "string" || !wajib.every((w) => teks.includes(w))) return false;
  try {
    const u = new URL(teks.replace(/\{(\w+)\}/g, "0"));
    return u.protocol === "https:" || u.protocol === "http:";
  } catch {
    return false;
  }
}

export function normalisasiPeta(mentah: unknown): SetelanPeta {
  const s = (mentah && typeof mentah === "object" ? mentah : {}) as Record<string, unknown>;
  return {
    ubin: alamatSah(s.ubin, ["{z}", "{x}", "{y}"]) ? s.ubin.trim() : UBIN_AWAL,
    tautan: alamatSah(s.tautan, ["{lat}", "{lon}"]) ? s.tautan.trim() : TAUTAN_AWAL,
  };
}

export function bacaSetelanPeta(p: Penyimpan = penyimpanBrowser()): SetelanPeta {
  return normalisasiPeta(p.baca(KUNCI_PETA));
}

export function simpanSetelanPeta(s: SetelanPeta, p: Penyimpan = penyimpanBrowser()): SetelanPeta {
  const bersih = normalisasiPeta(s);
  p.tulis(KUNCI_PETA, bersih);
  return bersih;
}

export function alamatUbin(pola: string, x: number, y: number): string {
  return pola.replaceAll("{z}", String(ZOOM)).replaceAll("{x}", String(x)).replaceAll("{y}", String(y));
}

export function tautanPeta(pola: string, lat: number, lon: number): string {
  return pola.replaceAll("{lat}", lat.toFixed(6)).replaceAll("{lon}", lon.toFixed(6));
}

/** Fractional tile coordinates of a point at the map's zoom. */
export function posisiUbin(lat: number, lon: number): { x: number; y: number } {
  const phi = (Math.max(-LINTANG_MAKS, Math.min(LINTANG_MAKS, lat)) * Math.PI) / 180;
  return {
    x: ((lon + 180) / 360) * N,
    y: ((1 - Math.log(Math.tan(phi) + 1 / Math.cos(phi)) / Math.PI) / 2) * N,
  };
}

export interface Ubin {
  x: number;
  y: number;
  /** Top-left corner in units, relative to the view's top-left. */
  kiri: number;
  atas: number;
}

/** The tiles that cover the view centred on the point; columns wrap around, rows off the world are skipped. */
export function ubinTampak(lat: number, lon: number): Ubin[] {
  const p = posisiUbin(lat, lon);
  const cx = p.x * SISI_UBIN;
  const cy = p.y * SISI_UBIN;
  const kiri = cx - SISI_PETA / 2;
  const atas = cy - SISI_PETA / 2;
  const hasil: Ubin[] = [];
  for (let ty = Math.floor(atas / SISI_UBIN); ty <= Math.floor((atas + SISI_PETA) / SISI_UBIN); ty++) {
    if (ty < 0 || ty >= N) continue;
    for (let tx = Math.floor(kiri / SISI_UBIN); tx <= Math.floor((kiri + SISI_PETA) / SISI_UBIN); tx++) {
      hasil.push({ x: ((tx % N) + N) % N, y: ty, kiri: tx * SISI_UBIN - kiri, atas: ty * SISI_UBIN - atas });
    }
  }
  return hasil;
}
