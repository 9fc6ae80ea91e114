// The period report workbook (.xlsx) of a year of 100,000 records, against the same sheet rows written as CSV
// text, both from the same report figures in this process in the same run.
// Goal: ratio ≤ 3.
import "./klien.ts";
import { kas, rekap, TAHUN, utang, waktu } from "./tahunBesar.ts";

const { susunLaporan } = await import("../client/books/laporan/susunLaporan.ts");
const { rentangLaporan } = await import("../client/books/laporan/periodeLaporan.ts");
const { bukuLaporan } = await import("../client/books/ekspor/bukuLaporan.ts");
const { tulisXlsx } = await import("../client/books/ekspor/tulisXlsx.ts");

const KALI = Number(process.env.KALI ?? 9);
const SKEMA = ["harian", "m3", "mobil", "bm", "manual"] as const;

function upah(i: number) {
  return {
    id: `w${i}`,
    tanggal: waktu(i + 17),
    pekerja: `Pekerja ${i % 40}`,
    skema: SKEMA[i % SKEMA.length]!,
    banyak: 1 + (i % 7),
    tarif: 50_000 + (i % 10) * 5_000,
    jumlah: 100_000 + (i % 50) * 1_000,
    catatan: i % 3 ? "" : `Bongkar "rit" ${i}`,
    ...(i % 2 ? { dibayar: { tanggal: waktu(i + 18) } } : {}),
  };
}

// Plain JSON records, as the company snapshot holds them.
const sumber = JSON.parse(
  JSON.stringify({
    riwayat: Array.from({ length: 45_000 }, (_, i) => rekap(i)),
    kas: Array.from({ length: 35_000 }, (_, i) => kas(i)),
    utang: Array.from({ length: 12_000 }, (_, i) => utang(i)),
  }),
);
const daftarUpah = Array.from({ length: 8_000 }, (_, i) => upah(i));
const rentang = rentangLaporan(`${TAHUN}-01-01`, `${TAHUN}-12-31`);
const laporan = susunLaporan(sumber, rentang);
const isi = { laporan, upah: daftarUpah, rentang, periode: "1 Jan 2026 – 31 Des 2026", perusahaan: "UD Bangku", desimal: 4 as const, sekarang: new Date() };

function selCsv(n: unknown): string {
  if (n === undefined || n === null) return "";
  const t = String(n);
  return /[",\n\r]/.test(t) ? `"${t.replace(/"/g, '""')}"` : t;
}

/** The same sheet rows as one CSV text per sheet, encoded as a download would be. */
function csv(): number {
  let bytes = 0;
  const utf8 = new TextEncoder();
  for (const l of bukuLaporan(isi).lembar) {
    const baris = [...(l.kepala ?? []).map((k) => [k]), l.kolom.map((k) => k.judul), ...l.baris, ...(l.total ? [l.total] : [])];
    bytes += utf8.encode(baris.map((b) => b.map(selCsv).join(",")).join("\n")).length;
  }
  return bytes;
}

function xlsx(): number {
  return tulisXlsx(bukuLaporan(isi)).length;
}

function median(daftar: number[]): number {
  const urut = [...daftar].sort((a, b) => a - b);
  const t = urut.length >> 1;
  return urut.length % 2 ? urut[t]! : (urut[t - 1]! + urut[t]!) / 2;
}

const waktuXlsx: number[] = [];
const waktuCsv: number[] = [];
let besarXlsx = 0;
let besarCsv = 0;
// Interleaved after a warm-up, so drift in the machine's speed affects both alike.
for (let i = -2; i < KALI; i++) {
  let t = performance.now();
  besarXlsx = xlsx();
  const tXlsx = performance.now() - t;
  t = performance.now();
  besarCsv = csv();
  const tCsv = performance.now() - t;
  if (i < 0) continue;
  waktuXlsx.push(tXlsx);
  waktuCsv.push(tCsv);
}
const mXlsx = median(waktuXlsx);
const mCsv = median(waktuCsv);
const baris = laporan.transaksi.length + laporan.mutasiKas.length + laporan.utang.length + laporan.piutang.length;
console.log(`report workbook of a ${TAHUN} year (${baris} rows over nine sheets), median of ${KALI}: ${mXlsx.toFixed(1)} ms, ${(besarXlsx / 1e6).toFixed(1)} MB`);
console.log(`the same rows as CSV text (baseline): ${mCsv.toFixed(1)} ms, ${(besarCsv / 1e6).toFixed(1)} MB`);
console.log(`ratio ${(mXlsx / mCsv).toFixed(2)} (goal ≤ 3)`);
