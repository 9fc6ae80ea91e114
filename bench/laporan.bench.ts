// The full-year report (every figure of the reports page, profit included) over a company of 100,000 records,
// against JSON.parse of the same snapshot text, both in this process in the same run.
// Goal: ratio ≤ 1.
import { registerHooks } from "node:module";

// The client is written for the bundler, which resolves imports without file extensions.
registerHooks({
  resolve(spesifikasi, konteks, berikut) {
    try {
      return berikut(spesifikasi, konteks);
    } catch (galat) {
      if (!spesifikasi.startsWith(".")) throw galat;
      return berikut(`${spesifikasi}.ts`, konteks);
    }
  },
});

process.env.TZ ??= "Asia/Jakarta";
const { susunLaporan } = await import("../client/books/laporan/susunLaporan.ts");
const { rentangLaporan } = await import("../client/books/laporan/periodeLaporan.ts");

const TAHUN = 2026;
const JENIS = ["Meranti", "Jati", "Sengon", "Mahoni", "Keruing", "Bangkirai", "Kamper", "Akasia"];
const KATEGORI = ["BBM / solar", "Makan", "Upah karyawan", "Pembelian kayu", "Bayar utang", "Kasbon karyawan", "Selisih kas", "Komisi makelar"];
const KALI = Number(process.env.KALI ?? 15);

function waktu(i: number): string {
  return new Date(Date.UTC(TAHUN, 0, 1) + ((i * 7919) % 365) * 86_400_000 + (i % 86_400) * 1000).toISOString();
}

function garis(i: number, j: number) {
  const jenis = JENIS[(i + j) % JENIS.length];
  return {
    id: `g${i}-${j}`,
    metode: "huber",
    mode: "diameter",
    tengah: 20 + ((i * 3 + j) % 60),
    panjang: 4,
    jumlah: 1 + ((i + j) % 9),
    volumeSatuan: 0.1 + ((i * 13 + j) % 50) / 100,
    label: `${jenis} · Super`,
  };
}

function rekap(i: number) {
  const status = i % 20 === 0 ? "draft" : i % 2 ? "pembelian" : "penjualan";
  const gabungan = i % 5 === 0;
  const items = [garis(i, 0), garis(i, 1), garis(i, 2)];
  return {
    id: `r${i}`,
    tanggal: waktu(i),
    status,
    judul: `Transaksi ${i}`,
    jenisId: gabungan ? undefined : "j",
    bagian: gabungan ? [{ jenisId: "a" }, { jenisId: "b" }] : undefined,
    items,
    rincian: items.map((g) => ({ label: g.label, nilai: 1_000_000 + i })),
    nilai: 3_000_000 + i,
    nilaiAkhir: 2_900_000 + i,
    transaksi: {
      pihak: `Pihak ${i % 400}`,
      noNota: `RB-${i}`,
      penyesuaian: i % 7 === 0 ? [{ id: "dp", label: "Potong uang muka (DP)", jumlah: 500_000, jenis: "potongan", panjarId: "u1" }] : [],
    },
    cabangId: `c${i % 3}`,
  };
}

function kas(i: number) {
  return {
    id: `k${i}`,
    tanggal: waktu(i + 3),
    jenis: i % 3 ? "keluar" : "masuk",
    jumlah: 10_000 + (i % 1000) * 1000,
    kategori: KATEGORI[i % KATEGORI.length],
    catatan: `Catatan ${i}`,
    rekapId: i % 4 === 0 ? `r${i}` : undefined,
    cabangId: `c${i % 3}`,
  };
}

function utang(i: number) {
  return {
    id: `u${i}`,
    arah: i % 2 ? "utang" : "piutang",
    tipePihak: "supplier",
    pihak: `Pihak ${i % 400}`,
    jumlah: 5_000_000,
    tanggal: waktu(i + 11),
    catatan: "",
    pembayaran: [{ id: `p${i}`, tanggal: waktu(i + 12), jumlah: 1_000_000 * (i % 6), catatan: "" }],
    cabangId: `c${i % 3}`,
  };
}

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
