// The wages page in Chromium against the real backend: a day wage and a supplier-deducted BM wage paid in one
// action whose wage save is cut off once and retried, then the payment cancelled with its cash entry; and a
// payment the owner booked cancelled by a member who holds only the wages right.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, tambahAnggota, type Pengguna } from "./support/pengguna.ts";

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });
const angka = (page: Page, label: string) => page.locator("dt", { hasText: label }).locator("+ dd").first();

async function baris(p: Pengguna, tabel: "kas" | "upah" | "master", pid: string): Promise<Record<string, unknown>[]> {
  const { data, error } = await p.klien.from(tabel).select("id, data").eq("perusahaan_id", pid).is("dihapus", null);
  if (error) throw new Error(JSON.stringify(error));
  return (data ?? []).map((b) => ({ id: b.id as string, ...(b.data as Record<string, unknown>) }));
}

async function catatUpah(page: Page, isi: (d: ReturnType<typeof dialog>) => Promise<void>) {
  await page.getByRole("button", { name: "+ Catat upah" }).click();
  const d = dialog(page, "Catat upah");
  await isi(d);
  await d.getByRole("button", { name: "Simpan upah" }).click();
  await expect(d).toHaveCount(0);
}

test.use({ timezoneId: "Asia/Jakarta" });

test("paying books the cash once despite a cut-off save; cancelling reverts the cash-paid wage and deletes its entry", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "upah");
  const usaha = await buatUsaha(pemilik, "UD Upah Jaya");
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/upah");
  await expect(page.getByText("Belum ada catatan upah")).toBeVisible();

  await catatUpah(page, async (d) => {
    await d.getByLabel("Nama pekerja").fill("Budi");
    await d.getByLabel("Nama pekerja").press("Enter");
    await d.getByLabel("Tarif per hari (Rp)").fill("200.000");
    await expect(d.getByText("Upah: Rp 200.000")).toBeVisible();
  });
  await catatUpah(page, async (d) => {
    await d.getByRole("button", { name: "Budi", exact: true }).click();
    await d.getByRole("button", { name: "BM", exact: true }).click();
    await d.getByLabel("Total BM (Rp)").fill("50.000");
    await expect(d.getByRole("button", { name: "Dipotong ke supplier" })).toHaveAttribute("aria-pressed", "true");
  });
  await expect(angka(page, "Upah belum dibayar")).toHaveText("Rp 250.000");
  // The typed worker became an employee.
  expect((await baris(pemilik, "master", usaha.id)).map((m) => m.nama)).toEqual(["Budi"]);

  // The first wage save after the cash entry is cut off on the network.
  let dipotong = 0;
  await page.route("**/rest/v1/upah**", async (route) => {
    if (route.request().method() === "POST" && dipotong === 0) {
      dipotong += 1;
      await route.abort("internetdisconnected");
      return;
    }
    await route.fallback();
  });
  await page.getByRole("button", { name: "Bayar Rp 250.000" }).click();
  const bayar = dialog(page, "Bayar upah?");
  await expect(bayar.getByText("Budi: 2 catatan, total Rp 250.000.")).toBeVisible();
  await expect(
    bayar.getByText('Rp 200.000 dicatat sebagai kas keluar "Upah karyawan". Rp 50.000 BM yang dipotong ke supplier tidak masuk kas.'),
  ).toBeVisible();
  await bayar.getByRole("button", { name: "Bayar", exact: true }).click();
  await expect(bayar.getByRole("alert")).toBeVisible();
  expect(dipotong).toBe(1);
  await bayar.getByRole("button", { name: "Bayar", exact: true }).click();
  await expect(bayar).toHaveCount(0);
  await expect(angka(page, "Upah belum dibayar")).toHaveText("Rp 0");
  await expect(page.getByText("Tidak ada upah tertunda")).toBeVisible();

  const kas = await baris(pemilik, "kas", usaha.id);
  expect(kas.map((k) => [k.jenis, k.jumlah, k.kategori, k.catatan])).toEqual([["keluar", 200_000, "Upah karyawan", "Budi · 1 catatan upah"]]);
  const dibayar = () =>
    baris(pemilik, "upah", usaha.id).then((u) =>
      u.map((w) => [w.skema, (w.dibayar as { kasId?: string } | undefined)?.kasId ?? (w.dibayar ? "tanpa kas" : "belum")]).sort(),
    );
  expect(await dibayar()).toEqual([["bm", "tanpa kas"], ["harian", kas[0]!.id]]);

  await page.reload();
  await page.getByRole("tab", { name: "Riwayat" }).click();
  await page.getByRole("button", { name: "Budi · Rp 200.000 · dibayar" }).click();
  const detail = dialog(page, "Upah · Budi");
  await expect(detail.getByText("2 catatan yang dibayar bersamaan")).toBeVisible();
  let tanya = "";
  page.once("dialog", (d) => {
    tanya = d.message();
    void d.accept();
  });
  await detail.getByRole("button", { name: "Batalkan pembayaran" }).click();
  await expect(detail).toHaveCount(0);
  expect(tanya).toBe('Catatan upah ini kembali menjadi "belum dibayar" dan kas keluar pembayarannya dihapus. Lanjutkan?');
  await expect(angka(page, "Upah belum dibayar")).toHaveText("Rp 200.000");
  expect(await baris(pemilik, "kas", usaha.id)).toEqual([]);
  expect(await dibayar()).toEqual([["bm", "tanpa kas"], ["harian", "belum"]]);
});

test("a member with only the wages right cancels the owner's payment, cash entry included", async ({ page, browser, backend }) => {
  const pemilik = await daftarPengguna(backend, "upah");
  const usaha = await buatUsaha(pemilik, "UD Upah Regu");
  const petugas = await tambahAnggota(backend, pemilik, usaha, { akses: ["upah"] });
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/upah");
  await catatUpah(page, async (d) => {
    await d.getByLabel("Nama pekerja").fill("Sari");
    await d.getByRole("button", { name: "+ Tambah" }).click();
    await d.getByRole("button", { name: "Manual", exact: true }).click();
    await d.getByLabel("Jumlah upah (Rp)").fill("90.000");
  });
  await page.getByRole("button", { name: "Bayar Rp 90.000" }).click();
  await dialog(page, "Bayar upah?").getByRole("button", { name: "Bayar", exact: true }).click();
  await expect(page.getByText("Tidak ada upah tertunda")).toBeVisible();
  expect((await baris(pemilik, "kas", usaha.id)).map((k) => k.jumlah)).toEqual([90_000]);

  const lain = await browser.newContext({ timezoneId: "Asia/Jakarta", viewport: { width: 1100, height: 800 } });
  const halaman = await lain.newPage();
  await masukAplikasi(halaman, backend, petugas, "/#/upah");
  await halaman.getByRole("tab", { name: "Riwayat" }).click();
  await halaman.getByRole("button", { name: "Sari · Rp 90.000 · dibayar" }).click();
  halaman.once("dialog", (d) => void d.accept());
  await dialog(halaman, "Upah · Sari").getByRole("button", { name: "Batalkan pembayaran" }).click();
  await expect(dialog(halaman, "Upah · Sari")).toHaveCount(0);
  await expect(angka(halaman, "Upah belum dibayar")).toHaveText("Rp 90.000");
  expect(await baris(pemilik, "kas", usaha.id)).toEqual([]);
  expect((await baris(pemilik, "upah", usaha.id)).map((u) => u.dibayar)).toEqual([undefined]);
  await lain.close();
});
