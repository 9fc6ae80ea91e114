// Notifications in Chromium against the real backend: a staff member's cash entry reaches the owner's open
// Notifikasi page through realtime, the menu badge counts it, and marking and deleting go through.
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, tambahAnggota } from "./support/pengguna.ts";

test("a staff member's change appears in the owner's notifications without a reload", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "notif");
  const usaha = await buatUsaha(pemilik, "UD Kabar Kayu");
  const staf = await tambahAnggota(backend, pemilik, usaha, { akses: ["kas"] });

  await masukAplikasi(page, backend, pemilik, "/#/notifikasi");
  await expect(page.getByText("Belum ada notifikasi.")).toBeVisible();
  // Realtime must carry it: the page polls only once a minute.
  await expect(page.getByRole("heading", { name: "Hari ini" })).toHaveCount(0);

  const { error } = await staf.klien.from("kas").insert({
    perusahaan_id: usaha.id,
    id: "kas-notif-1",
    tanggal: new Date().toISOString(),
    cabang_id: null,
    data: { jenis: "masuk", jumlah: 250000, keterangan: "Setoran penjualan papan" },
    diubah: new Date().toISOString(),
  });
  expect(error).toBeNull();

  const hariIni = page.getByRole("region", { name: "Hari ini" });
  await expect(hariIni.getByText("Kas masuk ditambahkan")).toBeVisible({ timeout: 15_000 });
  await expect(hariIni.getByText("Setoran penjualan papan")).toBeVisible();
  await expect(hariIni.getByText(/Anggota Uji · .* · Baru saja/)).toBeVisible();
  await expect(page.getByRole("button", { name: "Belum dibaca (1)" })).toBeVisible();
  await expect(page.getByTitle("1 notifikasi belum dibaca").first()).toHaveText("1");

  // The staff member cannot delete it: the backend confines deletes to the recipient.
  const hapusStaf = await staf.klien.from("notifikasi").delete().eq("perusahaan_id", usaha.id).select("id");
  expect(hapusStaf.data ?? []).toEqual([]);

  await page.getByRole("button", { name: "Tandai semua dibaca" }).click();
  await expect(page.getByRole("button", { name: "Belum dibaca (0)" })).toBeVisible();
  await page.reload();
  await expect(page.getByRole("button", { name: "Belum dibaca (0)" })).toBeVisible();
  await expect(hariIni.getByText("Kas masuk ditambahkan")).toBeVisible();

  // A delete that cannot reach the backend says so and leaves the notification listed.
  await page.context().setOffline(true);
  await page.getByRole("button", { name: "Hapus yang sudah dibaca" }).click();
  await expect(page.getByRole("region", { name: "Pemberitahuan" }).getByRole("alert")).toHaveText(/Tidak ada koneksi internet/);
  await expect(hariIni.getByText("Kas masuk ditambahkan")).toBeVisible();
  await page.context().setOffline(false);

  await page.getByRole("button", { name: "Hapus yang sudah dibaca" }).click();
  await expect(page.getByText("Belum ada notifikasi.")).toBeVisible();
  await page.reload();
  await expect(page.getByText("Belum ada notifikasi.")).toBeVisible();
});
