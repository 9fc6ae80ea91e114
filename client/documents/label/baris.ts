// What one label prints: its title and its rows, in the template's order, with empty values left out.
import { formatJumlah } from "../../format/angka";
import { keWaktu, sah } from "../../format/tanggal";
import { formatVolume, type Desimal } from "../../format/volume";
import type { IsiLabel } from "./buatLabel";
import { ISI_LABEL, type TemplateLabel } from "./template";

/** The record the labels are printed for; every field is optional. */
export interface SumberLabel {
  nota?: string;
  tanggal?: string | number | Date;
  /** Sales print the party as "Buyer", purchases and drafts as "Supplier". */
  penjualan?: boolean;
  pihak?: string;
  sopir?: string;
  mobil?: string;
  usaha?: string;
}

export interface BarisLabel {
  id: string;
  nama: string;
  nilai: string;
  tebal: boolean;
  besar: boolean;
}

export interface TampilanLabel {
  judul: string;
  baris: BarisLabel[];
}

const TEBAL = new Set(["nota", "jumlah", "volume"]);

function dua(n: number): string {
  return String(n).padStart(2, "0");
}

/** "14/12/2026"; a bare calendar date means that day in local time. */
export function tanggalLabel(nilai: SumberLabel["tanggal"]): string {
  if (nilai === undefined || nilai === "") return "";
  const m = typeof nilai === "string" ? /^(\d{4})-(\d{2})-(\d{2})$/.exec(nilai) : null;
  const d = m ? new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3])) : keWaktu(nilai);
  return sah(d) ? `${dua(d.getDate())}/${dua(d.getMonth() + 1)}/${d.getFullYear()}` : "";
}

function nilaiBaku(id: string, s: SumberLabel, l: IsiLabel, keterangan: string, desimal: Desimal): string {
  switch (id) {
    case "nota":
      return s.nota ?? "";
    case "tanggal":
      return tanggalLabel(s.tanggal);
    case "pihak":
      return s.pihak ?? "";
    case "sopir":
      return s.sopir ?? "";
    case "mobil":
      return s.mobil ?? "";
    case "jumlah":
      return `${formatJumlah(l.jumlah)} btg`;
    case "volume":
      return `${formatVolume(l.volume, desimal)} m³`;
    case "keterangan":
      return keterangan;
    case "jenis":
      return l.jenis;
    case "ukuran":
      return l.ukuran;
    case "panjang":
      return l.panjang;
    case "nomor":
      return l.nomor;
    default:
      return "";
  }
}

export function tampilanLabel(
  t: TemplateLabel,
  s: SumberLabel,
  l: IsiLabel,
  opsi: { keterangan: string; desimal: Desimal },
): TampilanLabel {
  let judul = "";
  const baris: BarisLabel[] = [];
  for (const id of t.isi) {
    if (id === "usaha") {
      judul = s.usaha?.trim() ?? "";
      continue;
    }
    const custom = id.startsWith("c:") ? t.kolomCustom.find((k) => `c:${k.id}` === id) : undefined;
    const nama = custom
      ? custom.nama.trim() || "Info"
      : id === "pihak"
        ? s.penjualan
          ? "Buyer"
          : "Supplier"
        : (ISI_LABEL.find((f) => f.id === id)?.cetak ?? "");
    const nilai = (custom ? custom.nilai : nilaiBaku(id, s, l, opsi.keterangan, opsi.desimal)).trim();
    if (!nilai) continue;
    baris.push({ id, nama, nilai, tebal: TEBAL.has(id), besar: t.besar.includes(id) });
  }
  return { judul, baris };
}
