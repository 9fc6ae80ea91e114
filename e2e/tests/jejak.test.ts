// The activity log in Chromium against the real backend: a page of older entries that fails to load can be
// asked for again.
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi } from "./support/pengguna.ts";

test("a page of older activity that failed to load can be loaded again", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "jejak");
  const usaha = await buatUsaha(pemilik, "UD Jejak");
  const jam = new Date().toISOString();
  // 101 cash entries make more than one page of the log.
  const baris = Array.from({ length: 101 }, (_, i) => ({
    perusahaan_id: usaha.id,
    id: `k${i}`,
    data: { id: `k${i}`, tanggal: jam, jenis: "masuk", jumlah: 1000 + i, kategori: "Lain-lain", catatan: "" },
    diubah: jam,
    tanggal: jam,
    cabang_id: usaha.cabang[0]!.id,
  }));
  const { error } = await pemilik.klien.from("kas").insert(baris);
  if (error) throw new Error(error.message);
  await masukAplikasi(page, backend, pemilik, "/#/jejak");
  const lagi = page.getByRole("button", { name: "Muat lebih lama" });
  await expect(lagi).toBeVisible();
  // The older page stays out of reach through the client's own retries, then the connection comes back.
  let putus = true;
  await page.route(/\/rest\/v1\/jejak\?.*offset=100/, (route) => (putus ? route.abort("connectionreset") : route.continue()));
  await lagi.click();
  await expect(page.getByText(/^Gagal memuat:/)).toBeVisible({ timeout: 30_000 });
  putus = false;
  await lagi.click();
  await expect(page.getByText(/^Gagal memuat:/)).toHaveCount(0);
  await expect(lagi).toHaveCount(0);
});
