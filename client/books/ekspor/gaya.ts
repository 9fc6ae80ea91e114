// The one fixed stylesheet of every workbook, and which of its cell formats each kind of cell takes.
import type { FormatKolom } from "./lembar";

export const GAYA_JUDUL = 5;
export const GAYA_KEPALA_KOLOM = 1;

/** Cell format index per column format: [body row, total row]. */
export const GAYA_KOLOM: Record<FormatKolom, readonly [number, number]> = {
  teks: [0, 6],
  angka: [9, 10],
  rupiah: [2, 7],
  m3: [3, 8],
  tanggal: [4, 6],
  persen: [11, 6],
};

const TEBAL = 'fontId="1" fillId="2" borderId="1" applyFont="1" applyFill="1" applyBorder="1"';

function xf(numFmt: number, tambahan = 'fontId="0" fillId="0" borderId="0"'): string {
  const format = numFmt === 0 ? "" : ' applyNumberFormat="1"';
  return `<xf numFmtId="${numFmt}" ${tambahan} xfId="0"${format}/>`;
}

const SEL = [
  xf(0),
  xf(0, TEBAL),
  xf(164),
  xf(165),
  xf(166),
  xf(0, 'fontId="2" fillId="0" borderId="0" applyFont="1"'),
  xf(0, TEBAL),
  xf(164, TEBAL),
  xf(165, TEBAL),
  xf(167),
  xf(167, TEBAL),
  xf(9),
];

const GARIS = '<color rgb="FF8D6E63"/>';

export const STYLES_XML =
  '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">' +
  '<numFmts count="4">' +
  '<numFmt numFmtId="164" formatCode="&quot;Rp&quot; #,##0"/>' +
  '<numFmt numFmtId="165" formatCode="#,##0.000"/>' +
  '<numFmt numFmtId="166" formatCode="dd/mm/yyyy"/>' +
  '<numFmt numFmtId="167" formatCode="#,##0"/>' +
  "</numFmts>" +
  '<fonts count="3">' +
  '<font><sz val="11"/><name val="Calibri"/></font>' +
  '<font><b/><sz val="11"/><name val="Calibri"/></font>' +
  '<font><b/><sz val="13"/><name val="Calibri"/></font>' +
  "</fonts>" +
  '<fills count="3">' +
  '<fill><patternFill patternType="none"/></fill>' +
  '<fill><patternFill patternType="gray125"/></fill>' +
  '<fill><patternFill patternType="solid"><fgColor rgb="FFEFEBE9"/><bgColor indexed="64"/></patternFill></fill>' +
  "</fills>" +
  '<borders count="2">' +
  "<border><left/><right/><top/><bottom/><diagonal/></border>" +
  `<border><left/><right/><top style="thin">${GARIS}</top><bottom style="thin">${GARIS}</bottom><diagonal/></border>` +
  "</borders>" +
  '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' +
  `<cellXfs count="${SEL.length}">${SEL.join("")}</cellXfs>` +
  '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>' +
  "</styleSheet>";
