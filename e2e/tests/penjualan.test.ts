// The sale papers printed to PDF in Chromium, every document in every layout: key texts, numbers, one page
// each, totals equal to the booked amount, receipt rolls, and the editable preview with its locked numbers.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, test, type Page } from "@playwright/test";
import type { DokumenCustom } from "../../client/documents/penjualan/katalog.ts";
import { penjualan, USAHA_JUAL } from "../../client/documents/penjualan/uji/contoh.ts";
import { siapkanHalaman, type HalamanUji } from "./dokumen/server.ts";

const hasil = fileURLToPath(new URL("../test-results/penjualan/", import.meta.url));
let halaman: HalamanUji;

test.beforeAll(async () => {
  mkdirSync(hasil, { recursive: true });
  halaman = await siapkanHalaman(join(hasil, "halaman"));
});
test.afterAll(async () => halaman?.tutup());

const rp = (n: number) => "Rp " + String(Math.round(n)).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
// Titles are letter-spaced and pdftotext splits them, so texts are compared without blanks.
const rapat = (t: string) => t.replace(/\s+/g, "");

const CUSTOM: DokumenCustom[] = [{ id: "bast", judul: "BERITA ACARA SERAH TERIMA", catatan: "Diserahkan lengkap.", tampilkanHarga: true, ttd: ["Pengirim", "Penerima", "Saksi"] }];

interface Cetakan {
  teks: string;
  halaman: number;
  lebar: number;
}

async function cetak(page: Page, nama: string, dok: string[], versi: Record<string, string>, kertas = "a4", rekap = penjualan()): Promise<Cetakan> {
  await page.goto(halaman.url);
  await page.waitForFunction(() => "uji" in window);
  const html = await page.evaluate((q) => (window as unknown as { uji: { dokumenPenjualan(q: unknown): string } }).uji.dokumenPenjualan(q), {
    rekap,
    dok,
    versi,
    data: rekap.transaksi!.dokumen,
    custom: CUSTOM,
    kertas,
    usaha: USAHA_JUAL,
  });
  await page.setContent(html);
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => (window as unknown as { uji: { ukurGulungan(d: Document): void } }).uji.ukurGulungan(document));
  const berkas = join(hasil, `${nama}.pdf`);
  writeFileSync(berkas, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  execFileSync("pdftoppm", ["-png", "-r", "60", berkas, join(hasil, nama)]);
  const info = execFileSync("pdfinfo", [berkas], { encoding: "utf8" });
  return {
    teks: execFileSync("pdftotext", ["-layout", berkas, "-"], { encoding: "utf8" }),
    halaman: Number(/Pages:\s+(\d+)/.exec(info)![1]),
    lebar: Number(/Page size:\s+([\d.]+) x/.exec(info)![1]),
  };
}

const dibukukan = rp(penjualan().nilaiAkhir!);

const TABEL: readonly (readonly [dok: string, versi: string, teks: readonly string[]])[] = [
  ["invoice", "umum", ["INVOICE PENJUALAN", "RB-J-2611-0007", `TOTAL TAGIHAN ${dibukukan}`]],
  ["invoice", "profesional", ["Dokumen tagihan berdasarkan harga buyer.", "No Invoice", "INV-2611-0007", "Harga Buyer", `GRAND TOTAL ${dibukukan}`, "Nama & TT jelas"]],
  ["invoice", "kelas", ["#INVOICE INV-2611-0007", "HARGA / m³", "beragam", "TOTAL BAP", `GRAND TOTAL ${dibukukan}`]],
  ["sj", "umum", ["SURAT JALAN", "SJ-2611-0007", "Harap diterima barang-barang sebagai berikut:", "Truk · BH 1234 XY", "Barang telah diterima dalam keadaan baik"]],
  ["sj", "sederhana", ["Nomor : SJ-2611-0007", "Kepada Yth.", "MERANTI 130 CM", "Kendaraan: Truk · BH 1234 XY · Sopir: Slamet", "CV HUTAN LESTARI"]],
  ["sj", "bap", ["NO. SJ-2611-0007", "Tanggal BAP : 14/11/2026", "Jam datang", "Selesai Bongkar", "10 - 29", "Total BAP"]],
  ["rincian", "umum", ["RINCIAN BARANG", "Isi/btg (m³)", "Total batang : 32 btg", "Diperiksa oleh"]],
  ["rincian", "kelas", ["Kelas diameter (cm)", "≥ 30", "No. surat jalan : SJ-2611-0007"]],
  ["rincian", "duaKolom", ["Meranti 130 cm — 32 btg"]],
  ["rincian", "turus", ["TALLY / TURUS", "Penerima,"]],
  ["na", "umum", ["NOTA ANGKUTAN", "Nomor: NA-2611-0007", "Bukti hak atas lahan : SHM No. 123", "(14 hari)", "berlaku untuk satu kali pengangkutan", "Penerbit Nota Angkutan"]],
  ["dkb", "umum", ["DAFTAR KAYU BULAT (DKB)", "DKB-2611-0007", "Penerbit DKB"]],
  ["dko", "umum", ["DAFTAR KAYU OLAHAN (DKO)", "DKO-2611-0007", "Penerbit DKO"]],
  ["sakr", "umum", ["SURAT ANGKUTAN KAYU RAKYAT", "Nomor: SAKR-2611-0007", "Daftar kayu yang diangkut", "Penerbit SAKR"]],
  ["sakr", "resmi", ["(berlaku sebagai Deklarasi Hasil Hutan)", "Kumpeh", "14 (empat belas) hari", "27 November 2026", "GANISPHPL PKN/Pemilik TPKRT"]],
  ["sakr", "resmiRinci", ["Meranti 130 cm · Ø 10 - 29", "Meranti 130 cm · Ø ≥ 30"]],
  ["dkp", "umum", ["DEKLARASI KESESUAIAN PEMASOK", "DKP-2611-0007", "berasal dari sumber yang sah", "Yang menyatakan (bermeterai)"]],
  ["custom:bast", "umum", ["BERITA ACARA SERAH TERIMA", "BER-2611-0007", `TOTAL ${dibukukan}`, "Diserahkan lengkap.", "Saksi"]],
];

test("every sale document in every layout prints its key texts on one A4 page", async ({ page }) => {
  for (const [dok, versi, teks] of TABEL) {
    const c = await cetak(page, `${dok.replace(":", "-")}-${versi}`, [dok], { [dok]: versi });
    for (const t of teks) expect(rapat(c.teks), `${dok} ${versi}: ${t}`).toContain(rapat(t));
    expect(c.halaman, `${dok} ${versi}`).toBe(1);
    if (versi === "turus") expect(await page.locator("svg.turus").count()).toBeGreaterThan(0);
  }
});

test("one job prints every ticked paper on its own page, the mill difference included", async ({ page }) => {
  const rekap = penjualan("pabrik");
  const dok = ["invoice", "sj", "rincian", "na", "dkb", "dko", "sakr", "dkp"];
  const c = await cetak(page, "semua-pabrik", dok, { invoice: "profesional" }, "f4", rekap);
  expect(c.halaman).toBe(dok.length);
  expect(rapat(c.teks)).toContain(rapat("Selisih hasil checker pabrik (32 btg · 3,1000 m³) · downgrade (Rp 600.000)"));
  expect(rapat(c.teks)).toContain(rapat(`GRAND TOTAL ${rp(rekap.nilaiAkhir!)}`));
  // The transport note is printed, so the log list and the declaration name it as their attachment.
  expect(rapat(c.teks)).toContain(rapat("Lampiran dokumen : Nota Angkutan NA-2611-0007"));
  expect(rapat(c.teks)).toContain(rapat("Rincian per diameter terlampir (DKB)."));
});

test("a 58 mm roll prints every paper in its plain layout within the roll", async ({ page }) => {
  const c = await cetak(page, "gulungan-58", ["invoice", "sj", "rincian"], { invoice: "kelas", sj: "bap", rincian: "turus" }, "thermal58");
  expect(c.lebar).toBeCloseTo(164, 0);
  expect(c.halaman).toBe(1);
  const t = rapat(c.teks);
  for (const x of ["INVOICE PENJUALAN", "TOTAL TAGIHAN", "SURAT JALAN", "RINCIAN BARANG", "potong di sini"]) expect(t).toContain(rapat(x));
  expect(t).not.toContain("TOTALBAP");
  expect(await page.locator("svg.turus").count()).toBe(0);
  const ukur = await page.evaluate(() => ({ isi: document.querySelector(".isi")!.scrollWidth, body: document.querySelector(".isi")!.clientWidth }));
  expect(ukur.isi).toBeLessThanOrEqual(ukur.body);
});

test("the editable preview changes texts for the print and keeps counts and volumes locked", async ({ page }) => {
  await cetak(page, "pratinjau-ubah", ["sj", "na"], {});
  await page.evaluate(() => (window as unknown as { uji: { bukaUbahan(d: Document): void } }).uji.bukaUbahan(document));
  const kunci = await page.evaluate(() =>
    [...document.querySelectorAll("td")]
      .filter((td) => ["32", ": 32 batang", ": Truk"].includes(td.textContent ?? "") || td.textContent?.endsWith(" m³"))
      .map((td) => [td.textContent, td.isContentEditable]),
  );
  expect(kunci).toContainEqual(["32", false]);
  // The transport note's numbered lines carry the totals after ": ".
  expect(kunci).toContainEqual([": 32 batang", false]);
  expect(kunci.filter(([teks]) => String(teks).startsWith(": ") && String(teks).endsWith(" m³"))).toEqual([[expect.any(String), false]]);
  expect(kunci).toContainEqual([": Truk", true]);
  const sopir = page.locator("table.info td", { hasText: ": Slamet" });
  await sopir.click();
  await page.keyboard.press("End");
  await page.keyboard.type(" & Joko");
  await page.locator("table.tabel tr.jumlah td").nth(3).click();
  await page.keyboard.type("99");
  const dicetak = await page.evaluate(() => (window as unknown as { uji: { htmlUbahan(d: Document): string } }).uji.htmlUbahan(document));
  expect(dicetak).toContain("Slamet &amp; Joko");
  expect(dicetak).not.toContain("contenteditable");
  expect(dicetak).not.toContain("3299");
});
