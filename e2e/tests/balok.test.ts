// The beam calculator in Chromium against the real backend: the first own tab stores the built-in pallet
// tab too, counts give the volume, a draft is kept, and a draft the browser cannot keep is never reported
// as kept.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna } from "./support/pengguna.ts";
import { jawabanHilangSekali, putusSekali } from "./support/putus.ts";

async function tabBalok(p: Pengguna, pid: string) {
  const { data, error } = await p.klien.from("master").select("id, data").eq("perusahaan_id", pid).eq("jenis", "balok").is("dihapus", null);
  if (error) throw new Error(JSON.stringify(error));
  return (data ?? []).map((b) => b.data as { id: string; nama: string; ukuran: unknown[] });
}

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });

test("a new tab, its size, counts and a draft", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "balok");
  const usaha = await buatUsaha(pemilik, "UD Balok Jaya");
  await page.setViewportSize({ width: 1100, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/balok");
  await expect(page.getByRole("button", { name: "Palet", exact: true })).toBeVisible();
  expect(await tabBalok(pemilik, usaha.id)).toEqual([]);

  await page.getByRole("button", { name: "+ Tab" }).click();
  const tab = dialog(page, "Tab baru");
  await tab.getByLabel("Nama tab").fill("Usuk");
  await tab.getByLabel("Harga per m³ (opsional)").fill("2500000");
  await tab.getByRole("button", { name: "Simpan" }).click();
  const ukuran = dialog(page, "Ukuran baru");
  await ukuran.getByLabel("Panjang (cm)").fill("400");
  await ukuran.getByLabel("Tebal (cm)").fill("5");
  await ukuran.getByLabel("Lebar (cm), pisahkan dengan koma").fill("7.5, 8 ,8; 10/12");
  await expect(ukuran.getByText("Kolom lebar: 7,5 · 8 · 10 · 12")).toBeVisible();
  await ukuran.getByRole("button", { name: "Simpan" }).click();
  await expect(ukuran).toHaveCount(0);

  await expect.poll(async () => (await tabBalok(pemilik, usaha.id)).map((t) => t.nama).sort()).toEqual(["Palet", "Usuk"]);

  const sel = page.getByLabel("P 400 × T 5 cm L 10");
  await sel.fill("10+2");
  await sel.press("Enter");
  await expect(page.getByLabel("P 400 × T 5 cm L 12")).toBeFocused();
  const total = page.getByRole("complementary", { name: "Total" });
  await expect(total.getByText("Total Usuk · 12 btg")).toBeVisible();
  await expect(total.getByText("0,2400 m³")).toBeVisible();
  await expect(total.getByText("Rp 600.000")).toBeVisible();

  await total.getByRole("button", { name: "Simpan sebagai draft" }).click();
  await expect(page.getByRole("status")).toHaveText("Disimpan sebagai draft");
  await expect(total.getByRole("button", { name: "Perbarui draft" })).toBeVisible();
  await page.getByRole("button", { name: "Draft tersimpan (1)" }).click();
  await expect(page.getByText("sedang dibuka")).toBeVisible();

  // The papers print from the counts; the invoice takes its price, shipping and discount here.
  await total.getByRole("button", { name: "Cetak dokumen (surat jalan, invoice…)" }).click();
  const cetak = page.getByRole("dialog", { name: "Cetak dokumen balok" });
  await expect(cetak.getByRole("group", { name: "Isi muatan" }).getByText("Total: 12 btg · 0,2400 m³")).toBeVisible();
  await expect(cetak.getByRole("group", { name: "Penerima & pengiriman" }).getByLabel("Sopir")).toBeVisible();
  await cetak.getByRole("checkbox", { name: /^Invoice/ }).check();
  await cetak.getByLabel("Ongkos kirim (Rp)").fill("150000");
  await cetak.getByLabel("Potongan (Rp)").fill("50000");
  await expect(cetak.getByText("Total tagihan: Rp 700.000")).toBeVisible();
  const pratinjau = cetak.locator("iframe").contentFrame();
  await expect(pratinjau.getByText("Terbilang: Tujuh ratus ribu rupiah")).toBeVisible();
  await expect(pratinjau.getByText("Harap diterima barang-barang sebagai berikut:")).toBeVisible();

  // The preview is edited in place for this print; counts and volumes stay as computed.
  await expect(cetak.getByText(/^✎ Klik teks di pratinjau untuk mengubahnya sebelum dicetak\./)).toBeVisible();
  const kalimat = pratinjau.getByText("Harap diterima barang-barang sebagai berikut:");
  await kalimat.click();
  await page.keyboard.press("End");
  await page.keyboard.type(" (bongkar di gudang 2)");
  await expect(pratinjau.locator("td").filter({ hasText: /^\s*0,24(00)?( m³)?\s*$/ }).first()).toHaveAttribute("contenteditable", "false");
  await cetak.getByRole("button", { name: "Cetak / simpan PDF" }).click();
  const dicetak = page.locator("iframe[data-cetak]").contentFrame();
  await expect(dicetak.getByText("Harap diterima barang-barang sebagai berikut: (bongkar di gudang 2)")).toHaveCount(1);
  expect(await page.locator("iframe[data-cetak]").evaluate((f) => (f as HTMLIFrameElement).contentDocument!.querySelectorAll("[contenteditable]").length)).toBe(0);
  // A changed choice starts again from the computed page.
  await cetak.getByLabel("Potongan (Rp)").fill("60000");
  await expect(pratinjau.getByText("Harap diterima barang-barang sebagai berikut:", { exact: true })).toBeVisible();
  await cetak.getByRole("button", { name: "Tutup" }).click();

  // Counts survive a reload: they live in this browser.
  await page.reload();
  await expect(page.getByLabel("P 400 × T 5 cm L 10")).toHaveValue("12");
});

test("a draft the browser refuses to keep is reported as not saved", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "balok-penuh");
  await buatUsaha(pemilik, "UD Penuh");
  await masukAplikasi(page, backend, pemilik, "/#/balok");
  await page.getByLabel("P 130 × T 6 cm L 8").fill("5");
  await expect(page.getByText("Total Palet · 5 btg")).toBeVisible();
  // Storage is full from here on, as when a large logo fills the settings object.
  await page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  });
  await page.getByRole("button", { name: "Simpan sebagai draft" }).click();
  await expect(page.getByRole("status")).toHaveText("Draft gagal disimpan: penyimpanan browser penuh atau tidak diizinkan.");
  await expect(page.getByText("Disimpan sebagai draft")).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Draft tersimpan (0)" })).toBeVisible();
});

test("stock added again after its answer was lost is added once", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "balok-stok");
  const usaha = await buatUsaha(pemilik, "UD Stok Balok");
  await masukAplikasi(page, backend, pemilik, "/#/balok");
  await page.getByLabel("P 130 × T 6 cm L 8").fill("5");
  // The first write reaches the backend, but its answer never comes back.
  const hilang = await jawabanHilangSekali(page, "**/rest/v1/produksi**");
  const stok = page.getByRole("button", { name: "Masuk stok olahan sawmill" });
  await stok.click();
  await expect.poll(hilang).toBe(true);
  await expect(page.getByText("Total Palet · 5 btg")).toBeVisible();
  await stok.click();
  await expect(page.getByRole("status")).toHaveText("5 btg Palet masuk stok olahan");
  const { data, error } = await pemilik.klien.from("produksi").select("id, data").eq("perusahaan_id", usaha.id).is("dihapus", null);
  expect(error).toBeNull();
  expect(data).toHaveLength(1);
});

test("a purchase whose cash entry failed, its form closed and saved again, is one purchase", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "balok-beli");
  const usaha = await buatUsaha(pemilik, "UD Beli Balok");
  page.on("dialog", (d) => void d.accept());
  await masukAplikasi(page, backend, pemilik, "/#/balok");
  await page.getByLabel("P 130 × T 6 cm L 8").fill("5");
  // The first cash entry is lost on the way: the purchase itself is already stored.
  await putusSekali(page, /\/rest\/v1\/kas/);
  for (const percobaan of [1, 2]) {
    await page.getByRole("button", { name: "Simpan pembelian" }).click();
    const pilih = dialog(page, "Pembelian balok");
    await pilih.getByLabel("Harga Palet").fill("1000000");
    await pilih.getByRole("button", { name: "Lanjut" }).click();
    const form = dialog(page, "Simpan pembelian");
    await form.getByLabel(/^Supplier/).fill("Pak Budi");
    await form.getByRole("button", { name: "Simpan", exact: true }).click();
    const tinjau = dialog(page, "Cross check pembelian");
    await tinjau.getByRole("button", { name: "Tampilkan semua" }).click();
    await tinjau.getByRole("button", { name: "Data sesuai, simpan" }).click();
    if (percobaan === 1) {
      await expect(form.getByRole("alert")).toBeVisible();
      await form.getByRole("button", { name: "Batal" }).click();
    }
    await expect(form).toHaveCount(0);
  }
  await expect(page.getByRole("status")).toContainText("Pembelian tersimpan");
  const baca = async (tabel: string) => {
    const { data, error } = await pemilik.klien.from(tabel).select("id, data").eq("perusahaan_id", usaha.id).is("dihapus", null);
    if (error) throw new Error(JSON.stringify(error));
    return (data ?? []).map((r) => r.data as { status?: string; kategori?: string; rekapId?: string });
  };
  const beli = (await baca("rekap")).filter((r) => r.status === "pembelian");
  expect(beli).toHaveLength(1);
  expect((await baca("kas")).filter((k) => k.kategori === "Pembelian kayu")).toHaveLength(1);
});
