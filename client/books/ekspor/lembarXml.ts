// One sheet description as a SpreadsheetML worksheet part.
import { GAYA_JUDUL, GAYA_KEPALA_KOLOM, GAYA_KOLOM } from "./gaya";
import { LEBAR_AWAL, type Lembar, type Nilai } from "./lembar";
import { serialTanggal } from "./serialTanggal";
import { KeluaranTeks, type Keluaran } from "./keluaran";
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
 * column; otherwise an inline string. `awal` is the cell's start up to its reference ('<c r="B3').
 */
function tulisSel(k: Keluaran, awal: string, nilai: Nilai, gaya: number, tanggal: boolean): void {
  if (typeof nilai !== "number" && tanggal && nilai) {
    const serial = serialTanggal(nilai);
    if (serial !== undefined) nilai = serial;
  }
  const t = TENGAH[gaya]!;
  if (typeof nilai === "number" && Number.isFinite(nilai)) {
    k.tulis(awal);
    k.tulis(t.angka);
    k.tulis(String(nilai));
    k.tulis("</v></c>");
  } else if (typeof nilai === "string" && nilai !== "") {
    k.tulis(awal);
    k.tulis(t.teks);
    k.tulis(teksXml(nilai));
    k.tulis("</t></is></c>");
  } else if (gaya !== 0) {
    k.tulis(awal);
    k.tulis(t.kosong);
  }
}

// What follows a cell's reference, per cell format and kind of value.
const TENGAH = Array.from({ length: 12 }, (_, gaya) => {
  const s = gaya === 0 ? '"' : `" s="${gaya}"`;
  return { angka: `${s}><v>`, teks: `${s} t="inlineStr"><is><t xml:space="preserve">`, kosong: `${s}/>` };
});

export function selXml(ref: string, nilai: Nilai, gaya: number, tanggal = false): string {
  const k = new KeluaranTeks();
  tulisSel(k, `<c r="${ref}`, nilai, gaya, tanggal);
  return k.teks;
}

/** What one column writes for each of its cells; worked out once per sheet. */
interface TulisKolom {
  awal: string;
  gayaIsi: number;
  gayaTotal: number;
  tanggal: boolean;
}

export function tulisLembar(k: Keluaran, l: Lembar): void {
  const kolom: TulisKolom[] = l.kolom.map((x, i) => {
    const [gayaIsi, gayaTotal] = GAYA_KOLOM[x.format ?? "teks"];
    return { awal: `<c r="${hurufKolom(i)}`, gayaIsi, gayaTotal, tanggal: x.format === "tanggal" };
  });
  const kepala = l.kepala ?? [];
  const h = kepala.length > 0 ? kepala.length + 2 : 1;
  const cols = l.kolom
    .map((x, i) => `<col min="${i + 1}" max="${i + 1}" width="${x.lebar ?? LEBAR_AWAL}" customWidth="1"/>`)
    .join("");
  k.tulis(`${DEKLARASI}<worksheet xmlns="${NS_UTAMA}"><sheetViews><sheetView workbookViewId="0">`);
  k.tulis(`<pane ySplit="${h}" topLeftCell="A${h + 1}" activePane="bottomLeft" state="frozen"/>`);
  k.tulis(`</sheetView></sheetViews><cols>${cols}</cols><sheetData>`);
  kepala.forEach((teks, i) => {
    k.tulis(`<row r="${i + 1}">`);
    tulisSel(k, `<c r="A${i + 1}`, teks, GAYA_JUDUL, false);
    k.tulis("</row>");
  });
  const tulis = (nomor: number, nilai: readonly Nilai[], gaya: (x: TulisKolom) => number, tanggal: boolean) => {
    const r = String(nomor);
    k.tulis(`<row r="${r}">`);
    for (let i = 0; i < kolom.length; i++) {
      const x = kolom[i]!;
      tulisSel(k, x.awal + r, nilai[i], gaya(x), tanggal && x.tanggal);
    }
    k.tulis("</row>");
  };
  tulis(h, l.kolom.map((x) => x.judul), () => GAYA_KEPALA_KOLOM, false);
  const isi = (x: TulisKolom) => x.gayaIsi;
  l.baris.forEach((b, i) => tulis(h + 1 + i, b, isi, true));
  if (l.total) tulis(h + 1 + l.baris.length, l.total, (x) => x.gayaTotal, true);
  const terakhir = hurufKolom(Math.max(0, kolom.length - 1));
  k.tulis("</sheetData>");
  if (l.baris.length > 0) k.tulis(`<autoFilter ref="A${h}:${terakhir}${h + l.baris.length}"/>`);
  k.tulis("</worksheet>");
}

export function lembarXml(l: Lembar): string {
  const k = new KeluaranTeks();
  tulisLembar(k, l);
  return k.teks;
}
