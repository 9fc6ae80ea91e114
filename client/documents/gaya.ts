// The style sheet of each paper. Sizes are in pt so the preview and the printed page agree.
import { gulungan, lebarIsi, type Kertas } from "./kertas";

export const AKSEN = "#5D4037";
export const HURUF_TULIS = "RimbawanTulis, 'Segoe Print', 'Comic Sans MS', cursive";

export function gayaKertas(k: Kertas): string {
  const roll = gulungan(k);
  const garis = roll ? "1px dashed #000" : `1px solid ${AKSEN}`;
  const halaman = roll ? `${k.lebar}pt auto` : `${k.lebar}pt ${k.tinggi}pt`;
  const ukuranNama = roll ? (k.id === "thermal80" ? 11 : 10) : 16;
  return `
@page { size: ${halaman}; margin: ${k.margin}pt; }
* { box-sizing: border-box; }
html, body { margin: 0; padding: 0; }
body { font-family: ${k.huruf}; font-size: ${k.ukuranHuruf}pt; color: #000; line-height: 1.2;
  -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@media screen { body { width: ${k.lebar}pt; padding: ${k.margin}pt; background: #fff; }
  .putus { border-top: 1px dashed #9e9e9e; margin: 14pt 0; } }
.isi { width: ${lebarIsi(k)}pt; }
.putus { break-after: page; page-break-after: always; height: 0; }
.potong { text-align: center; margin: 6pt 0; white-space: nowrap; }
.kepala { text-align: center; }
.nama-usaha { font-weight: bold; font-size: ${ukuranNama}pt; }
.alamat { font-size: ${roll ? k.ukuranHuruf : 9.5}pt; }
.garis { border: 0; border-top: ${garis}; margin: 4pt 0; }
.judul { text-align: center; font-weight: bold; letter-spacing: 1.5pt; font-size: ${roll ? k.ukuranHuruf + 1 : 13}pt; margin: 6pt 0; }
.judul-seksi { font-weight: bold; margin: 6pt 0 2pt; color: ${roll ? "#000" : AKSEN}; }
table { border-collapse: collapse; width: 100%; }
table.info td { padding: 0.5pt 2pt; vertical-align: top; }
/* Narrow rolls: long names and amounts break inside their cell instead of pushing past the paper. */
${roll ? "td, th { overflow-wrap: anywhere; word-break: break-word; }" : ""}
table.info td.label { width: ${roll ? 38 : 24}%; }
table.tabel { margin: 2pt 0 4pt; }
table.tabel th, table.tabel td { padding: ${roll ? "1pt 1pt" : "1.5pt 4pt"}; vertical-align: middle; }
${
  roll
    ? "table.tabel th { border-bottom: 1px dashed #000; text-align: left; } table.tabel tr.jumlah td { border-top: 1px dashed #000; font-weight: bold; }"
    : `table.tabel th, table.tabel td { border: 0.75pt solid #8d6e63; } table.tabel th { background: #efe5dc; }
table.tabel tr.jumlah td { background: #f7f0ea; font-weight: bold; }`
}
.kanan { text-align: right; }
.tengah { text-align: center; }
.tebal { font-weight: bold; }
.kecil { font-size: 0.85em; }
.tulis { font-family: ${HURUF_TULIS}; font-size: ${roll ? 11.5 : 12.5}pt; color: #1F2A44; }
svg.turus { display: block; }
table.ttd { margin-top: 8pt; text-align: center; }
table.ttd .ruang { height: 44pt; border-bottom: 0.75pt solid #000; margin: 0 10pt; }
.kaki { text-align: center; color: #777; font-size: 7.5pt; margin-top: 6pt; }
.total-bayar { font-weight: bold; font-size: ${roll ? k.ukuranHuruf + 1 : 13}pt; margin: 4pt 0; padding: 3pt 6pt;
  ${roll ? "border-top: 1px dashed #000; border-bottom: 1px dashed #000;" : `border: 1.5pt solid ${AKSEN};`}
  display: flex; justify-content: space-between; }
.antrian { border: 1pt solid #000; background: #ffe97a; text-align: center; padding: 2pt 6pt; }
.antrian .no { font-size: 18pt; font-weight: bold; }
.bingkai { border: 1pt solid ${AKSEN}; padding: 6pt; }
.logo { width: 46pt; height: 46pt; object-fit: contain; }
.seksi-abu { background: #e0e0e0; font-weight: bold; padding: 2pt 4pt; margin-top: 8pt; }
.wm { position: fixed; left: 50%; top: 50%; transform: translate(-50%, -50%) rotate(-32deg); white-space: nowrap;
  font-family: Arial, Helvetica, sans-serif; font-weight: bold; color: rgba(78, 52, 46, 0.08);
  pointer-events: none; user-select: none; -webkit-user-select: none; z-index: 0; }
`;
}
