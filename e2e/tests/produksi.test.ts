// The sawmill page in Chromium against the real backend: logs bought, sawn into beams with their yield, the
// beams sold with the money booked to cash (once, although the first save is cut off on the network), and
// the sale turned into own use, which removes its cash entry.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });
const angka = (page: Page | Locator, label: string) => page.locator("dt", { hasText: label }).locator("+ dd").first();

async function baris(p: Pengguna, tabel: "kas" | "produksi", pid: string): Promise<Record<string, unknown>[]> {
  const { data, error } = await p.klien.from(tabel).select("id, data").eq("perusahaan_id", pid).is("dihapus", null);
  if (error) throw new Error(JSON.stringify(error));
  return (data ?? []).map((b) => ({ id: b.id as string, ...(b.data as Record<string, unknown>) }));
}

async function beliLog(p: Pengguna, usaha: Usaha) {
  const tanggal = new Date().toISOString();
  const data = {
    id: "beli-1",
    tanggal,
    status: "pembelian",
    judul: "Pembelian Meranti",
    items: [{ id: "g1", metode: "huber", mode: "diameter", tengah: 30, panjang: 4, jumlah: 10, volumeSatuan: 0.05, label: "Meranti · Super" }],
  };
  const { error } = await p.klien
    .from("rekap")
    .upsert({ perusahaan_id: usaha.id, id: data.id, tanggal, cabang_id: usaha.cabang[0]!.id, data, diubah: tanggal, dihapus: null }, { onConflict: "perusahaan_id,id" });
  if (error) throw new Error(error.message);
}

test.use({ timezoneId: "Asia/Jakarta" });

test("logs to beams to a sale: yield, processed stock, cash booked once on retry and removed when the sale is unticked", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "sawmill");
  const usaha = await buatUsaha(pemilik, "UD Gergaji");
  await beliLog(pemilik, usaha);
  await page.setViewportSize({ width: 1100, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/produksi");
  await expect(page.getByText("Belum ada produksi", { exact: true })).toBeVisible();

  await page.getByRole("button", { name: "+ Catat produksi" }).click();
  const batch = dialog(page, "Catat produksi");
  await expect(batch.getByRole("button", { name: "Meranti · 0,5000 m³" })).toHaveAttribute("aria-pressed", "true");
  const log = batch.getByRole("region", { name: "Log Meranti" });
  await log.getByRole("row", { name: /D 30 · Super/ }).getByRole("button", { name: "Semua" }).click();
  await expect(log.getByLabel("Diolah Meranti D 30 Super")).toHaveValue("10");
  const hasil = batch.getByRole("region", { name: "Hasil #1" });
  await hasil.getByLabel("Tebal (cm)").fill("5");
  await hasil.getByLabel("Lebar (cm)").fill("10");
  await hasil.getByLabel("Jumlah (btg)").fill("30");
  await batch.getByRole("button", { name: "Simpan produksi" }).click();
  await expect(batch.getByRole("alert")).toHaveText("Rendemen di atas 100%: volume hasil lebih besar dari volume log. Periksa kembali ukuran dan jumlah batang.");
  await hasil.getByLabel("Jumlah (btg)").fill("10");
  await expect(angka(batch, "Rendemen")).toHaveText("40,0%");
  await batch.getByRole("button", { name: "Simpan produksi" }).click();
  await expect(batch).toHaveCount(0);
  await expect(angka(page, "Rendemen · 1 produksi")).toHaveText("40,0%");
  await expect(angka(page, "Log diolah")).toHaveText("0,5000 m³");
  await expect(page.getByRole("cell", { name: "Balok 5×10 cm · 400 cm × 10" })).toBeVisible();

  await page.getByRole("tab", { name: "Stok olahan (1)" }).click();
  await expect(page.getByRole("row", { name: /Balok 5×10 cm · 400 cm 10 0 0 10 btg 0,2000/ })).toBeVisible();

  // The record's save is cut off once; the cash entry before it goes through.
  let dipotong = 0;
  await page.route("**/rest/v1/produksi**", async (route) => {
    if (route.request().method() === "POST" && dipotong === 0) {
      dipotong += 1;
      await route.abort("internetdisconnected");
      return;
    }
    await route.fallback();
  });
  await page.getByRole("button", { name: "Jual / keluarkan" }).click();
  const jual = dialog(page, "Kayu olahan keluar");
  await expect(jual.getByRole("button", { name: "Dijual" })).toHaveAttribute("aria-pressed", "true");
  await jual.getByLabel("Jumlah Balok 5×10 cm · 400 cm").fill("10");
  await jual.getByLabel("Pembeli").fill("CV Maju");
  await jual.getByLabel("Harga per m³ (Rp)").fill("3000000");
  await expect(jual.getByLabel("Catat Rp 600.000 sebagai kas masuk")).toBeChecked();
  await jual.getByRole("button", { name: "Simpan", exact: true }).click();
  await expect(jual.getByRole("alert")).toBeVisible();
  expect(dipotong).toBe(1);
  await jual.getByRole("button", { name: "Simpan", exact: true }).click();
  await expect(jual).toHaveCount(0);
  await expect(page.getByText("Stok olahan kosong")).toBeVisible();

  const kas = await baris(pemilik, "kas", usaha.id);
  expect(kas.map((k) => [k.jenis, k.jumlah, k.kategori, k.catatan])).toEqual([["masuk", 600_000, "Penjualan kayu olahan", "CV Maju · 10 btg kayu olahan"]]);
  const keluar = (await baris(pemilik, "produksi", usaha.id)).filter((r) => r.jenis === "keluar");
  expect(keluar.map((r) => [r.pihak, r.harga, r.kasId, r.catatan])).toEqual([["CV Maju", 3_000_000, kas[0]!.id, "Dijual"]]);

  // The sale becomes own use: its cash entry goes, and so does the link.
  await page.getByRole("button", { name: /· CV Maju$/ }).click();
  const ubah = dialog(page, "Kayu olahan keluar");
  await expect(ubah.getByLabel("Jumlah Balok 5×10 cm · 400 cm")).toHaveValue("10");
  await ubah.getByRole("button", { name: "Dipakai sendiri" }).click();
  await ubah.getByRole("button", { name: "Simpan", exact: true }).click();
  await expect(ubah).toHaveCount(0);
  await expect(page.getByRole("button", { name: /· Dipakai sendiri$/ })).toBeVisible();
  expect(await baris(pemilik, "kas", usaha.id)).toEqual([]);
  const [dipakai] = (await baris(pemilik, "produksi", usaha.id)).filter((r) => r.jenis === "keluar");
  expect(dipakai).not.toHaveProperty("kasId");
  expect(dipakai).not.toHaveProperty("pihak");

  // The logs were used up: a new batch finds no log stock.
  await page.reload();
  await page.getByRole("button", { name: "+ Catat produksi" }).click();
  await expect(dialog(page, "Catat produksi").getByText("Stok log kosong. Catat pembelian log dulu, atau tambah stok lewat Stok → Koreksi.")).toBeVisible();
});

test("a batch whose purchase was deleted afterwards is not saved without those logs when it is edited", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "sawmillhapus");
  const usaha = await buatUsaha(pemilik, "UD Gergaji Ulang");
  const tanggal = new Date().toISOString();
  const simpan = async (tabel: "rekap" | "produksi", data: Record<string, unknown> & { id: string }) => {
    const { error } = await pemilik.klien
      .from(tabel)
      .upsert({ perusahaan_id: usaha.id, id: data.id, tanggal, cabang_id: usaha.cabang[0]!.id, data, diubah: tanggal, dihapus: null }, { onConflict: "perusahaan_id,id" });
    if (error) throw new Error(error.message);
  };
  await beliLog(pemilik, usaha);
  const sengon = { id: "s1", metode: "huber", mode: "diameter", panjang: 0, jumlah: 1, volumeSatuan: 1, volumeSaja: true, label: "Sengon" };
  await simpan("rekap", { id: "beli-2", tanggal, status: "pembelian", judul: "Pembelian Sengon", items: [sengon] });
  const batch = {
    id: "batch-1",
    tanggal,
    jenis: "produksi",
    operator: "Regu Joko",
    masuk: [
      { id: "kor-Super|30", metode: "huber", mode: "diameter", tengah: 30, panjang: 0, jumlah: 10, volumeSatuan: 0.05, label: "Meranti · Super" },
      { ...sengon, id: "kor-Sengon", volumeSatuan: 0.5 },
    ],
    hasil: [{ id: "h1", produk: "Balok", tebal: 5, lebar: 10, panjang: 400, batang: 20 }],
    catatan: "",
  };
  await simpan("produksi", batch);
  // The Meranti purchase turns out to be a double entry and is deleted after the batch was recorded.
  const hapus = await pemilik.klien.rpc("hapus_sinkron", { pid: usaha.id, p_tabel: "rekap", baris: [{ id: "beli-1", jenis: null, dihapus: null }] });
  expect(hapus.error).toBeNull();

  await page.setViewportSize({ width: 1100, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/produksi");
  await page.getByRole("cell", { name: "Balok 5×10 cm · 400 cm × 20" }).click();
  const ubah = dialog(page, "Ubah produksi");
  await expect(ubah.getByRole("button", { name: "Meranti · 0,0000 m³" })).toHaveAttribute("aria-pressed", "true");
  await expect(ubah.getByLabel("Diolah Meranti D 30 Super")).toHaveValue("10");
  await expect(angka(ubah, "Log")).toHaveText("1,0000 m³");
  await ubah.getByPlaceholder("mis. Mesin sempat mati 1 jam").fill("Catatan menyusul");
  await ubah.getByRole("button", { name: "Simpan produksi" }).click();
  await expect(ubah.getByRole("alert")).toHaveText("Sisa Meranti D 30 (Super) hanya 0 batang.");
  const [tersimpan] = await baris(pemilik, "produksi", usaha.id);
  expect(tersimpan!.masuk).toEqual(batch.masuk);
  expect(tersimpan!.catatan).toBe("");
});
