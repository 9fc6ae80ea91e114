// One sheet description as a SpreadsheetML worksheet part.
import { GAYA_JUDUL, GAYA_KEPALA_KOLOM, GAYA_KOLOM } from "./gaya";
import { LEBAR_AWAL, type Lembar, type Nilai } from "./lembar";
import { serialTanggal } from "./serialTanggal";
import { teksXml } from "./teksXml";

export const DEKLARASI = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n';
export const NS_UTAMA = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

/** Column letters from a 0-based index: A … Z, AA, AB … (bijective base 26). */
export function hurufKolom(i: number): string {
  let n = i + 1;
  let huruf = "";
  while (n > 0) {
    huruf = String.fromCharCode(65 + ((n - 1) % 26)) + huruf;
    n = Math.floor((n - 1) / 26);
  }
  return huruf;
}

/**
 * One cell. Nothing for an empty unstyled cell; an empty styled element for an empty value or a number that is
 * not finite (so a NaN never prints in a money column); a value for a finite number or a date text in a date
 * column; otherwise an inline string.
 */
export function selXml(ref: string, nilai: Nilai, gaya: number, tanggal = false): string {
  const s = gaya === 0 ? "" : ` s="${gaya}"`;
  if (typeof nilai === "number") {
    return Number.isFinite(nilai) ? `<c r="${ref}"${s}><v>${nilai}</v></c>` : kosong(ref, s);
  }
  if (nilai === undefined || nilai === null || nilai === "") return kosong(ref, s);
  const serial = tanggal ? serialTanggal(nilai) : undefined;
  if (serial !== undefined) return `<c r="${ref}"${s}><v>${serial}</v></c>`;
  return `<c r="${ref}"${s} t="inlineStr"><is><t xml:space="preserve">${teksXml(nilai)}</t></is></c>`;
}

function kosong(ref: string, s: string): string {
  return s ? `<c r="${ref}"${s}/>` : "";
}

function baris(nomor: number, isi: string): string {
  return `<row r="${nomor}">${isi}</row>`;
}

export function lembarXml(l: Lembar): string {
  const huruf = l.kolom.map((_, i) => hurufKolom(i));
  const format = l.kolom.map((k) => k.format ?? "teks");
  const gayaIsi = format.map((f) => GAYA_KOLOM[f][0]);
  const gayaTotal = format.map((f) => GAYA_KOLOM[f][1]);
  const tanggal = format.map((f) => f === "tanggal");
  const kepala = l.kepala ?? [];
  const rows: string[] = [];
  kepala.forEach((teks, i) => rows.push(baris(i + 1, selXml(`A${i + 1}`, teks, GAYA_JUDUL))));
  const h = kepala.length > 0 ? kepala.length + 2 : 1;
  rows.push(baris(h, l.kolom.map((k, i) => selXml(`${huruf[i]}${h}`, k.judul, GAYA_KEPALA_KOLOM)).join("")));
  const tulis = (nomor: number, nilai: readonly Nilai[], gaya: readonly number[]) => {
    let isi = "";
    for (let i = 0; i < huruf.length; i++) isi += selXml(huruf[i]! + nomor, nilai[i], gaya[i]!, tanggal[i]);
    rows.push(baris(nomor, isi));
  };
  l.baris.forEach((b, i) => tulis(h + 1 + i, b, gayaIsi));
  if (l.total) tulis(h + 1 + l.baris.length, l.total, gayaTotal);

  const cols = l.kolom
    .map((k, i) => `<col min="${i + 1}" max="${i + 1}" width="${k.lebar ?? LEBAR_AWAL}" customWidth="1"/>`)
    .join("");
  const panel = `<pane ySplit="${h}" topLeftCell="A${h + 1}" activePane="bottomLeft" state="frozen"/>`;
  const terakhir = huruf[huruf.length - 1] ?? "A";
  const saring = l.baris.length > 0 ? `<autoFilter ref="A${h}:${terakhir}${h + l.baris.length}"/>` : "";
  return (
    `${DEKLARASI}<worksheet xmlns="${NS_UTAMA}">` +
    `<sheetViews><sheetView workbookViewId="0">${panel}</sheetView></sheetViews>` +
    `<cols>${cols}</cols><sheetData>${rows.join("")}</sheetData>${saring}</worksheet>`
  );
}
