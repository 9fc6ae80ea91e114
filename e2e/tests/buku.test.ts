// The cash and debts pages in Chromium against the real backend: a manual entry and the daily close, a close
// and a debt payment whose first save is cut off on the network and then retried, and the due-date reminder.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { jawabanHilangSekali } from "./support/putus.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna } from "./support/pengguna.ts";

async function pemilikBaru(backend: Parameters<typeof daftarPengguna>[0]) {
  const pemilik = await daftarPengguna(backend, "buku");
  const usaha = await buatUsaha(pemilik, "UD Buku Jaya");
  return { pemilik, usaha };
}

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });
const angka = (page: Page, label: string) => page.locator("dt", { hasText: label }).locator("+ dd");

/** Notifications recorded instead of shown, with permission already granted. */
async function catatNotifikasi(page: Page) {
  await page.addInitScript(() => {
    const catatan: { judul: string; isi?: string; tag?: string }[] = [];
    (window as unknown as { __notifikasi: typeof catatan }).__notifikasi = catatan;
    class Rekam {
      static permission = "granted";
      static requestPermission = async () => "granted";
      onclick: (() => void) | null = null;
      constructor(judul: string, opsi?: NotificationOptions) {
        catatan.push({ judul, isi: opsi?.body, tag: opsi?.tag });
      }
      close() {}
    }
    Object.defineProperty(window, "Notification", { value: Rekam, configurable: true });
  });
  return () => page.evaluate(() => (window as unknown as { __notifikasi: unknown[] }).__notifikasi);
}

async function barisData(p: Pengguna, tabel: "kas" | "utang", pid: string) {
  const { data, error } = await p.klien.from(tabel).select("id, data").eq("perusahaan_id", pid).is("dihapus", null);
  if (error) throw new Error(JSON.stringify(error));
  return (data ?? []).map((b) => b.data as Record<string, unknown>);
}

test.describe("in Jakarta", () => {
  test.use({ timezoneId: "Asia/Jakarta" });

  test("a cash entry and a short count: the difference is booked and the balance equals the drawer", async ({ page, backend }) => {
    const { pemilik } = await pemilikBaru(backend);
    await page.setViewportSize({ width: 1100, height: 800 });
    await masukAplikasi(page, backend, pemilik, "/#/kas");
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText("Rp 0");
    await expect(page.getByText("Belum ada catatan kas pada periode ini.")).toBeVisible();

    await page.getByRole("button", { name: "+ Kas masuk" }).click();
    const masuk = dialog(page, "Kas masuk");
    await masuk.getByLabel("Kategori").selectOption("Modal");
    await masuk.getByLabel("Jumlah (Rp)").fill("1.250.000");
    await masuk.getByLabel("Catatan").fill("modal awal");
    await masuk.getByRole("button", { name: "Simpan" }).click();
    await expect(masuk).toHaveCount(0);
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText("Rp 1.250.000");

    await page.getByRole("button", { name: "Tutup kas", exact: true }).click();
    const tutup = dialog(page, "Tutup kas hari ini");
    await expect(tutup.getByText("1 transaksi kas hari ini")).toBeVisible();
    await tutup.getByLabel("Uang fisik di kas (Rp)").fill("1.200.000");
    await expect(tutup.getByText("Kurang Rp 50.000")).toBeVisible();
    await tutup.getByRole("button", { name: "Tutup kas" }).click();
    await expect(tutup.getByRole("alert")).toHaveText("Pilih alasan selisih agar pemilik tahu penyebabnya.");
    await tutup.getByLabel("Alasan selisih").selectOption("Salah hitung / salah catat");
    await tutup.getByRole("button", { name: "Tutup kas" }).click();
    await expect(page.getByText("Uang fisik Rp 1.200.000 · Kurang Rp 50.000")).toBeVisible();
    await expect(page.getByRole("button", { name: "Hitung ulang" })).toBeVisible();

    // The entries are the backend's, not only this tab's.
    await page.reload();
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText("Rp 1.200.000");
    await expect(page.getByRole("cell", { name: "Fisik Rp 1.200.000 · Kurang Rp 50.000 · Salah hitung / salah catat" })).toBeVisible();
  });

  test("a close whose answer is lost on the network keeps its difference when saved again", async ({ page, backend }) => {
    const { pemilik, usaha } = await pemilikBaru(backend);
    await masukAplikasi(page, backend, pemilik, "/#/kas");
    await page.getByRole("button", { name: "+ Kas masuk" }).click();
    const masuk = dialog(page, "Kas masuk");
    await masuk.getByLabel("Jumlah (Rp)").fill("1.250.000");
    await masuk.getByRole("button", { name: "Simpan" }).click();
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText("Rp 1.250.000");

    // The backend writes the close, but its answer never reaches the page.
    const hilang = await jawabanHilangSekali(page, "**/rest/v1/kas**");
    await page.getByRole("button", { name: "Tutup kas", exact: true }).click();
    const tutup = dialog(page, "Tutup kas hari ini");
    await tutup.getByLabel("Uang fisik di kas (Rp)").fill("1.200.000");
    await tutup.getByLabel("Alasan selisih").selectOption("Uang hilang");
    await tutup.getByRole("button", { name: "Tutup kas" }).click();
    await expect(tutup.getByRole("alert")).toBeVisible();
    // The written close arrives by realtime while the dialog is still open.
    await expect(page.getByText("Uang fisik Rp 1.200.000 · Kurang Rp 50.000")).toBeVisible();
    await expect(tutup.getByText("Kurang Rp 50.000")).toBeVisible();
    await tutup.getByRole("button", { name: "Tutup kas" }).click();
    await expect(tutup).toHaveCount(0);
    expect(hilang()).toBe(true);

    const kas = await barisData(pemilik, "kas", usaha.id);
    expect(kas.map((k) => [k.kategori, k.jenis, k.jumlah]).sort()).toEqual([
      ["Penjualan kayu", "masuk", 1_250_000],
      ["Selisih kas", "keluar", 50_000],
    ]);
    await page.reload();
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText("Rp 1.200.000");
  });
});

test.describe("west of UTC", () => {
  test.use({ timezoneId: "America/New_York" });

  test("a payment cut off on the network and saved again books the money once; a due date picked as today stays today", async ({ page, backend }) => {
    const { pemilik, usaha } = await pemilikBaru(backend);
    await page.setViewportSize({ width: 1100, height: 800 });
    await masukAplikasi(page, backend, pemilik, "/#/utang");
    await page.getByRole("button", { name: "+ Catat utang" }).click();
    const baru = dialog(page, "Catat utang");
    await baru.getByLabel("Nama pihak").fill("Pak Budi");
    await baru.getByLabel("Jumlah (Rp)").fill("1.000.000");
    const hariIni = await page.evaluate(() => {
      const d = new Date();
      return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
    });
    await baru.getByLabel("Jatuh tempo").fill(hariIni);
    await baru.getByRole("button", { name: "Simpan" }).click();
    await expect(baru).toHaveCount(0);
    await expect(page.getByText("Hari ini", { exact: true })).toBeVisible();
    await expect(angka(page, "Sisa utang (kita berutang)").first()).toHaveText("Rp 1.000.000");

    // The debt's save is cut off once; the cash entry before it goes through.
    let dipotong = 0;
    await page.route("**/rest/v1/utang**", async (route) => {
      if (route.request().method() === "POST" && dipotong === 0) {
        dipotong += 1;
        await route.abort("internetdisconnected");
        return;
      }
      await route.fallback();
    });
    await page.getByRole("button", { name: "Bayar", exact: true }).click();
    const bayar = dialog(page, "Bayar utang · Pak Budi");
    await bayar.getByLabel("Jumlah (Rp)").fill("400.000");
    await bayar.getByRole("button", { name: "Simpan" }).click();
    await expect(bayar.getByRole("alert")).toBeVisible();
    expect(dipotong).toBe(1);
    await bayar.getByRole("button", { name: "Simpan" }).click();
    await expect(bayar).toHaveCount(0);
    await expect(page.getByText("1× pembayaran")).toBeVisible();

    const kas = await barisData(pemilik, "kas", usaha.id);
    expect(kas.map((k) => [k.kategori, k.jenis, k.jumlah])).toEqual([["Bayar utang", "keluar", 400_000]]);
    const [utang] = await barisData(pemilik, "utang", usaha.id);
    expect((utang!.pembayaran as { jumlah: number }[]).map((p) => p.jumlah)).toEqual([400_000]);
    await page.reload();
    await expect(angka(page, "Sisa utang (kita berutang)").first()).toHaveText("Rp 600.000");
  });

  test("a debt due today: the menu counts it and the browser is notified once that day", async ({ page, backend }) => {
    const { pemilik } = await pemilikBaru(backend);
    const notifikasi = await catatNotifikasi(page);
    await page.setViewportSize({ width: 1100, height: 800 });
    await masukAplikasi(page, backend, pemilik, "/#/utang");
    await page.getByRole("button", { name: "+ Catat utang" }).click();
    const baru = dialog(page, "Catat utang");
    await baru.getByLabel("Nama pihak").fill("CV Jaya");
    await baru.getByLabel("Jumlah (Rp)").fill("750.000");
    const hariIni = await page.evaluate(() => {
      const d = new Date();
      return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
    });
    await baru.getByLabel("Jatuh tempo").fill(hariIni);
    await baru.getByRole("button", { name: "Simpan" }).click();
    const menu = page.getByRole("navigation", { name: "Menu utama" }).getByRole("link", { name: /Utang \/ piutang/ });
    await expect(menu.locator(".lencana")).toHaveText("1");
    await expect(menu.locator(".lencana")).toHaveAttribute("title", "1 utang/piutang lewat atau jatuh tempo hari ini");

    await page.getByRole("button", { name: "🔔 Pengingat" }).click();
    const setelan = dialog(page, "Pengingat jatuh tempo");
    await expect(setelan.getByText(/Izin: Diizinkan/)).toBeVisible();
    await setelan.getByLabel("Notifikasi browser").check();
    await expect.poll(notifikasi).toEqual([
      { judul: "Rimbawan: 1 jatuh tempo hari ini", isi: "Utang CV Jaya · Rp 750.000 (hari ini)", tag: "rimbawan-jatuh-tempo" },
    ]);
    await page.reload();
    await expect(menu.locator(".lencana")).toHaveText("1");
    // The badge is drawn in the same render whose effect would notify.
    expect(await notifikasi()).toEqual([]);
  });
});
