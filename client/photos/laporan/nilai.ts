// The report's values that come from a saved transaction, and the transactions offered to fill them from.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { lineVolume, totals, type GarisUkur } from "../../measure/garis";
import { transaksiDagang, type Rekap } from "../../measure/transaksi/rekap";
import type { IdKolom } from "./kolom";

export type NilaiLaporan = Partial<Record<IdKolom, string>>;

const TANPA_LABEL = "Kayu log";
export const MAKS_PILIHAN = 15;

function teks(n: unknown): string {
  return typeof n === "string" ? n.trim() : "";
}

function garis(r: Rekap): GarisUkur[] {
  return Array.isArray(r.items) ? r.items : [];
}

/**
 * The latest purchases and sales that carry measured wood, newest first; the chosen record stays offered
 * ahead of them when it is older or a draft (a report asked for from its detail).
 */
export function pilihanTransaksi(riwayat: readonly Rekap[], dipilih = ""): Rekap[] {
  const waktu = (r: Rekap) => {
    const t = Date.parse(teks(r.tanggal));
    return Number.isFinite(t) ? t : -Infinity;
  };
  const terbaru = riwayat
    .filter((r) => transaksiDagang(r) && garis(r).length > 0)
    .sort((a, b) => waktu(b) - waktu(a))
    .slice(0, MAKS_PILIHAN);
  const tetap = dipilih ? riwayat.find((r) => r.id === dipilih && garis(r).length > 0) : undefined;
  return tetap && !terbaru.includes(tetap) ? [tetap, ...terbaru] : terbaru;
}

/** "Meranti, Kapur +1": the distinct species, each without its grade after " · ". */
export function teksJenis(items: readonly GarisUkur[]): string {
  const label: string[] = [];
  for (const g of items) {
    const l = teks(g.label).split(" · ")[0]!.trim();
    if (l && !label.includes(l)) label.push(l);
  }
  if (label.length === 0) return TANPA_LABEL;
  return label.length > 2 ? `${label[0]}, ${label[1]} +${label.length - 2}` : label.join(", ");
}

/** One line per distinct item label: "<label> — <n> btg · <v> m³". */
export function teksMuatan(items: readonly GarisUkur[], desimal: Desimal): string {
  const grup = new Map<string, { batang: number; volume: number }>();
  for (const g of items) {
    const l = teks(g.label) || TANPA_LABEL;
    const ada = grup.get(l) ?? { batang: 0, volume: 0 };
    ada.batang += g.jumlah;
    ada.volume += lineVolume(g);
    grup.set(l, ada);
  }
  return [...grup].map(([l, t]) => `${l} — ${formatJumlah(t.batang)} btg · ${formatVolume(t.volume, desimal)} m³`).join("\n");
}

/** "12 batang", or nothing for no logs. */
export function teksBatang(n: number): string {
  return n > 0 ? `${formatJumlah(n)} batang` : "";
}

export interface Konteks {
  desimal: Desimal;
  namaPengguna: string;
  namaUsaha: string;
}

/** What a report shows without a transaction: who made it and for which business. */
export function nilaiDasar(k: Konteks): NilaiLaporan {
  return { petugas: k.namaPengguna.trim(), usaha: k.namaUsaha.trim() };
}

export function nilaiDariTransaksi(r: Rekap, k: Konteks): NilaiLaporan {
  const d = r.transaksi ?? {};
  const items = garis(r);
  const total = totals(items);
  return {
    nota: teks(d.noNota),
    pihak: teks(d.pihak),
    kendaraan: teks(d.noMobil),
    sopir: teks(d.sopir),
    catatan: teks(d.catatan),
    petugas: teks(d.petugasTally) || k.namaPengguna.trim(),
    usaha: k.namaUsaha.trim(),
    jenis: teksJenis(items),
    batang: teksBatang(total.batang),
    volume: `${formatVolume(total.volume, k.desimal)} m³`,
    muatan: teksMuatan(items, k.desimal),
  };
}
