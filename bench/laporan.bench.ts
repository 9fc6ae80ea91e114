// The full-year report (every figure of the reports page, profit included) over a company of 100,000 records,
// against JSON.parse of the same snapshot text, both in this process in the same run.
// Goal: ratio ≤ 1.
import "./klien.ts";
import { kas, rekap, TAHUN, utang } from "./tahunBesar.ts";

const { susunLaporan } = await import("../client/books/laporan/susunLaporan.ts");
const { rentangLaporan } = await import("../client/books/laporan/periodeLaporan.ts");

const KALI = Number(process.env.KALI ?? 15);

const teks = JSON.stringify({
  riwayat: Array.from({ length: 45_000 }, (_, i) => rekap(i)),
  kas: Array.from({ length: 40_000 }, (_, i) => kas(i)),
  utang: Array.from({ length: 15_000 }, (_, i) => utang(i)),
});
const rentang = rentangLaporan(`${TAHUN}-01-01`, `${TAHUN}-12-31`);

function median(daftar: number[]): number {
  const urut = [...daftar].sort((a, b) => a - b);
  const t = urut.length >> 1;
  return urut.length % 2 ? urut[t]! : (urut[t - 1]! + urut[t]!) / 2;
}

let periksa = 0;
const parse: number[] = [];
const laporan: number[] = [];
// Interleaved after a warm-up, so drift in the machine's speed affects both alike.
for (let i = -3; i < KALI; i++) {
  let t = performance.now();
  const data = JSON.parse(teks);
  const tParse = performance.now() - t;
  t = performance.now();
  const l = susunLaporan(data, rentang);
  const tLaporan = performance.now() - t;
  periksa += l.transaksi.length;
  if (i < 0) continue;
  parse.push(tParse);
  laporan.push(tLaporan);
}
const mParse = median(parse);
const mLaporan = median(laporan);
console.log(`full-year report over 100,000 records, median of ${KALI}: ${mLaporan.toFixed(1)} ms (${periksa / (KALI + 3)} transactions)`);
console.log(`JSON.parse of the same ${(teks.length / 1e6).toFixed(1)} MB snapshot text (baseline): ${mParse.toFixed(1)} ms`);
console.log(`ratio ${(mLaporan / mParse).toFixed(2)} (goal ≤ 1)`);
