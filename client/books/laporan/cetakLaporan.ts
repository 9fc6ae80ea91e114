// Prints the previewed report from a hidden frame on A4. The frame gets a copy of the preview's DOM, so the
// values keep the escaping React gave them; the title names the saved PDF.
/** The report's own styles, used by the preview on the page and by the print frame alike. */
export const GAYA_DOKUMEN = `
.dok-laporan { font: 10pt/1.35 system-ui, sans-serif; color: #000; background: #fff; }
.dok-usaha { display: grid; margin-bottom: 6mm; }
.dok-laporan h2 { font-size: 13pt; margin: 0 0 2mm; }
.dok-laporan h3 { font-size: 11pt; margin: 5mm 0 2mm; }
.dok-tabel { width: 100%; border-collapse: collapse; }
.dok-tabel th, .dok-tabel td { border: 0.3mm solid #999; padding: 1mm 1.5mm; text-align: left; vertical-align: top; }
.dok-tabel .kanan { text-align: right; white-space: nowrap; }
.dok-tabel tfoot td, .dok-total td { font-weight: bold; }
.dok-tabel small { display: block; color: #555; }
.dok-catatan { font-size: 9pt; color: #333; }
`;

export function cetakLaporan(isi: HTMLElement, judul: string): void {
  const bingkai = document.createElement("iframe");
  bingkai.setAttribute("aria-hidden", "true");
  bingkai.style.cssText = "position:fixed;width:0;height:0;border:0;right:0;bottom:0";
  document.body.appendChild(bingkai);
  const dok = bingkai.contentDocument!;
  dok.open();
  dok.close();
  dok.title = judul;
  const gaya = dok.createElement("style");
  gaya.textContent = `@page { size: A4; margin: 14mm; }\n${GAYA_DOKUMEN}`;
  dok.head.appendChild(gaya);
  dok.body.appendChild(dok.importNode(isi, true));
  const jendela = bingkai.contentWindow!;
  jendela.addEventListener("afterprint", () => bingkai.remove());
  jendela.focus();
  jendela.print();
}
