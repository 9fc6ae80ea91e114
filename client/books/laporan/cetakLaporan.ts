// A report printed in the documents' A4 frame: the company header and title of every document, then the
// previewed body. The body is the preview's own DOM serialised, so its values keep the escaping React gave them.
import { kepala } from "../../documents/blok";
import { print } from "../../documents/cetak";
import { wrap } from "../../documents/halaman";
import { kertas } from "../../documents/kertas";
import type { Usaha } from "../../documents/usaha";

/** The report's own tables, used by the preview on the page and by the printed page alike. */
export const GAYA_DOKUMEN = `
.dok-isi h3 { font-size: 11pt; margin: 8pt 0 3pt; }
.dok-isi p { margin: 3pt 0; }
.dok-tabel { width: 100%; border-collapse: collapse; }
.dok-tabel th, .dok-tabel td { border: 0.75pt solid #8d6e63; padding: 1.5pt 4pt; text-align: left; vertical-align: top; }
.dok-tabel th { background: #efe5dc; }
.dok-tabel .kanan { text-align: right; white-space: nowrap; }
.dok-tabel tfoot td, .dok-total td { font-weight: bold; background: #f7f0ea; }
.dok-tabel small { display: block; color: #555; }
.dok-catatan { font-size: 8.5pt; color: #333; }
`;

export function halamanLaporan(usaha: Usaha, judul: string, namaBerkas: string, isiHtml: string): string {
  const a4 = kertas("a4");
  return wrap(namaBerkas, [`${kepala(usaha, judul, a4)}<style>${GAYA_DOKUMEN}</style>${isiHtml}`], a4);
}

export function cetakLaporan(usaha: Usaha, judul: string, namaBerkas: string, isi: HTMLElement): Promise<void> {
  return print(halamanLaporan(usaha, judul, namaBerkas, isi.outerHTML));
}
