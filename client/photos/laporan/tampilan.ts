// The texts a report is made of: its time and place, the rows of its data block, the caption that goes with
// the shared picture and the file's name. Shared by every template so the picture and caption always agree.
import { NAMA_HARI, sah, tanggalBulanTahun } from "../../format/tanggal";
import { KOLOM, type IdKolom } from "./kolom";
import type { NilaiLaporan } from "./nilai";
import type { IsianKustom } from "./setelan";

export interface Lokasi {
  lat: number;
  lon: number;
  /** Metres; 0 or absent when unknown. */
  akurasi?: number;
  alamat?: string;
}

export const BRAND = "Powered by Rimbawan";
export const JUDUL_AWAL = "LAPORAN LAPANGAN";

const dua = (n: number) => String(n).padStart(2, "0");

export function jam(d: Date): string {
  return sah(d) ? `${dua(d.getHours())}:${dua(d.getMinutes())}` : "";
}

/** "Sabtu, 14 November 2026". */
export function tanggalHari(d: Date): string {
  return sah(d) ? `${NAMA_HARI[d.getDay()]}, ${tanggalBulanTahun(d)}` : "";
}

/** "Sabtu, 14 November 2026 · 07:35". */
export function teksWaktu(d: Date): string {
  return sah(d) ? `${tanggalHari(d)} · ${jam(d)}` : "";
}

/** "-0.502106, 117.153709 (±12 m)", and the address on a line of its own. */
export function teksLokasi(l: Lokasi): string {
  let t = `${l.lat.toFixed(6)}, ${l.lon.toFixed(6)}`;
  if (l.akurasi !== undefined && l.akurasi > 0) t += ` (±${Math.round(l.akurasi)} m)`;
  if (l.alamat?.trim()) t += `\n ${l.alamat.trim()}`;
  return t;
}

export interface Sel {
  id: string;
  label: string;
  nilai: string;
}

/** One row of the data block: a wide field alone, or up to two half-width ones side by side. */
export type Baris = { lebar: true; sel: [Sel] } | { lebar: false; sel: Sel[] };

/** The fields shown: chosen ones with a value in canonical order, then custom ones with label and value. */
export function selTampil(kolom: readonly IdKolom[], nilai: NilaiLaporan, custom: readonly IsianKustom[]): (Sel & { lebar: boolean })[] {
  const hasil: (Sel & { lebar: boolean })[] = [];
  for (const k of KOLOM) {
    const v = nilai[k.id]?.trim();
    if (kolom.includes(k.id) && v) hasil.push({ id: k.id, label: k.label, nilai: v, lebar: k.lebar });
  }
  for (const c of custom) {
    const label = c.label.trim();
    const v = c.nilai.trim();
    if (label && v) hasil.push({ id: c.id, label, nilai: v, lebar: v.length > 18 });
  }
  return hasil;
}

export function susunBaris(sel: readonly (Sel & { lebar: boolean })[]): Baris[] {
  const baris: Baris[] = [];
  let pasangan: Sel[] | undefined;
  for (const { lebar, ...s } of sel) {
    if (lebar) {
      pasangan = undefined;
      baris.push({ lebar: true, sel: [s] });
    } else if (pasangan && pasangan.length === 1) {
      pasangan.push(s);
      pasangan = undefined;
    } else {
      pasangan = [s];
      baris.push({ lebar: false, sel: pasangan });
    }
  }
  return baris;
}

export interface IsiKeterangan {
  judul: string;
  sel: readonly Sel[];
  /** A link to the spot on a map, when the place is chosen and known. */
  tautanPeta?: string;
}

/** The caption copied with the picture: WhatsApp bold for the title, one line per field. */
export function teksKeterangan(k: IsiKeterangan): string {
  const baris: string[] = [];
  if (k.judul.trim()) baris.push(`*${k.judul.trim()}*`);
  for (const s of k.sel) baris.push(`${s.label}: ${s.nilai.split("\n").map((b) => b.trim()).filter(Boolean).join("; ")}`);
  if (k.tautanPeta) baris.push(`Peta: ${k.tautanPeta}`);
  baris.push(BRAND);
  return baris.join("\n");
}

/** "Foto-Laporan-20261114-0735.jpg" from the report's local time. */
export function namaBerkas(d: Date | undefined): string {
  if (!d || !sah(d)) return "Foto-Laporan-foto.jpg";
  return `Foto-Laporan-${d.getFullYear()}${dua(d.getMonth() + 1)}${dua(d.getDate())}-${dua(d.getHours())}${dua(d.getMinutes())}.jpg`;
}

/** The title drawn: upper-cased; the framed template falls back to the load's species or the business. */
export function judulGambar(judul: string, bingkai: boolean, nilai: NilaiLaporan): string {
  const sendiri = judul.trim();
  if (!bingkai) return (sendiri || JUDUL_AWAL).toUpperCase();
  return (sendiri || nilai.jenis?.trim() || nilai.usaha?.trim() || "Foto Laporan").toUpperCase();
}
