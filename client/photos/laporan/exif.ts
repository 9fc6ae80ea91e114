// When and where a chosen photo was taken, from its EXIF data. The file comes from outside: the reader
// only ever sees its first bytes, gets a time limit, and any failure means "no EXIF data", never an error.
import exifr from "exifr";
import type { Lokasi } from "./tampilan";

/** EXIF lives in the APP1 segment near the start of a JPEG, and a segment holds at most 64 KB. */
export const BATAS_BACA_EXIF = 256 * 1024;
const BATAS_WAKTU_MS = 3000;

export interface DataExif {
  waktu?: Date;
  lokasi?: Lokasi;
}

/** "2026:11:14 07:35:20" (a T may stand for the space) as local time; refused before 2000 or when invalid. */
export function waktuExif(teks: unknown): Date | undefined {
  if (typeof teks !== "string") return undefined;
  const m = /^\s*(\d{4}):(\d{2}):(\d{2})[ T](\d{2}):(\d{2}):(\d{2})/.exec(teks);
  if (!m) return undefined;
  const [th, bl, hr, j, mn, dt] = m.slice(1).map(Number) as [number, number, number, number, number, number];
  if (th < 2000) return undefined;
  const d = new Date(th, bl - 1, hr, j, mn, dt);
  // Date rolls 2026:02:31 over into March: such a text is not a time.
  if (d.getFullYear() !== th || d.getMonth() !== bl - 1 || d.getDate() !== hr || j > 23 || mn > 59 || dt > 59) return undefined;
  return d;
}

function bagian(n: unknown): number {
  if (typeof n === "number") return n;
  if (typeof n === "string") {
    const m = /^\s*(-?\d+(?:\.\d+)?)\s*(?:\/\s*(\d+(?:\.\d+)?))?\s*$/.exec(n);
    if (!m) return NaN;
    if (m[2] === undefined) return Number(m[1]);
    return Number(m[2]) === 0 ? 0 : Number(m[1]) / Number(m[2]);
  }
  return NaN;
}

/** Degrees, minutes and seconds to signed degrees; a reference starting with S or W turns it negative. */
export function derajat(nilai: unknown, ref: unknown, negatif: "S" | "W"): number {
  const daftar = Array.isArray(nilai) ? nilai : [nilai];
  const [d = 0, m = 0, s = 0] = daftar.slice(0, 3).map(bagian);
  const v = d + m / 60 + s / 3600;
  return typeof ref === "string" && ref.trim().toUpperCase().startsWith(negatif) ? -Math.abs(v) : v;
}

/** The GPS directory's tags by number: 1 and 2 latitude reference and value, 3 and 4 longitude. */
export function lokasiExif(gps: Record<string, unknown> | undefined): Lokasi | undefined {
  if (gps?.[2] === undefined || gps[4] === undefined) return undefined;
  const lat = derajat(gps[2], gps[1], "S");
  const lon = derajat(gps[4], gps[3], "W");
  if (!Number.isFinite(lat) || !Number.isFinite(lon)) return undefined;
  if (Math.abs(lat) > 90 || Math.abs(lon) > 180 || (lat === 0 && lon === 0)) return undefined;
  return { lat, lon };
}

function batasWaktu<T>(janji: Promise<T>, ms: number): Promise<T | undefined> {
  return new Promise((selesai) => {
    const t = setTimeout(() => selesai(undefined), ms);
    janji.then(
      (v) => (clearTimeout(t), selesai(v)),
      () => (clearTimeout(t), selesai(undefined)),
    );
  });
}

/** Reads the time and place of a JPEG; other files, and files whose EXIF cannot be read, give nothing. */
export async function bacaExif(berkas: Blob): Promise<DataExif> {
  if (berkas.type !== "image/jpeg") return {};
  let bita: Uint8Array;
  try {
    bita = new Uint8Array(await berkas.slice(0, BATAS_BACA_EXIF).arrayBuffer());
  } catch {
    return {};
  }
  // Tags by number, each directory apart: DateTime in the first, DateTimeOriginal in the EXIF one.
  const tag = await batasWaktu(
    exifr.parse(bita, {
      tiff: true,
      ifd0: { pick: [306] },
      exif: { pick: [36867] },
      gps: { pick: [1, 2, 3, 4] },
      ifd1: false,
      interop: false,
      xmp: false,
      icc: false,
      iptc: false,
      jfif: false,
      makerNote: false,
      userComment: false,
      reviveValues: false,
      translateValues: false,
      translateKeys: false,
      mergeOutput: false,
    }) as Promise<Record<string, Record<string, unknown> | undefined> | undefined>,
    BATAS_WAKTU_MS,
  );
  if (!tag || typeof tag !== "object") return {};
  const hasil: DataExif = {};
  const waktu = waktuExif(tag.exif?.[36867]) ?? waktuExif(tag.ifd0?.[306]);
  if (waktu) hasil.waktu = waktu;
  const lokasi = lokasiExif(tag.gps);
  if (lokasi) hasil.lokasi = lokasi;
  return hasil;
}
