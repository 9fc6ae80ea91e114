// The dashboard and the profit report in Chromium on a company seeded through the real backend, with a PNG
// of each for review; and a stock correction made on the stock page.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";

async function simpan(p: Pengguna, usaha: Usaha, tabel: "rekap" | "kas" | "utang", data: Record<string, unknown> & { id: string; tanggal: string }) {
  const { error } = await p.klien.from(tabel).upsert(
    { perusahaan_id: usaha.id, id: data.id, tanggal: data.tanggal, data, diubah: new Date().toISOString(), dihapus: null },
    { onConflict: "perusahaan_id,id" },
  );
  if (error) throw new Error(`${tabel} ${data.id}: ${error.message}`);
}

function garis(label: string, tengah: number, jumlah: number, volumeSatuan: number) {
  return { id: `${label}-${tengah}`, metode: "huber", mode: "diameter", tengah, panjang: 4, jumlah, volumeSatuan, label };
}

function transaksi(id: string, status: string, tanggal: Date, pihak: string, items: unknown[], nilaiAkhir: number, penyesuaian: unknown[] = []) {
  return {
    id,
    status,
    tanggal: tanggal.toISOString(),
    judul: `${status === "pembelian" ? "Pembelian" : "Penjualan"} ${pihak}`,
    jenisId: "j",
    items,
    harga: 0,
    nilai: nilaiAkhir,
    nilaiAkhir,
    transaksi: { pihak, noNota: `RB-${id}`, penyesuaian },
  };
}

/** Meranti bought and sold this month (one sale paid by a buyer's down payment); Jati bought two months ago and sold now. */
async function usahaBerisi(p: Pengguna, usaha: Usaha) {
  const kini = new Date();
  const hariIni = (jam: number) => new Date(kini.getFullYear(), kini.getMonth(), kini.getDate(), jam);
  const duaBulanLalu = new Date(kini.getFullYear(), kini.getMonth() - 2, 10, 9);
  await simpan(p, usaha, "rekap", transaksi("b-jati", "pembelian", duaBulanLalu, "Bu Sari", [garis("Jati", 30, 4, 0.5)], 6_000_000));
  await simpan(p, usaha, "rekap", transaksi("b-meranti", "pembelian", hariIni(1), "Pak Budi", [garis("Meranti · Super", 30, 10, 0.5)], 12_000_000));
  await simpan(
    p,
    usaha,
    "rekap",
    transaksi("j-meranti", "penjualan", hariIni(2), "CV Maju", [garis("Meranti · Super", 30, 8, 0.5)], 8_000_000, [
      { id: "dp", label: "Potong uang muka (DP)", jumlah: 2_000_000, jenis: "potongan", panjarId: "u-dp" },
    ]),
  );
  await simpan(p, usaha, "rekap", transaksi("j-jati", "penjualan", hariIni(3), "Toko Baru", [garis("Jati", 30, 2, 0.5)], 3_000_000));
  const kas = (id: string, jenis: string, jumlah: number, kategori: string, extra: object = {}) =>
    simpan(p, usaha, "kas", { id, tanggal: hariIni(4).toISOString(), jenis, jumlah, kategori, catatan: "", ...extra });
  await kas("k1", "keluar", 12_000_000, "Pembelian kayu", { rekapId: "b-meranti" });
  await kas("k2", "masuk", 3_000_000, "Penjualan kayu", { rekapId: "j-jati" });
  await kas("k3", "keluar", 400_000, "BBM / solar");
  await kas("k4", "keluar", 5_000_000, "Uang muka (DP) supplier");
  await kas("k5", "keluar", 150_000, "Komisi makelar");
}

async function png(page: Page, info: { outputPath(n: string): string; attach(n: string, o: object): Promise<void> }, nama: string) {
  const berkas = info.outputPath(`${nama}.png`);
  await page.screenshot({ path: berkas, fullPage: true });
  await info.attach(nama, { path: berkas, contentType: "image/png" });
}

test.use({ timezoneId: "Asia/Jakarta" });

test("the dashboard shows the month's figures, both charts, stock and the latest transactions", async ({ page, backend }, info) => {
  const pemilik = await daftarPengguna(backend, "dasbor");
  const usaha = await buatUsaha(pemilik, "UD Laporan Jaya");
  await usahaBerisi(pemilik, usaha);
  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/dashboard");

  const angka = (label: string) => page.locator(".buku-angka dt", { hasText: label }).locator("+ dd");
  // The sale paid from the buyer's down payment counts at its full 10 jt.
  await expect(angka("Penjualan")).toHaveText("Rp 13.000.000");
  await expect(angka("Pembelian")).toHaveText("Rp 12.000.000");
  await expect(page.getByRole("img", { name: "Pembelian vs penjualan" })).toBeVisible();
  await expect(page.getByRole("img", { name: "Arus kas" })).toBeVisible();
  await expect(page.getByRole("region", { name: "Stok kayu" }).getByRole("row", { name: /Meranti/ })).toContainText("1,0000");
  await expect(page.getByRole("region", { name: "Transaksi terbaru" }).getByRole("row")).toHaveCount(4);

  await page.getByRole("button", { name: "m³" }).click();
  await expect(page.getByText(/Selisih volume: /)).toBeVisible();
  await png(page, info, "dashboard");
});

test("the profit report prices Jati from its earlier purchase and leaves advances out of the costs", async ({ page, backend }, info) => {
  const pemilik = await daftarPengguna(backend, "laba");
  const usaha = await buatUsaha(pemilik, "UD Laba Jaya");
  await usahaBerisi(pemilik, usaha);
  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/laporan");

  await page.getByRole("combobox", { name: "Laporan" }).selectOption("laba");
  const dok = page.getByLabel("Pratinjau laporan");
  await expect(dok.getByText("LAPORAN LABA RUGI & MITRA")).toBeVisible();
  await expect(dok.getByText("UD Laba Jaya")).toBeVisible();
  await expect(dok.getByRole("row", { name: /^Jati/ })).toContainText("Rp 3.000.000*");
  await expect(dok.getByRole("row", { name: /Biaya: BBM \/ solar/ })).toBeVisible();
  await expect(dok.getByRole("row", { name: /Biaya: Komisi makelar/ })).toBeVisible();
  await expect(dok.getByText("Biaya: Uang muka (DP) supplier")).toHaveCount(0);
  // Sales 13 jt − HPP (4 m³ × 2,4 jt + 1 m³ × 3 jt = 12,6 jt) − costs 550 rb.
  await expect(dok.getByRole("row", { name: /Laba bersih \(estimasi\)/ })).toContainText("(Rp 150.000)");
  await expect(dok.getByText(/\(\* harga beli rata-rata seluruh data/)).toBeVisible();
  await png(page, info, "laporan-laba");

  // Printing hands the documents' A4 page, named after the report and its period, to a hidden frame.
  await page.getByRole("button", { name: "Cetak / simpan PDF" }).click();
  const halaman = await page.locator("iframe[data-cetak]").getAttribute("srcdoc");
  expect(halaman).toMatch(/<title>Laba &amp; Mitra \d+ \S+ \d{4}( – \d+ \S+ \d{4})?<\/title>/);
  expect(halaman).toContain("size: 595");
  expect(halaman).toContain("Laba bersih (estimasi)");
});

test("a salary paid partly by deducting an advance costs its whole pay in the profit report", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "labagaji");
  const usaha = await buatUsaha(pemilik, "UD Gaji Laba");
  const kini = new Date();
  const bulanLalu = new Date(kini.getFullYear(), kini.getMonth() - 1, 20, 9).toISOString();
  const hariIni = new Date(kini.getFullYear(), kini.getMonth(), kini.getDate(), 1).toISOString();
  // Last month's advance of 1,5 jt, 500 rb of it deducted from today's salary of 3,4 jt, the rest paid in cash.
  await simpan(pemilik, usaha, "kas", { id: "k-kasbon", tanggal: bulanLalu, jenis: "keluar", jumlah: 1_500_000, kategori: "Kasbon karyawan", catatan: "Budi" });
  await simpan(pemilik, usaha, "utang", {
    id: "kasbon-budi",
    arah: "piutang",
    tipePihak: "karyawan",
    pihak: "Budi",
    jumlah: 1_500_000,
    tanggal: bulanLalu,
    catatan: "",
    cicilanGaji: 500_000,
    pembayaran: [{ id: "gaji-s1-kasbon-budi", tanggal: hariIni, jumlah: 500_000, catatan: "Potong gaji", slipId: "s1" }],
  });
  await simpan(pemilik, usaha, "kas", { id: "k-gaji", tanggal: hariIni, jenis: "keluar", jumlah: 2_900_000, kategori: "Gaji karyawan", catatan: "Budi · Gaji" });
  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/laporan");

  await page.getByRole("combobox", { name: "Laporan" }).selectOption("laba");
  const dok = page.getByLabel("Pratinjau laporan");
  await expect(dok.getByRole("row", { name: /Biaya: Gaji karyawan/ })).toContainText("Rp 3.400.000");
  await expect(dok.getByText("Biaya: Kasbon karyawan")).toHaveCount(0);
  await expect(dok.getByRole("row", { name: /Laba bersih \(estimasi\)/ })).toContainText("(Rp 3.400.000)");
});

test("a stock correction by volume lowers the species' remaining volume and can be deleted again", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "stok");
  const usaha = await buatUsaha(pemilik, "UD Stok Jaya");
  await usahaBerisi(pemilik, usaha);
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/stok");
  const sisa = page.locator(".buku-angka dt", { hasText: "Sisa stok" }).locator("+ dd");
  await expect(sisa).toHaveText("2,0000 m³");

  await page.getByRole("button", { name: "Koreksi stok" }).click();
  const dialog = page.getByRole("dialog", { name: "Koreksi stok" });
  await dialog.getByLabel("Jenis kayu").selectOption("Meranti");
  await dialog.getByRole("button", { name: "Volume total (m³)" }).click();
  await dialog.getByLabel("Volume dikurangi (m³)").fill("5");
  await dialog.getByRole("button", { name: "Simpan koreksi" }).click();
  await expect(dialog.getByRole("alert")).toHaveText("Sisa stok Meranti hanya 1,0000 m³.");
  await dialog.getByLabel("Volume dikurangi (m³)").fill("0,5");
  await dialog.getByRole("button", { name: "Simpan koreksi" }).click();
  await expect(dialog).toHaveCount(0);
  await expect(sisa).toHaveText("1,5000 m³");
  await expect(page.getByText("Susut · Meranti")).toBeVisible();

  await page.reload();
  await expect(sisa).toHaveText("1,5000 m³");
  page.once("dialog", (d) => void d.accept());
  await page.getByRole("button", { name: "Hapus koreksi Susut" }).click();
  await expect(sisa).toHaveText("2,0000 m³");
});
