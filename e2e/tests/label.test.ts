// Log labels and field tally forms printed to PDF in Chromium: page sizes, page counts and key texts.
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, test, type Page } from "@playwright/test";
import { fieldForm } from "../../client/documents/form-lapangan/formLapangan.ts";
import { normalisasiSetelan } from "../../client/documents/form-lapangan/setelan.ts";
import { siapkanLabel } from "../../client/documents/label/jalankan.ts";
import { normalisasiTemplate } from "../../client/documents/label/template.ts";
import type { GarisUkur } from "../../client/measure/garis.ts";
import type { JenisKayu } from "../../client/measure/jenisKayu.ts";

const hasil = fileURLToPath(new URL("../test-results/label/", import.meta.url));
test.beforeAll(() => mkdirSync(hasil, { recursive: true }));

const MM = 72 / 25.4;

interface Cetakan {
  teks: string;
  halaman: number;
  lebar: number;
  tinggi: number;
}

async function cetak(page: Page, nama: string, html: string): Promise<Cetakan> {
  await page.setContent(html);
  await page.evaluate(() => document.fonts.ready);
  const berkas = join(hasil, `${nama}.pdf`);
  writeFileSync(berkas, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  execFileSync("pdftoppm", ["-png", "-r", "60", "-l", "2", berkas, join(hasil, nama)]);
  const info = execFileSync("pdfinfo", [berkas], { encoding: "utf8" });
  const ukuran = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info)!;
  return {
    teks: execFileSync("pdftotext", ["-layout", berkas, "-"], { encoding: "utf8" }).replace(/\s+/g, " "),
    halaman: Number(/Pages:\s+(\d+)/.exec(info)![1]),
    lebar: Number(ukuran[1]),
    tinggi: Number(ukuran[2]),
  };
}

function garis(label: string, tengah: number, jumlah: number): GarisUkur {
  return { id: `${label}${tengah}`, label, metode: "brereton", mode: "diameter", tengah, panjang: 4, jumlah, volumeSatuan: 0.2827 };
}

const sumber = { nota: "RB-P-0012", tanggal: "2026-12-14", pihak: "Pak Budi", sopir: "Anto", usaha: "UD Rimba Jaya" };
const muatan = [garis("Meranti", 30, 3), garis("Jati", 40, 2)];

test.describe("log labels", () => {
  for (const desain of ["standar", "kepala", "kotak"] as const) {
    test(`a roll of per-log labels in design ${desain} prints one ${"60×40"} mm page per label`, async ({ page }) => {
      const t = normalisasiTemplate({ versi: 2, isi: ["usaha", "nomor", "jenis", "ukuran", "volume"], besar: ["nomor"] });
      const run = siapkanLabel(t, sumber, muatan, { mode: "batang", desain, mulai: 7, salinan: 1, keterangan: "" }, 4);
      const c = await cetak(page, `label-gulungan-${desain}`, run.html);
      expect(c.halaman).toBe(5);
      expect(c.lebar).toBeCloseTo(60 * MM, 0);
      expect(c.tinggi).toBeCloseTo(40 * MM, 0);
      for (const s of ["LOG-0007", "LOG-0011", "Meranti", "Jati", "D 30 cm", "0,2827 m³"]) expect(c.teks).toContain(s);
      expect(c.teks.toUpperCase()).toContain("UD RIMBA JAYA");
    });
  }

  test("A4 sheets wrap labels side by side without splitting one across pages", async ({ page }) => {
    const t = normalisasiTemplate({ versi: 2, tataLetak: "a4", lebar: 100, tinggi: 70 });
    const banyak = [garis("Meranti", 30, 30)];
    const run = siapkanLabel(t, sumber, banyak, { mode: "batang", desain: "standar", mulai: 1, salinan: 1, keterangan: "Gudang B" }, 4);
    const c = await cetak(page, "label-a4", run.html);
    // 194 mm of usable width holds one 100 mm label per row; 281 mm of height holds three rows.
    expect(c.halaman).toBe(10);
    expect(c.lebar).toBeCloseTo(595, 0);
    for (const s of ["RB-P-0012", "14/12/2026", "Supplier", "Pak Budi", "Gudang B", "1 btg"]) expect(c.teks).toContain(s);
    // Every label's number is printed exactly once, none cut away.
    const nomor = await page.locator(".label").count();
    expect(nomor).toBe(30);
  });
});

const meranti: JenisKayu = {
  id: "m",
  nama: "Meranti",
  dMin: 8,
  dMax: 50,
  langkah: 1,
  varian: [{ id: "v1", label: "", panjang: 130, harga: 1 }],
};
const usaha = { nama: "UD Rimba Jaya", cabang: "", alamat: "Jl. Hutan 1", telepon: "0812", lokasi: "" };

test.describe("field tally forms", () => {
  test("a purchase form on A4 fits one page per copy with its table and signatures", async ({ page }) => {
    const c = await cetak(page, "form-pembelian-a4", fieldForm(meranti, { usaha, kertas: "a4", lembar: 2, setelan: normalisasiSetelan({}), tahun: 2026 }));
    expect(c.halaman).toBe(2);
    expect(c.lebar).toBeCloseTo(595, 0);
    for (const s of ["BERITA ACARA PEMBELIAN LOG (BAP)", "Nomor: BAP/", "/2026", "Meranti · panjang 130 cm · diameter 8–50 cm", "Hari / tanggal", "Turus", "Btg", "Total batang", "Pembeli, UD Rimba Jaya", "Dicetak dengan Rimbawan"]) {
      expect(c.teks).toContain(s);
    }
  });

  test("a loading form with classes and variants on F4 with a custom style", async ({ page }) => {
    const j: JenisKayu = {
      ...meranti,
      dMin: 15,
      dMax: 40,
      varian: [
        { id: "a", label: "Super", panjang: 130, harga: 1 },
        { id: "b", label: "", panjang: 260, harga: 1 },
      ],
      hargaKelas: [
        { dMin: 15, dMax: 19, harga: 1 },
        { dMin: 20, dMax: 999, harga: 2 },
      ],
    };
    const s = normalisasiSetelan({ jenis: "pengiriman", setelan: { gaya: { huruf: "serif", warna: "biru", baris: "rapat" }, custom: [{ id: "x", label: "No. SPK", letak: "info", nilai: "SPK-9" }] } });
    const c = await cetak(page, "form-pengiriman-f4", fieldForm(j, { usaha, kertas: "f4", lembar: 1, setelan: s, tahun: 2026 }));
    expect(c.halaman).toBe(1);
    expect(c.lebar).toBeCloseTo(612, 0);
    for (const s of ["BERITA ACARA PENGIRIMAN LOG", "Super 130", "260 cm", "D 15–19", "D ≥ 20", "No. SPK: SPK-9", "Pengirim, UD Rimba Jaya", "2 kelas harga"]) expect(c.teks).toContain(s);
    expect(c.teks).not.toContain("(BAP)");
  });
});
