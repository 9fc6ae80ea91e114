// Every purchase layout printed to PDF in Chromium: its key texts, page count and paper width, the escaping
// of hostile texts, and a total that equals what the transaction booked. PNGs are kept for review.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, test, type Page } from "@playwright/test";
import type { TemplatePembelian } from "../../client/documents/template.ts";
import { CATATAN_JAHAT, PIHAK_JAHAT, pembelian, TALLY_BIASA, TALLY_PANJANG, USAHA } from "./dokumen/contoh.ts";
import { siapkanHalaman, type HalamanUji } from "./dokumen/server.ts";

const hasil = fileURLToPath(new URL("../test-results/dokumen/", import.meta.url));
let halaman: HalamanUji;

test.beforeAll(async () => {
  mkdirSync(hasil, { recursive: true });
  halaman = await siapkanHalaman(join(hasil, "halaman"));
});
test.afterAll(async () => halaman?.tutup());

function rp(n: number): string {
  return "Rp " + String(Math.round(n)).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
}

interface Cetakan {
  teks: string;
  halaman: number;
  lebar: number;
  tinggi: number;
}

interface Permintaan {
  rekap: ReturnType<typeof pembelian>;
  kertas: string;
  template?: TemplatePembelian;
  antrian?: number;
  tanpaWatermark?: boolean;
  struk?: string;
}

/** Renders one document as the print frame would, saves its PDF and PNGs, and reads them back. */
async function cetak(page: Page, nama: string, p: Permintaan): Promise<Cetakan> {
  await page.goto(halaman.url);
  await page.waitForFunction(() => "uji" in window);
  const html = await page.evaluate((q) => (window as unknown as { uji: { dokumen(q: unknown): string } }).uji.dokumen(q), {
    ...p,
    usaha: USAHA,
  });
  await page.setContent(html);
  await page.evaluate(() => document.fonts.ready);
  // A roll gets one page as long as its content, sized the way the printer sizes it.
  await page.evaluate(() => (window as unknown as { uji: { ukurGulungan(d: Document): void } }).uji.ukurGulungan(document));
  const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
  const berkas = join(hasil, `${nama}.pdf`);
  writeFileSync(berkas, pdf);
  execFileSync("pdftoppm", ["-png", "-r", "60", berkas, join(hasil, nama)]);
  const info = execFileSync("pdfinfo", [berkas], { encoding: "utf8" });
  const ukuran = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info)!;
  return {
    teks: execFileSync("pdftotext", ["-layout", berkas, "-"], { encoding: "utf8" }).replace(/\s+/g, " "),
    halaman: Number(/Pages:\s+(\d+)/.exec(info)![1]),
    lebar: Number(ukuran[1]),
    tinggi: Number(ukuran[2]),
  };
}

const biasa = pembelian(TALLY_BIASA);
const dibukukan = rp(biasa.nilaiAkhir!);

test.describe("purchase layouts", () => {
  for (const [template, kertas, nama, teks] of [
    ["turus", "a4", "nota-turus-a4", ["NO. ANTRIAN", "002", "RINCIAN KAYU", "TALLY / TURUS", "AKUMULASI HARGA", "TOTAL BAYAR"]],
    ["tanpaTurus", "f4", "nota-tanpa-turus-f4", ["RINCIAN KAYU", "AKUMULASI HARGA", "TOTAL BAYAR", "Mengetahui"]],
    ["samping", "a4", "invoice-a4", ["INVOICE PEMBELIAN LOG", "#RINCIAN Meranti", "AKUMULASI TOTAL & PEMBAYARAN", "GRAND TOTAL", "Powered by Rimbawan"]],
  ] as const) {
    test(`${template} on ${kertas} prints one page whose total is the booked amount`, async ({ page }) => {
      const c = await cetak(page, nama, { rekap: biasa, kertas, template, antrian: 2 });
      for (const t of teks) expect(c.teks).toContain(t);
      expect(c.halaman).toBe(1);
      expect(c.lebar).toBeCloseTo(kertas === "a4" ? 595 : 612, 0);
      const total = template === "samping" ? "GRAND TOTAL" : "TOTAL BAYAR";
      expect(c.teks).toMatch(new RegExp(`${total}\\s+${dibukukan.replace(/\./g, "\\.")}`));
      // The mill-borne cost is listed outside the total, never inside it.
      expect(c.teks).toMatch(/Dibayar pabrik \(di luar total\)|DIBAYAR PABRIK \(DI LUAR TOTAL\)/);
    });
  }

  test("a draft prints the simple recap", async ({ page }) => {
    const draft = { ...biasa, status: "draft", transaksi: undefined, nilaiAkhir: undefined };
    const c = await cetak(page, "rekap-draft-a4", { rekap: draft, kertas: "a4" });
    for (const t of ["REKAP PERHITUNGAN", "Keterangan", "Pembelian Pak Budi", "Total batang", "32 btg", "TOTAL NILAI", rp(biasa.nilai!)]) {
      expect(c.teks).toContain(t);
    }
  });

  test("a long tally runs over several sheets", async ({ page }) => {
    const c = await cetak(page, "nota-panjang-a4", { rekap: pembelian(TALLY_PANJANG), kertas: "a4", template: "turus" });
    expect(c.halaman).toBeGreaterThan(1);
    expect(c.teks).toContain("TOTAL BAYAR");
  });

  test("a row left off the note leaves the printed total and gets a receipt of its own", async ({ page }) => {
    const r = pembelian(TALLY_BIASA, { retribusiTanpaNota: true });
    const nota = await cetak(page, "nota-tanpa-retribusi", { rekap: r, kertas: "a4", template: "tanpaTurus" });
    expect(nota.teks).not.toContain("Retribusi");
    expect(nota.teks).toContain(`TOTAL BAYAR ${rp(r.nilaiAkhir! + 35_000)}`);
    const struk = await cetak(page, "struk-retribusi-58", { rekap: r, kertas: "a4", struk: "retribusi" });
    for (const t of ["RETRIBUSI", "RB-P-2612-0007", "Slamet", "Volume", "2,5000 m³", "Tarif", "Rp 14.000 / m³", "NILAI", "Rp 35.000", "Dipotong dari pembayaran supplier", "Kasir"]) {
      expect(struk.teks).toContain(t);
    }
    expect(struk.lebar).toBeCloseTo(164, 0);
    expect(struk.halaman).toBe(1);
  });
});

test.describe("receipt rolls", () => {
  for (const [kertas, lebar, turus] of [["thermal80", 227, true], ["thermal58", 164, false]] as const) {
    test(`${kertas} keeps every table within ${lebar} pt and ${turus ? "draws" : "drops"} tally marks`, async ({ page }) => {
      const c = await cetak(page, `nota-${kertas}`, { rekap: biasa, kertas, template: "turus" });
      expect(c.lebar).toBeCloseTo(lebar, 0);
      expect(c.halaman).toBe(1);
      for (const t of ["NOTA PEMBELIAN", "DATA KIRIMAN", "RINCIAN KAYU", "TOTAL BAYAR", dibukukan]) expect(c.teks).toContain(t);
      const ukur = await page.evaluate(() => ({
        marks: document.querySelectorAll("svg.turus").length,
        lebarIsi: document.querySelector(".isi")!.scrollWidth,
        lebarBody: document.querySelector(".isi")!.clientWidth,
      }));
      expect(ukur.lebarIsi).toBeLessThanOrEqual(ukur.lebarBody);
      expect(ukur.marks > 0).toBe(turus);
    });
  }
});

test("hostile party names and notes print as text and run nothing", async ({ page }) => {
  const c = await cetak(page, "nota-nama-jahat", { rekap: biasa, kertas: "a4", template: "tanpaTurus" });
  expect(c.teks).toContain(`<img src=x onerror="parent.__xss=1">Pak "Budi" & Anak's`.slice(0, 40));
  expect(c.teks).toContain("<script>parent.__xss=2</script>");
  expect(c.teks).toContain("CV HUTAN <B>LESTARI</B>");
  const dom = await page.evaluate(() => ({
    gambar: [...document.images].map((i) => i.className),
    skrip: document.scripts.length,
    tebal: document.querySelectorAll("b").length,
  }));
  expect(dom).toEqual({ gambar: ["logo"], skrip: 0, tebal: 0 });
  expect(PIHAK_JAHAT).toContain("<img");
  expect(CATATAN_JAHAT).toContain("<script>");
});

test("the watermark shows only when it was asked for", async ({ page }) => {
  const polos = await cetak(page, "nota-tanpa-watermark", { rekap: biasa, kertas: "a4", template: "samping" });
  expect(polos.teks).not.toContain("Dibuat dengan aplikasi Rimbawan");
  const tanda = await cetak(page, "nota-watermark", { rekap: biasa, kertas: "a4", template: "samping", tanpaWatermark: false });
  expect(tanda.teks).toContain("Dibuat dengan aplikasi Rimbawan");
  expect(await page.locator(".wm").count()).toBe(1);
});

test("the print frame never runs scripts, goes away when printing ends and never piles up", async ({ page }) => {
  await page.goto(halaman.url);
  await page.waitForFunction(() => "uji" in window);
  const hasilCetak = await page.evaluate(async () => {
    const w = window as unknown as { uji: { print(html: string): Promise<void> }; __jalan?: number };
    const dokumen = '<!DOCTYPE html><html><head></head><body><p>Nota</p><script>parent.__jalan = 1</script></body></html>';
    // Headless Chromium opens no dialog: print() returns at once and no afterprint follows by itself.
    await w.uji.print(dokumen);
    const pertama = document.querySelector<HTMLIFrameElement>("iframe[data-cetak]")!;
    const sandbox = pertama.getAttribute("sandbox");
    await w.uji.print(dokumen);
    const sesudahDua = document.querySelectorAll("iframe[data-cetak]").length;
    const kedua = document.querySelector<HTMLIFrameElement>("iframe[data-cetak]")!;
    kedua.contentWindow!.dispatchEvent(new Event("afterprint"));
    return {
      sandbox,
      pertamaDiganti: !document.contains(pertama),
      sesudahDua,
      sesudahCetak: document.querySelectorAll("iframe[data-cetak]").length,
      jalan: w.__jalan ?? null,
    };
  });
  expect(hasilCetak).toEqual({ sandbox: "allow-same-origin allow-modals", pertamaDiganti: true, sesudahDua: 1, sesudahCetak: 0, jalan: null });
});
