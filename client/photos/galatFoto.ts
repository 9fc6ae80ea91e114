// The messages a photo can fail with. A GalatFoto carries a finished Indonesian text for the strip.

export class GalatFoto extends Error {}

export const PESAN = {
  heic: "Format HEIC (iPhone) belum bisa dibaca browser ini. Ubah ke JPG dulu, atau unggah dari HP.",
  bukanGambar: "File ini bukan gambar yang bisa dibaca.",
  tanpaKanvas: "Browser tidak mendukung pengolahan gambar.",
  gagalKompres: "Gagal mengompres foto.",
  terlaluBesar: "Foto terlalu besar meski sudah dikompres.",
  hanyaGambar: "Hanya file gambar (JPG, PNG, WEBP).",
  penuh: "Maksimal 3 foto. Hapus salah satu untuk mengganti.",
  tanpaUsaha: "Foto tidak bisa ditambahkan di sini.",
  gagalUnggah: "Foto gagal diunggah.",
} as const;

const ATURAN_PENYIMPANAN: [string[], string][] = [
  [["bucket not found"], "Penyimpanan foto belum aktif di server Rimbawan. Coba lagi nanti atau hubungi dukungan Rimbawan."],
  [["payload too large", "exceeded the maximum", "413"], "Foto terlalu besar untuk disimpan."],
  [["failed to fetch", "network"], "Koneksi terputus saat mengunggah. Coba lagi."],
];

/** A storage failure as the user reads it: the first rule whose text occurs in the error wins. */
export function pesanPenyimpanan(galat: unknown): string {
  const teks = galat instanceof Error ? galat.message : typeof galat === "string" ? galat : String((galat as { message?: unknown })?.message ?? galat);
  const kecil = teks.toLowerCase();
  for (const [kata, pesan] of ATURAN_PENYIMPANAN) if (kata.some((k) => kecil.includes(k))) return pesan;
  return teks;
}

/** HEIC files are named as such even where the browser gives them no type. */
export function tampakHeic(berkas: { name: string; type: string }): boolean {
  return /hei[cf]/i.test(berkas.type) || /\.hei[cf]$/i.test(berkas.name);
}

export function pesanDari(galat: unknown): string {
  return galat instanceof GalatFoto ? galat.message : pesanPenyimpanan(galat);
}
