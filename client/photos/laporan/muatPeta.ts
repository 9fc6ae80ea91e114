// Fetching the map's tiles as images the canvas may still export: loaded anonymously across origins, each
// with a time limit. One tile that cannot be had fails the map; the report is then made without it.
import { alamatUbin, ubinTampak } from "./peta";
import type { UbinSiap } from "./lukis";

const BATAS_WAKTU_MS = 10_000;

function muatGambar(alamat: string): Promise<HTMLImageElement> {
  return new Promise((selesai, gagal) => {
    const img = new Image();
    img.crossOrigin = "anonymous";
    const t = setTimeout(() => {
      img.src = "";
      gagal(new Error("waktu habis"));
    }, BATAS_WAKTU_MS);
    img.onload = () => (clearTimeout(t), selesai(img));
    img.onerror = () => (clearTimeout(t), gagal(new Error("ubin gagal dimuat")));
    img.src = alamat;
  });
}

export async function muatUbin(pola: string, lat: number, lon: number): Promise<UbinSiap[]> {
  return Promise.all(
    ubinTampak(lat, lon).map(async (u) => ({ gambar: await muatGambar(alamatUbin(pola, u.x, u.y)), kiri: u.kiri, atas: u.atas })),
  );
}
