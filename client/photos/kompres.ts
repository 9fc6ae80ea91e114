// The compressor every photo passes before it leaves the machine: the largest side is stepped down and the
// JPEG quality lowered until the result fits the target, keeping the smallest result seen.
import { GalatFoto, PESAN, tampakHeic } from "./galatFoto";

export const TARGET_BITA = 512_000;
export const BATAS_TOLAK = 1_900_000;
const SISI = [1600, 1280, 1024];
const MUTU = [0.85, 0.78, 0.7, 0.62];

export interface OpsiKompres {
  targetBita?: number;
  sisiTerbesar?: number;
}

export interface HasilKompres {
  blob: Blob;
  width: number;
  height: number;
  sourceSize: number;
}

/** Draws the decoded image at a size and encodes what was drawn; the browser's canvas in use, fakes in tests. */
export interface Pelukis<K> {
  gambar(width: number, height: number): K;
  enkode(kanvas: K, mutu: number): Promise<Blob>;
}

export function batasSisi(sisiTerbesar?: number): number[] {
  return sisiTerbesar === undefined ? SISI : [sisiTerbesar, ...SISI.filter((s) => s < sisiTerbesar)];
}

export function ukuranPada(w: number, h: number, batas: number): { width: number; height: number } {
  const skala = Math.min(1, batas / Math.max(w, h));
  return { width: Math.max(1, Math.round(w * skala)), height: Math.max(1, Math.round(h * skala)) };
}

export async function kompresGambar<K>(w: number, h: number, opsi: OpsiKompres, pelukis: Pelukis<K>) {
  const target = opsi.targetBita ?? TARGET_BITA;
  let terbaik: { blob: Blob; width: number; height: number } | undefined;
  for (const batas of batasSisi(opsi.sisiTerbesar)) {
    const { width, height } = ukuranPada(w, h, batas);
    // A limit at or above the image's size gives the same pixels again: nothing smaller can come of it.
    if (terbaik && width >= terbaik.width && height >= terbaik.height) continue;
    const kanvas = pelukis.gambar(width, height);
    for (const mutu of MUTU) {
      const blob = await pelukis.enkode(kanvas, mutu);
      if (!terbaik || blob.size < terbaik.blob.size) terbaik = { blob, width, height };
      if (blob.size <= target) return terbaik;
    }
  }
  if (!terbaik || terbaik.blob.size > BATAS_TOLAK) throw new GalatFoto(PESAN.terlaluBesar);
  return terbaik;
}

async function urai(berkas: File): Promise<ImageBitmap> {
  try {
    return await createImageBitmap(berkas, { imageOrientation: "from-image" });
  } catch {
    throw new GalatFoto(tampakHeic(berkas) ? PESAN.heic : PESAN.bukanGambar);
  }
}

function pelukisKanvas(sumber: ImageBitmap): Pelukis<HTMLCanvasElement> {
  return {
    gambar(width, height) {
      const kanvas = document.createElement("canvas");
      kanvas.width = width;
      kanvas.height = height;
      const ctx = kanvas.getContext("2d");
      if (!ctx) throw new GalatFoto(PESAN.tanpaKanvas);
      // Transparent areas of a PNG would turn black in a JPEG.
      ctx.fillStyle = "#fff";
      ctx.fillRect(0, 0, width, height);
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(sumber, 0, 0, width, height);
      return kanvas;
    },
    enkode: (kanvas, mutu) =>
      new Promise((selesai, gagal) =>
        kanvas.toBlob((b) => (b ? selesai(b) : gagal(new GalatFoto(PESAN.gagalKompres))), "image/jpeg", mutu),
      ),
  };
}

/** Decodes the file with its EXIF orientation applied and compresses it; always re-encodes. */
export async function kompres(berkas: File, opsi: OpsiKompres = {}): Promise<HasilKompres> {
  const gambar = await urai(berkas);
  try {
    const hasil = await kompresGambar(gambar.width, gambar.height, opsi, pelukisKanvas(gambar));
    return { ...hasil, sourceSize: berkas.size };
  } finally {
    gambar.close();
  }
}
