// The sawn-timber papers printed to PDF in Chromium: titles, numbers, totals and amounts in words as the
// printed text reads them, sheets and rolls, and hostile recipient texts that stay text.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, test, type Page } from "@playwright/test";
import type { DataBalok } from "../../client/documents/kayu-olahan/data.ts";
import type { IdDokBalok } from "../../client/documents/kayu-olahan/katalog.ts";
import { USAHA } from "./dokumen/contoh.ts";
import { siapkanHalaman, type HalamanUji } from "./dokumen/server.ts";

const hasil = fileURLToPath(new URL("../test-results/balok/", import.meta.url));
let halaman: HalamanUji;

test.beforeAll(async () => {
  mkdirSync(hasil, { recursive: true });
  halaman = await siapkanHalaman(join(hasil, "halaman"));
});
test.afterAll(async () => halaman?.tutup());

const usuk = {
  id: "balok-1",
  nama: "Usuk",
  harga: 2_500_000,
  ukuran: [
    { id: "a", panjang: 400, tebal: 5, lebar: [8, 10] },
    { id: "b", panjang: 300, tebal: 4, lebar: [6] },
  ],
};
const palet = { id: "palet", nama: "Palet", urut: 0, ukuran: [{ id: "palet-130x6", panjang: 130, tebal: 6, lebar: [8, 10, 12, 14, 16] }] };

// Usuk: 12 × 400×10×5 = 0,24 m³ → 600.000; Palet 50 × 130×8×6 = 0,312 m³ → 312.000 at 1.000.000/m³.
type DataUji = Omit<DataBalok, "tanggal"> & { tanggal: string };
const muatan: DataUji = {
  bagian: [
    { tab: usuk, isian: { "a|10": 12 }, harga: 2_500_000 },
    { tab: palet, isian: { "palet-130x6|8": 50 }, harga: 1_000_000 },
  ],
  pembelian: false,
  penerima: {
    pembeli: `PT "Maju" <img src=x onerror="parent.__xss=1">`,
    alamat: "Jl. Lintas Timur <script>parent.__xss=2</script>",
    sopir: "Slamet",
    noPol: "BH 1234 AB",
    alatAngkut: "Truk engkel",
    jenisKayu: "Sengon",
    asalKayu: "Desa Sungai Gelam",
  },
  nomor: "2612-0001",
  tanggal: "2026-12-05T08:07:00+07:00",
  catatan: "Bongkar pagi",
  ongkos: 150_000,
  potongan: 62_000,
};

interface Cetakan {
  teks: string;
  /** Titles are letter-spaced, so pdftotext splits them: they are checked without blanks. */
  judul: string;
  halaman: number;
  lebar: number;
}

async function cetak(page: Page, nama: string, dok: IdDokBalok[], data: DataUji, kertas = "a4", tampilan = "ringkas"): Promise<Cetakan> {
  await page.goto(halaman.url);
  await page.waitForFunction(() => "uji" in window);
  const html = await page.evaluate(
    (q) => (window as unknown as { uji: { dokumenBalok(q: unknown): string } }).uji.dokumenBalok(q),
    { dok, data, kertas, tampilan, usaha: USAHA },
  );
  await page.setContent(html);
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => (window as unknown as { uji: { ukurGulungan(d: Document): void } }).uji.ukurGulungan(document));
  const berkas = join(hasil, `${nama}.pdf`);
  writeFileSync(berkas, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  execFileSync("pdftoppm", ["-png", "-r", "60", berkas, join(hasil, nama)]);
  const info = execFileSync("pdfinfo", [berkas], { encoding: "utf8" });
  const teks = execFileSync("pdftotext", ["-layout", berkas, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
  return {
    teks,
    judul: teks.replace(/ /g, ""),
    halaman: Number(/Pages:\s+(\d+)/.exec(info)![1]),
    lebar: Number(/Page size:\s+([\d.]+) x/.exec(info)![1]),
  };
}

test("all five papers of one shipment print on their own A4 pages and agree on the goods", async ({ page }) => {
  const c = await cetak(page, "balok-lima-a4", ["invoice", "sj", "rincian", "dko", "terima"], muatan);
  expect(c.halaman).toBe(5);
  expect(c.lebar).toBeCloseTo(595, 0);
  for (const j of ["INVOICE", "SURATJALAN", "RINCIANBARANG", "DAFTARKAYUOLAHAN(DKO)", "TANDATERIMABARANG"]) expect(c.judul).toContain(j);
  for (const t of [
    "INV-2612-0001", "Subtotal barang Rp 912.000", "Ongkos kirim + Rp 150.000", "Potongan − Rp 62.000",
    "Total tagihan Rp 1.000.000", "Terbilang: Satu juta rupiah", "Pembeli", "Hormat kami",
    "SJ-2612-0001", "Harap diterima barang-barang sebagai berikut:", "Truk engkel · BH 1234 AB",
    "Barang telah diterima dalam keadaan baik dan jumlah yang sesuai.",
    "PL-2612-0001", "Usuk · T 5 × P 400 cm", "Palet · T 6 × P 130 cm", "10 12 0,02000 0,2400", "8 50 0,00624 0,3120", "Rekap",
    "DKO-2612-0001", "Desa Sungai Gelam", "Penerbit DKO",
    "TT-2612-0001", "(Usuk, Palet) sejumlah 62 batang dengan volume 0,5520 m³",
    "Jambi, 05 Desember 2026",
  ]) {
    expect(c.teks).toContain(t);
  }
  // The goods table sums to the same pieces and volume in every paper.
  expect(c.teks.match(/Jumlah 62 0,5520/g)?.length).toBeGreaterThanOrEqual(3);
});

test("a purchase note from a saved transaction prints its note number and adjustments", async ({ page }) => {
  const beli: DataUji = {
    ...muatan,
    pembelian: true,
    noNota: "RB-P-2612-0009",
    ongkos: undefined,
    potongan: undefined,
    penyesuaian: [{ label: "Bongkar muat", jenis: "potongan", jumlah: 12_000 }],
  };
  const c = await cetak(page, "balok-nota-pembelian", ["invoice"], beli, "a4", "rinci");
  expect(c.judul).toContain("NOTAPEMBELIAN");
  for (const t of ["No. nota : RB-P-2612-0009", "Supplier", "Kendaraan", "5 × 10 × 400 cm", "Bongkar muat − Rp 12.000", "Total dibayar Rp 900.000", "Terbilang: Sembilan ratus ribu rupiah"]) {
    expect(c.teks).toContain(t);
  }
});

test("a sale with a mill result below the subtotal prints the difference as a deduction", async ({ page }) => {
  const jual: DataUji = { ...muatan, ongkos: undefined, potongan: undefined, noNota: "RB-J-2612-0004", penyesuaian: [], hasilPabrik: { batang: 60, volume: 0.5, nilai: 812_000 } };
  const c = await cetak(page, "balok-hasil-pabrik", ["invoice"], jual);
  expect(c.teks).toContain("Selisih hasil checker pabrik (60 btg · 0,5000 m³) − Rp 100.000");
  expect(c.teks).toContain("Total tagihan Rp 812.000");
  expect(c.teks).toContain("Terbilang: Delapan ratus dua belas ribu rupiah");
});

test("on a 58 mm roll the papers fit the width and leave out words and signatures", async ({ page }) => {
  const c = await cetak(page, "balok-58", ["invoice", "sj"], muatan, "thermal58");
  expect(c.lebar).toBeCloseTo(164, 0);
  expect(c.halaman).toBe(1);
  for (const t of ["INVOICE", "SURATJALAN"]) expect(c.judul).toContain(t);
  for (const t of ["Total tagihan", "Rp 1.000.000"]) expect(c.teks).toContain(t);
  expect(c.teks).not.toContain("Terbilang");
  const ukur = await page.evaluate(() => ({ isi: document.querySelector(".isi")!.scrollWidth, lebar: document.querySelector(".isi")!.clientWidth }));
  expect(ukur.isi).toBeLessThanOrEqual(ukur.lebar);
});

test("typed recipient texts print as text and run nothing", async ({ page }) => {
  const c = await cetak(page, "balok-nama-jahat", ["sj"], muatan);
  expect(c.teks).toContain(`PT "Maju" <img src=x onerror="parent.__xss=1">`);
  expect(c.teks).toContain("<script>parent.__xss=2</script>");
  const dom = await page.evaluate(() => ({ gambar: document.images.length, skrip: document.scripts.length }));
  expect(dom).toEqual({ gambar: 0, skrip: 0 });
});
