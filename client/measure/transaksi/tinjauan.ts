// The cards of the pre-save review: what the user compares with the paper tally before saving.
import { formatDiameter } from "../../format/ukuran";
import { formatJumlah } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { lineLogs, lineVolume, representativeDiameter, type GarisUkur } from "../garis";
import type { BarisHarga } from "../harga";
import type { JenisKayu } from "../jenisKayu";
import { totalTab, type BagianBalok } from "../balok/volume";
import { speciesOfLine } from "./biayaVolume";
import type { JenisTransaksi } from "./rekap";

export interface KartuTinjauan {
  judul: string;
  nilai: string;
  rincian: string[];
  peringatan?: string;
}

export interface BahanTinjauan {
  jenis: JenisTransaksi;
  lines: readonly GarisUkur[];
  /** Sawn-timber parts of a record from the beam calculator, one group per tab. */
  bagian?: readonly BagianBalok[];
  jenisKayu: readonly JenisKayu[];
  rincian: readonly BarisHarga[];
  pihak: string;
  kodePihak: string;
  /** A purchase booked to "UMUM" although a name was typed, or with nothing typed. */
  supplierUmum: boolean;
  noMobil: string;
  sopir: string;
  nilaiAkhir: number;
  noNota: string;
  desimal: Desimal;
}

interface Kelompok {
  nama: string;
  lines: GarisUkur[];
}

function kelompokkan(lines: readonly GarisUkur[], jenis: readonly JenisKayu[]): Kelompok[] {
  const hasil: Kelompok[] = [];
  for (const g of lines) {
    const nama = speciesOfLine(g, jenis)?.nama ?? g.label ?? "Kayu";
    let k = hasil.find((x) => x.nama === nama);
    if (!k) hasil.push((k = { nama, lines: [] }));
    k.lines.push(g);
  }
  return hasil;
}

function batang(lines: readonly GarisUkur[]): number {
  return lines.reduce((t, g) => t + lineLogs(g), 0);
}

function volume(lines: readonly GarisUkur[]): number {
  return lines.reduce((t, g) => t + lineVolume(g), 0);
}

function diameter(g: GarisUkur): number | null {
  const d = representativeDiameter(g);
  return d === null ? null : Math.round(d * 10) / 10;
}

function kartuDiameter(judul: string, d: number, kelompok: readonly Kelompok[]): KartuTinjauan {
  const rincian = kelompok.flatMap((k) => {
    const n = batang(k.lines.filter((g) => diameter(g) === d));
    if (n === 0) return [];
    return [kelompok.length > 1 ? `${formatJumlah(n)} batang · ${k.nama}` : `${formatJumlah(n)} batang`];
  });
  return { judul, nilai: `${formatDiameter(d)} cm`, rincian };
}

export function kartuTinjauan(b: BahanTinjauan): KartuTinjauan[] {
  const kelompok = kelompokkan(b.lines, b.jenisKayu);
  const jumlah = [
    ...kelompok.map((k) => ({ nama: k.nama, batang: batang(k.lines), volume: volume(k.lines) })),
    ...(b.bagian ?? []).map((p) => ({ nama: p.tab.nama, ...totalTab(p.tab, p.isian) })),
  ];
  const banyak = jumlah.length > 1;
  const jumlahSemua = (f: "batang" | "volume") => jumlah.reduce((t, k) => t + k[f], 0);
  const kartu: KartuTinjauan[] = [
    { judul: "Jumlah jenis kayu", nilai: `${jumlah.length} jenis`, rincian: jumlah.map((k) => k.nama) },
    {
      judul: "Total batang",
      nilai: `${formatJumlah(jumlahSemua("batang"))} btg`,
      rincian: banyak ? jumlah.map((k) => `${k.nama}: ${formatJumlah(k.batang)} btg`) : [],
    },
    {
      judul: "Total volume",
      nilai: `${formatVolume(jumlahSemua("volume"), b.desimal)} m³`,
      rincian: banyak ? jumlah.map((k) => `${k.nama}: ${formatVolume(k.volume, b.desimal)} m³`) : [],
    },
  ];
  const diameterAda = b.lines.filter((g) => lineLogs(g) > 0).map(diameter).filter((d): d is number => d !== null);
  if (diameterAda.length > 0) {
    const besar = Math.max(...diameterAda);
    const kecil = Math.min(...diameterAda);
    kartu.push(kartuDiameter("Diameter terbesar", besar, kelompok));
    if (kecil !== besar) kartu.push(kartuDiameter("Diameter terkecil", kecil, kelompok));
  }
  const panjang = [...new Set(b.lines.filter((g) => g.panjang > 0).map((g) => Math.round(g.panjang * 100)))].sort((x, y) => x - y);
  kartu.push({ judul: "Panjang kayu", nilai: panjang.length ? panjang.map((p) => `${p} cm`).join(", ") : "-", rincian: [] });

  const pembelian = b.jenis === "pembelian";
  const kartuPihak: KartuTinjauan = {
    judul: pembelian ? "Supplier" : "Buyer",
    nilai: b.pihak.trim() || "-",
    rincian: b.kodePihak && b.kodePihak !== b.pihak ? [b.kodePihak] : [],
  };
  if (pembelian && b.supplierUmum) kartuPihak.peringatan = "Supplier tidak terdaftar: disimpan sebagai UMUM";
  else if (!b.pihak.trim()) kartuPihak.peringatan = "Nama belum diisi";
  kartu.push(kartuPihak);

  const kendaraan: KartuTinjauan = {
    judul: "Kendaraan",
    nilai: b.noMobil.trim().toUpperCase() || "-",
    rincian: b.sopir.trim() ? [`Sopir: ${b.sopir.trim()}`] : [],
  };
  if (!b.noMobil.trim() && !b.sopir.trim()) kendaraan.peringatan = "No. mobil & sopir kosong";
  kartu.push(kendaraan);

  const tanpaHarga = b.rincian.filter((r) => (r.batang > 0 || r.volume > 0) && !(r.harga > 0));
  if (tanpaHarga.length > 0) {
    const rincian = tanpaHarga.slice(0, 4).map((r) => `${r.label} · ${formatJumlah(r.batang)} btg`);
    if (tanpaHarga.length > 4) rincian.push(`+${tanpaHarga.length - 4} baris lain`);
    kartu.push({
      judul: "Kayu tanpa harga",
      nilai: `${tanpaHarga.length} baris Rp 0`,
      rincian,
      peringatan: "Harga belum diisi: kayu ini tidak ikut dibayar / ditagih",
    });
  }
  const total: KartuTinjauan = {
    judul: pembelian ? "Total dibayar" : "Total tagihan",
    nilai: formatRupiah(b.nilaiAkhir),
    rincian: [`No. nota ${b.noNota}`],
  };
  if (b.nilaiAkhir <= 0) total.peringatan = "Total Rp 0: harga belum diatur?";
  kartu.push(total);
  return kartu;
}
