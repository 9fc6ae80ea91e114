// The veneer page in Chromium against the real backend: a log volume peeled into wet sheets, dried and
// graded, the graded sheets sold with the money booked to cash, and a drying run reopened for editing.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi } from "./support/pengguna.ts";

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });
const angka = (scope: Page | Locator, label: string) => scope.locator("dt", { hasText: label }).locator("+ dd").first();

test.use({ timezoneId: "Asia/Jakarta" });

test("peel, dry and grade, sell graded sheets: yields, shares, stock per stage and the sale's cash entry", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "veneer");
  const usaha = await buatUsaha(pemilik, "PT Kupas");
  const tanggal = new Date().toISOString();
  const beli = { id: "beli-1", tanggal, status: "pembelian", items: [{ id: "g1", metode: "huber", mode: "diameter", panjang: 0, jumlah: 1, volumeSatuan: 1, volumeSaja: true, label: "Sengon" }] };
  const { error } = await pemilik.klien
    .from("rekap")
    .upsert({ perusahaan_id: usaha.id, id: beli.id, tanggal, cabang_id: usaha.cabang[0]!.id, data: beli, diubah: tanggal, dihapus: null }, { onConflict: "perusahaan_id,id" });
  expect(error).toBeNull();
  await page.setViewportSize({ width: 1100, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/veneer");
  await expect(page.getByText("Belum ada produksi veneer")).toBeVisible();

  await page.getByRole("button", { name: "+ Kupas log" }).click();
  const kupas = dialog(page, "Kupas log (veneer)");
  await kupas.getByRole("region", { name: "Log Sengon" }).getByLabel("Volume (m³)").fill("1");
  const baris = kupas.getByRole("region", { name: "Veneer #1" });
  await baris.getByRole("button", { name: "1,5", exact: true }).click();
  await baris.getByLabel("Jumlah (lbr)").fill("100");
  await expect(angka(kupas, "Rendemen")).toHaveText("50,7%");
  await kupas.getByRole("button", { name: "Simpan kupas log" }).click();
  await expect(kupas).toHaveCount(0);
  await expect(angka(page, "Rendemen kupas · 1×")).toHaveText("50,7%");

  await page.getByRole("button", { name: "Kering & grading" }).click();
  const kering = dialog(page, "Pengeringan & grading");
  const ukuran = "1,5 mm · 130×260";
  await kering.getByLabel(`Dikeringkan ${ukuran}`).fill("100");
  await kering.getByLabel(`Grade A ${ukuran}`).fill("60");
  await kering.getByLabel(`Grade B ${ukuran}`).fill("30");
  await kering.getByLabel(`Grade Reject ${ukuran}`).fill("5");
  await expect(angka(kering, "Susut")).toHaveText("5,0%");
  await kering.getByRole("button", { name: "Simpan pengeringan" }).click();
  await expect(kering).toHaveCount(0);
  const grading = page.getByRole("table", { name: "Hasil grading" });
  await expect(grading.getByRole("row")).toHaveText([/Grade A · Face60 lbr.*63,2%/, /Grade B · Back30 lbr.*31,6%/, /Grade Reject · Afkir5 lbr.*5,3%/]);

  await page.getByRole("tab", { name: "Stok veneer (3)" }).click();
  await page.getByRole("button", { name: "Jual / keluarkan" }).click();
  const jual = dialog(page, "Veneer keluar");
  await jual.getByLabel(`Jumlah Kering A · ${ukuran}`).fill("60");
  await jual.getByLabel("Pembeli").fill("PT Lapis");
  await jual.getByLabel("Harga per m³ (Rp)").fill("2.000.000");
  await expect(jual.getByLabel("Catat Rp 608.400 sebagai kas masuk")).toBeChecked();
  await jual.getByRole("button", { name: "Simpan", exact: true }).click();
  await expect(jual).toHaveCount(0);
  await expect(page.getByRole("tab", { name: "Stok veneer (2)" })).toBeVisible();

  const { data } = await pemilik.klien.from("kas").select("data").eq("perusahaan_id", usaha.id).is("dihapus", null);
  expect((data ?? []).map((b) => [b.data.kategori, b.data.jumlah, b.data.catatan])).toEqual([["Penjualan veneer", 608_400, "PT Lapis · 60 lbr veneer"]]);

  // The drying run offers its own wet sheets again when reopened.
  await page.getByRole("tab", { name: "Produksi" }).click();
  await page.getByRole("row", { name: /Kering & grading/ }).click();
  const ubah = dialog(page, "Ubah pengeringan");
  await expect(ubah.getByRole("row", { name: new RegExp(`${ukuran} 100 lbr`) })).toBeVisible();
  await expect(ubah.getByLabel(`Dikeringkan ${ukuran}`)).toHaveValue("100");
});
