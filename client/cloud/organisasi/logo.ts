// The company logo is shrunk before it is saved: it is kept as a data URL in the company row and shown
// to outsiders, so it must stay small.

export const BATAS_LOGO = 180_000;
const SISI = [320, 240, 160];

export interface PenggambarLogo {
  /** Decodes the file; rejects when it is no readable image. */
  buka(berkas: Blob): Promise<{ lebar: number; tinggi: number; gambar: unknown }>;
  /** Draws the image at this size and gives its data URL (WebP at 0.9, PNG where WebP cannot be encoded). */
  kodekan(gambar: unknown, lebar: number, tinggi: number): string;
}

export function ukuranLogo(lebar: number, tinggi: number, sisi: number): { lebar: number; tinggi: number } {
  const skala = Math.min(1, sisi / Math.max(lebar, tinggi));
  return { lebar: Math.max(1, Math.round(lebar * skala)), tinggi: Math.max(1, Math.round(tinggi * skala)) };
}

export async function perkecilLogo(berkas: Blob, g: PenggambarLogo): Promise<string> {
  if (!berkas.type.startsWith("image/")) throw new Error("Pilih file gambar (PNG, JPG, atau WebP).");
  let buka: Awaited<ReturnType<PenggambarLogo["buka"]>>;
  try {
    buka = await g.buka(berkas);
  } catch {
    throw new Error("Gambar tidak bisa dibaca.");
  }
  for (const sisi of SISI) {
    const u = ukuranLogo(buka.lebar, buka.tinggi, sisi);
    const url = g.kodekan(buka.gambar, u.lebar, u.tinggi);
    if (url.length <= BATAS_LOGO) return url;
  }
  throw new Error("Logo terlalu rumit untuk diperkecil. Coba gambar lain.");
}

/** The browser's canvas as the drawer. */
export const penggambarKanvas: PenggambarLogo = {
  async buka(berkas) {
    const bitmap = await createImageBitmap(berkas);
    return { lebar: bitmap.width, tinggi: bitmap.height, gambar: bitmap };
  },
  kodekan(gambar, lebar, tinggi) {
    const kanvas = document.createElement("canvas");
    kanvas.width = lebar;
    kanvas.height = tinggi;
    kanvas.getContext("2d")!.drawImage(gambar as ImageBitmap, 0, 0, lebar, tinggi);
    const webp = kanvas.toDataURL("image/webp", 0.9);
    return webp.startsWith("data:image/webp") ? webp : kanvas.toDataURL("image/png");
  },
};
