// Style rules only the sale layouts use, added after the paper's own style sheet.
import { AKSEN } from "../gaya";
import { gulungan, type Kertas } from "../kertas";

export function gayaPenjualan(k: Kertas): string {
  const roll = gulungan(k);
  return `
table.ttd td { vertical-align: top; }
table.form td { padding: 1pt 2pt; vertical-align: top; }
table.form td.no-form { width: 18pt; }
table.form td.label-form { width: ${roll ? 45 : 34}%; }
.tempat-tanggal { margin-top: 8pt; text-align: ${roll ? "left" : "right"}; }
table.isian-tangan td.label { width: auto; white-space: nowrap; }
.kepada { margin: 6pt 0; }
.ttd-kanan { margin: 10pt 0 0 auto; width: 45%; text-align: center; }
.ruang-ttd { height: 48pt; }
table.kepala-pro td { vertical-align: top; }
td.bar-kiri { border-left: 6pt solid #1A237E; padding-left: 8pt; }
.nama-pro { font-weight: bold; font-size: 13pt; }
.judul-pro { font-weight: bold; font-size: 16pt; color: #1A237E; letter-spacing: 1pt; }
td.kanan-pro { width: 42%; }
table.ringkas-pro > tbody > tr > td { vertical-align: top; }
td.kotak-total { width: 30%; border: 1pt solid #1A237E; padding: 4pt 6pt; }
.banner { background: ${AKSEN}; color: #fff; padding: 6pt 8pt; margin-bottom: 6pt; }
.banner-judul { font-size: 16pt; font-weight: bold; }
th.judul-kelompok { text-align: left; }
table.strip-bap { margin: 6pt 0; border: 1.5pt solid ${AKSEN}; }
table.strip-bap td { padding: 3pt 6pt; }
table.dua-kolom > tbody > tr > td { width: 50%; vertical-align: top; padding: 0 2pt; }
.resmi { border: 1.5pt solid #000; padding: 10pt; font-family: 'Times New Roman', Times, serif; font-size: 11pt; }
`;
}
