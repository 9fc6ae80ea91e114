// The finished picture leaves as a JPEG: downloaded, or handed to the system's share sheet with its caption.
import { GalatFoto } from "../galatFoto";

export const MUTU_JPEG = 0.92;

export const PESAN_EKSPOR = {
  asing: 'Gambar tidak bisa dibuat karena peta / foto dari server lain. Matikan "Tampilkan gambar peta" lalu coba lagi.',
  gagal: "Gambar gagal dibuat.",
  disalin: "Keterangan juga disalin — tempel sebagai caption / pesan bila perlu.",
  tanpaBagikan:
    "Browser ini tidak punya menu bagikan: gambar diunduh dan keterangan disalin. Lampirkan gambar ke WhatsApp Web / email lalu tempel keterangannya.",
} as const;

export const pesanUnduh = (nama: string) => `Foto Laporan diunduh (${nama}).`;

export function jpeg(kanvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((selesai, gagal) => {
    try {
      kanvas.toBlob((b) => (b ? selesai(b) : gagal(new GalatFoto(PESAN_EKSPOR.gagal))), "image/jpeg", MUTU_JPEG);
    } catch (g) {
      // A canvas that drew an image from another origin without its consent refuses to be read.
      gagal(g instanceof DOMException && g.name === "SecurityError" ? new GalatFoto(PESAN_EKSPOR.asing) : g);
    }
  });
}

export function unduh(blob: Blob, nama: string): void {
  const url = URL.createObjectURL(blob);
  const a = document.createElement("a");
  a.href = url;
  a.download = nama;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

async function salin(teks: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(teks);
  } catch {
    // Without clipboard access the caption still goes with the share sheet.
  }
}

/**
 * Shares the picture with its caption where the system can share files, else downloads it. Returns the
 * notice to show, or nothing when the user cancelled the share sheet.
 */
export async function bagikan(blob: Blob, nama: string, keterangan: string): Promise<string | undefined> {
  await salin(keterangan);
  const berkas = new File([blob], nama, { type: "image/jpeg" });
  const isi = { files: [berkas], text: keterangan, title: "Foto Laporan" };
  if (typeof navigator.share === "function" && navigator.canShare?.(isi)) {
    try {
      await navigator.share(isi);
    } catch (g) {
      if (g instanceof DOMException && g.name === "AbortError") return undefined;
      throw new GalatFoto(`Gagal membagikan: ${g instanceof Error ? g.message : String(g)}`);
    }
    return PESAN_EKSPOR.disalin;
  }
  unduh(blob, nama);
  return PESAN_EKSPOR.tanpaBagikan;
}
