// The complete, self-contained page of a document: its paper's style sheet, one or more page bodies, and
// the product watermark when the settings ask for it.
import { esc } from "./escape";
import { gayaKertas } from "./gaya";
import { gulungan, type Kertas } from "./kertas";

export const GARIS_POTONG = "- - - potong di sini - - -";
export const PENUTUP_WATERMARK = "Dibuat dengan aplikasi Rimbawan";

export function wrap(judul: string, halaman: readonly string[], k: Kertas): string {
  const pemisah = gulungan(k) ? `<div class="potong">${GARIS_POTONG}</div>` : `<div class="putus"></div>`;
  return (
    `<!DOCTYPE html><html lang="id"><head><meta charset="utf-8">` +
    `<meta name="viewport" content="width=device-width, initial-scale=1">` +
    `<title>${esc(judul)}</title><style>${gayaKertas(k)}</style></head>` +
    `<body${gulungan(k) ? ` data-gulungan="${k.lebar}"` : ""}><div class="isi">${halaman.join(pemisah)}</div></body></html>`
  );
}

export function ukuranWatermark(k: Kertas): number {
  return Math.min(84, Math.max(22, Math.round(0.15 * k.lebar)));
}

/** Adds the faint product name and the closing line, once. */
export function pasangWatermark(html: string, k: Kertas): string {
  if (html.includes('class="wm"')) return html;
  const ukuran = ukuranWatermark(k);
  const tanda =
    `<div class="wm" aria-hidden="true" style="font-size:${ukuran}pt;letter-spacing:${Math.round(ukuran * 8) / 100}pt">Rimbawan</div>`;
  const penutup = `<div class="kaki">${PENUTUP_WATERMARK}</div>`;
  return html.replace(/<body([^>]*)>/, `<body$1>${tanda}`).replace(/<\/div><\/body>/, `${penutup}</div></body>`);
}

/** Fonts and other head content the printing side adds (asset URLs are known only there). */
export function sisipkanKepala(html: string, isi: string): string {
  return html.replace("</head>", `${isi}</head>`);
}
