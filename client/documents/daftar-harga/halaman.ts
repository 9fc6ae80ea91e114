// The pieces both documents share: the escaping function they are given, the company header texts, the page.

/** Makes a text safe inside element content and quoted attributes. */
export type Escape = (teks: unknown) => string;

export interface Kop {
  nama: string;
  cabang?: string;
  alamat?: string;
  lokasi?: string;
  telepon?: string;
  email?: string;
  logo?: string;
}

export const NAMA_PRODUK = "Rimbawan";

/** Escaped first, so a typed "<br>" stays text; then line breaks become `<br>`. */
export function denganBaris(esc: Escape, teks: string): string {
  return esc(teks).replace(/\r\n|\r|\n/g, "<br>");
}

export function namaUsaha(k: Kop): string {
  return [k.nama.trim(), (k.cabang ?? "").trim()].filter(Boolean).join(" — ") || NAMA_PRODUK;
}

export function barisKontak(k: Kop): string {
  const telepon = (k.telepon ?? "").trim();
  return [k.alamat, k.lokasi, telepon && `Telp/WA ${telepon}`, k.email]
    .map((t) => (t ?? "").trim())
    .filter(Boolean)
    .join(" · ");
}

// Only a whole base64 image data URL may become an image source; anything else prints no logo.
const LOGO_SAH = /^data:image\/(png|jpeg|webp|gif);base64,[A-Za-z0-9+/]+={0,2}$/;

export function logoHtml(esc: Escape, k: Kop, kelas: string): string {
  return k.logo && LOGO_SAH.test(k.logo) ? `<img class="${kelas}" src="${esc(k.logo)}" alt="">` : "";
}

export function kakiHtml(esc: Escape, dicetak: string): string {
  return `<div class="kaki">Dicetak dengan ${NAMA_PRODUK} · ${esc(dicetak)}</div>`;
}

/** A complete A4 page: 26 pt margins, Arial (or its metric twin) at 10.5 pt. */
export function halamanA4(esc: Escape, judul: string, css: string, isi: string): string {
  return `<!doctype html><html lang="id"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>${esc(judul)}</title><style>
@page { size: 595pt 842pt; margin: 26pt; }
* { box-sizing: border-box; }
body { margin: 0; font-family: Arial, Arimo, "Liberation Sans", Helvetica, sans-serif; font-size: 10.5pt; color: #222; }
table { border-collapse: collapse; width: 100%; }
.kaki { margin-top: 18pt; text-align: center; font-size: 8pt; color: #888; }
${css}
</style></head><body>${isi}</body></html>`;
}
