// Opening the report's photo. The file is outside input: its byte size and pixel count are checked before
// it is decoded, every wait has an end, and each failure is a sentence the user can act on.
import { GalatFoto, PESAN, tampakHeic } from "../galatFoto";

export const BATAS_BITA = 40 * 1024 * 1024;
export const BATAS_PIKSEL = 64_000_000;
const BATAS_WAKTU_MS = 20_000;

export const PESAN_BUKA = {
  heic: "Format HEIC belum didukung browser ini. Pilih foto JPG / PNG.",
  gagal: "Foto gagal dibuka.",
  bita: "Foto terlalu besar (lebih dari 40 MB). Pilih foto lain atau kecilkan dulu.",
  piksel: "Ukuran foto terlalu besar untuk diolah (lebih dari 64 megapiksel).",
  lampiran: "Foto lampiran gagal dimuat.",
} as const;

export interface FotoTerbuka {
  gambar: ImageBitmap;
  width: number;
  height: number;
}

function batasWaktu<T>(janji: Promise<T>, ms: number, pesan: string): Promise<T> {
  return new Promise((selesai, gagal) => {
    const t = setTimeout(() => gagal(new GalatFoto(pesan)), ms);
    janji.then(
      (v) => (clearTimeout(t), selesai(v)),
      (g: unknown) => (clearTimeout(t), gagal(g)),
    );
  });
}

/** The pixel size from the file's header: an image element loads it without decoding the pixels. */
function ukuranHeader(berkas: Blob): Promise<{ width: number; height: number }> {
  const url = URL.createObjectURL(berkas);
  const img = new Image();
  return new Promise<{ width: number; height: number }>((selesai, gagal) => {
    img.onload = () => selesai({ width: img.naturalWidth, height: img.naturalHeight });
    img.onerror = () => gagal(new GalatFoto(PESAN_BUKA.gagal));
    img.src = url;
  }).finally(() => {
    img.onload = img.onerror = null;
    img.src = "";
    URL.revokeObjectURL(url);
  });
}

/** Decodes the photo upright (its EXIF orientation applied) once it is known to be of a size we can hold. */
export async function bukaFoto(berkas: File): Promise<FotoTerbuka> {
  if (tampakHeic(berkas)) throw new GalatFoto(PESAN_BUKA.heic);
  if (berkas.type && !berkas.type.startsWith("image/")) throw new GalatFoto(PESAN.hanyaGambar);
  if (berkas.size > BATAS_BITA) throw new GalatFoto(PESAN_BUKA.bita);
  if (berkas.size === 0) throw new GalatFoto(PESAN_BUKA.gagal);
  const ukuran = await batasWaktu(ukuranHeader(berkas), BATAS_WAKTU_MS, PESAN_BUKA.gagal);
  if (!(ukuran.width > 0 && ukuran.height > 0)) throw new GalatFoto(PESAN_BUKA.gagal);
  if (ukuran.width * ukuran.height > BATAS_PIKSEL) throw new GalatFoto(PESAN_BUKA.piksel);
  const gambar = await batasWaktu(
    createImageBitmap(berkas, { imageOrientation: "from-image" }).catch(() => {
      throw new GalatFoto(PESAN_BUKA.gagal);
    }),
    BATAS_WAKTU_MS,
    PESAN_BUKA.gagal,
  );
  return { gambar, width: gambar.width, height: gambar.height };
}

/** The opening error as the screen shows it. */
export function pesanBuka(galat: unknown): string {
  if (galat instanceof GalatFoto) return galat.message;
  return galat instanceof Error && galat.message ? galat.message : PESAN_BUKA.gagal;
}
