// The application frame in Chromium against the real backend: layouts on either side of 760 px, the tab
// bar and its typing state, the theme toggle, the branch picker, the hubs with their figures and the species
// page.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, simpanRekaman, tambahAnggota } from "./support/pengguna.ts";

const sidebar = (page: Page) => page.getByRole("navigation", { name: "Menu utama" });
const tabBar = (page: Page) => page.getByRole("navigation", { name: "Tab" });

async function pemilikBaru(backend: Parameters<typeof daftarPengguna>[0], cabangLain: string[] = []) {
  const pemilik = await daftarPengguna(backend, "pemilik");
  const usaha = await buatUsaha(pemilik, "UD Bingkai Jaya", cabangLain);
  return { pemilik, usaha };
}

test("761 px wide shows the sidebar and header, 760 px the phone layout with bottom tabs", async ({ page, backend }) => {
  const { pemilik } = await pemilikBaru(backend);
  await page.setViewportSize({ width: 761, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/kas");
  await expect(sidebar(page)).toBeVisible();
  await expect(sidebar(page).getByText("UD Bingkai Jaya")).toBeVisible();
  await expect(sidebar(page).getByRole("link", { name: "Kas", exact: true })).toHaveAttribute("aria-current", "page");
  await expect(page.getByText(pemilik.email)).toBeVisible();
  await expect(page.getByText("Pemilik", { exact: true })).toBeVisible();
  await expect(page.locator(".lencana-akun")).toHaveAttribute("title", `${pemilik.email}\nPemilik · UD Bingkai Jaya`);
  await expect(page.locator(".lencana-akun .inisial")).toHaveText("P");
  await expect(tabBar(page)).toHaveCount(0);
  // Every page change starts at the top.
  await page.evaluate(() => {
    document.body.style.minHeight = "5000px";
    window.scrollTo(0, 3000);
  });
  await sidebar(page).getByRole("link", { name: "Utang / piutang" }).click();
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBe(0);
  await page.goBack();

  await page.setViewportSize({ width: 760, height: 800 });
  await expect(tabBar(page)).toBeVisible();
  await expect(sidebar(page)).toHaveCount(0);
  await expect(page.getByRole("heading", { name: "Kas", level: 1 })).toBeVisible();
  await expect(tabBar(page).getByRole("link", { name: "Catat" })).toHaveAttribute("aria-current", "page");
  const kepala = page.locator(".kepala-sempit");
  await expect(kepala).toContainText("UD Bingkai Jaya");
  await expect(kepala.getByRole("link", { name: "Riwayat" })).toBeVisible();
  await expect(kepala.getByRole("link", { name: "Kas", exact: true })).toHaveCount(0);

  // Opened first in the app, "Kembali" leads to the hub; after that it steps back through the app's pages.
  await page.getByRole("button", { name: "Kembali" }).click();
  await expect(page).toHaveURL(/#\/catat$/);
  await tabBar(page).getByRole("link", { name: "Pengaturan" }).click();
  await page.getByRole("link", { name: /Jenis Kayu & Harga/ }).click();
  await expect(page.getByRole("heading", { name: "Jenis kayu & harga" })).toBeVisible();
  await page.getByRole("button", { name: "Kembali" }).click();
  await expect(page).toHaveURL(/#\/menu$/);
});

test("tabs put the calculator in the middle of the allowed ones", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend);
  await page.setViewportSize({ width: 390, height: 800 });
  for (const [akses, tab] of [
    [["dashboard", "calculator", "laporan"], ["Dashboard", "Catat", "Kalkulator", "Laporan", "Pengaturan"]],
    [["calculator", "laporan"], ["Catat", "Laporan", "Kalkulator", "Pengaturan"]],
  ] as const) {
    const staf = await tambahAnggota(backend, pemilik, usaha, { akses: [...akses] });
    await page.context().clearCookies();
    await page.goto(backend.url + "/");
    await page.evaluate(() => localStorage.clear());
    await masukAplikasi(page, backend, staf);
    await expect(tabBar(page).locator(".tab > span:not(.ikon)")).toHaveText([...tab]);
    await expect(tabBar(page).getByRole("link", { name: "Kalkulator" })).toHaveClass(/tengah/);
  }
});

test("a focused text field hides the tab bar until it loses focus", async ({ page, backend }) => {
  const { pemilik } = await pemilikBaru(backend);
  await page.setViewportSize({ width: 390, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/jenis");
  await page.getByRole("button", { name: "+ Jenis kayu" }).click();
  const kolom = page.getByRole("textbox").first();
  await kolom.focus();
  await expect(tabBar(page)).toHaveCount(0);
  await kolom.blur();
  await expect(tabBar(page)).toBeVisible();
  await page.getByLabel("Harga berbeda per kelas diameter").focus();
  await expect(tabBar(page)).toBeVisible();
  await page.getByLabel("Nama jenis kayu").focus();
  await expect(tabBar(page)).toHaveCount(0);
});

test("the species page saves through the store for the owner and is read-only for staff", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend);
  await masukAplikasi(page, backend, pemilik, "/#/jenis");
  await page.getByRole("button", { name: "+ Jenis kayu" }).click();
  await page.getByLabel("Nama jenis kayu").fill("Log Sengon");
  await page.getByLabel("Harga (Rp/m³)").fill("150.000");
  await page.getByRole("dialog").getByRole("button", { name: "Simpan" }).click();
  // The new species' field form is offered at once.
  const formulir = page.getByRole("dialog", { name: "Dokumen lapangan · Log Sengon" });
  await expect(formulir.getByText(/^Jenis Log Sengon tersimpan\./)).toBeVisible();
  await formulir.getByRole("button", { name: "Nanti saja" }).click();
  await expect(formulir).toHaveCount(0);
  await expect(page.locator("tr[data-jenis]")).toContainText(["Log Sengon"]);
  await page.reload();
  await expect(page.locator("tr[data-jenis]")).toContainText(["Log Sengon"]);

  const staf = await tambahAnggota(backend, pemilik, usaha);
  await page.getByRole("button", { name: "Keluar" }).click();
  await masukAplikasi(page, backend, staf, "/#/jenis");
  await expect(page.getByText("Jenis kayu & harga hanya bisa diubah oleh pemilik.")).toBeVisible();
  await expect(page.locator("tr[data-jenis]")).toContainText(["Log Sengon"]);
  await expect(page.getByRole("button", { name: "+ Jenis kayu" })).toHaveCount(0);
});

test("the theme toggle names the opposite of the theme in effect and follows the system until chosen", async ({ page, backend }) => {
  const { pemilik } = await pemilikBaru(backend);
  await page.emulateMedia({ colorScheme: "dark" });
  await masukAplikasi(page, backend, pemilik);
  const tombol = page.getByRole("button", { name: /^Ganti ke mode / });
  await expect(tombol).toHaveAttribute("title", "Ganti ke mode terang");
  await page.emulateMedia({ colorScheme: "light" });
  await expect(tombol).toHaveAttribute("title", "Ganti ke mode gelap");
  await page.emulateMedia({ colorScheme: "dark" });
  await tombol.click();
  expect(await page.evaluate(() => localStorage.getItem("rimbawan-web-tema"))).toBe("terang");
  await expect(tombol).toHaveAttribute("title", "Ganti ke mode gelap");
  await expect(page.locator("html")).toHaveAttribute("data-tema", "terang");
  const latar = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  expect(latar).toBe("rgb(239, 230, 225)");
});

test("the branch picker offers all branches to the owner and only the pinned one, fixed, to its staff", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend, ["Cabang Kudus"]);
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik);
  const pilih = page.getByRole("combobox", { name: "Cabang" });
  await expect(pilih.locator("option")).toHaveText(["Semua cabang", "Utama", "Cabang Kudus"]);
  await expect(pilih).toBeEnabled();
  await pilih.selectOption({ label: "Cabang Kudus" });
  await expect(pilih).toHaveValue(usaha.cabang[1]!.id);

  const staf = await tambahAnggota(backend, pemilik, usaha, { cabang_id: usaha.cabang[1]!.id });
  await page.getByRole("button", { name: "Keluar" }).click();
  await masukAplikasi(page, backend, staf);
  await expect(pilih.locator("option")).toHaveText(["Cabang Kudus"]);
  await expect(pilih).toBeDisabled();
  await expect(page.getByText("Staf", { exact: true })).toBeVisible();
  await page.setViewportSize({ width: 390, height: 800 });
  await expect(page.locator(".kepala-sempit")).toContainText("UD Bingkai Jaya · Cabang Kudus");
});

test("hubs list the built pages the user may open; pages to come and unknown addresses have their fallbacks", async ({ page, backend }) => {
  const { pemilik } = await pemilikBaru(backend);
  await page.setViewportSize({ width: 390, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/menu");
  await expect(page.locator(".lencana-akun.besar")).toContainText(pemilik.email);
  await expect(page.locator(".lencana-akun.besar")).toContainText("UD Bingkai Jaya");
  await page.getByRole("link", { name: /Jenis Kayu & Harga/ }).click();
  await expect(page.getByRole("heading", { name: "Jenis Kayu", exact: true })).toBeVisible();
  await expect(page.getByText("Belum ada jenis kayu di cloud.")).toBeVisible();

  // Every page an owner may open is built now (the platform console is only for operators without a
  // company): the field report opens its own screen from its address.
  await page.goto(backend.url + "/#/foto");
  await expect(page.getByRole("heading", { name: "Foto Laporan", level: 2 })).toBeVisible();
  await expect(page.getByText("Halaman ini belum tersedia di versi ini.")).toHaveCount(0);
  await page.goto(backend.url + "/#/tidak-ada");
  await expect(page).toHaveURL(/#\/tidak-ada$/);
  await expect(page.getByRole("heading", { name: "Dashboard", level: 1 })).toBeVisible();
});

test.describe("the record hub's figures", () => {
  test.use({ timezoneId: "Asia/Jakarta" });

  /** A due date as the date picker stores it: that Jakarta calendar day at 00:00 UTC, `hari` days from today. */
  function tempo(hari: number): string {
    const [t, b, h] = new Intl.DateTimeFormat("en-CA", { timeZone: "Asia/Jakarta" }).format(new Date()).split("-").map(Number);
    return new Date(Date.UTC(t!, b! - 1, h! + hari)).toISOString();
  }

  const kartu = (page: Page, judul: string) => page.locator(".kartu-hub").filter({ has: page.locator("strong").getByText(judul, { exact: true }) });
  const angkaHalaman = (page: Page, label: string) => page.locator(".buku-angka dt", { hasText: label }).locator("+ dd").first();

  test("each card shows its page's figure for the branch chosen, due debts counted up to today", async ({ page, backend }) => {
    const { pemilik, usaha } = await pemilikBaru(backend, ["Cabang Kudus"]);
    const [utama, kudus] = usaha.cabang.map((c) => ({ cabangId: c.id }));
    const tanggal = new Date().toISOString();
    const log = (jumlah: number) => [{ id: "g", metode: "huber", mode: "diameter", tengah: 30, panjang: 4, jumlah, volumeSatuan: 0.5, label: "Meranti · Super" }];
    const simpan = (tabel: string, data: Record<string, unknown> & { id: string }, letak = utama) =>
      simpanRekaman(pemilik, usaha, tabel, { tanggal, ...data }, letak);
    await simpan("kas", { id: "k1", jenis: "masuk", jumlah: 1_000_000, kategori: "Modal", catatan: "" });
    await simpan("kas", { id: "k2", jenis: "keluar", jumlah: 1_250_000, kategori: "Operasional", catatan: "" });
    await simpan("kas", { id: "k3", jenis: "masuk", jumlah: 500_000, kategori: "Modal", catatan: "" }, kudus);
    await simpan("rekap", { id: "beli", status: "pembelian", judul: "Pembelian", items: log(10), harga: 0 });
    await simpan("rekap", { id: "jual", status: "penjualan", judul: "Penjualan", items: log(4), harga: 0 });
    const utang = (id: string, arah: string, jumlah: number, hari: number, dibayar = 0) =>
      simpan("utang", {
        id, arah, tipePihak: "supplier", pihak: id, jumlah, jatuhTempo: tempo(hari), catatan: "",
        pembayaran: dibayar ? [{ id: `${id}-b`, tanggal, jumlah: dibayar, catatan: "" }] : [],
      });
    await utang("hari-ini", "utang", 1_000_000, 0, 400_000);
    await utang("kemarin", "piutang", 500_000, -1);
    await utang("besok", "piutang", 2_000_000, 1);
    await utang("lunas-lewat", "utang", 300_000, -3, 300_000);
    const upah = (id: string, pekerja: string, jumlah: number, letak = utama, dibayar?: object) =>
      simpan("upah", { id, pekerja, jumlah, skema: "manual", banyak: 1, tarif: jumlah, catatan: "", ...(dibayar ? { dibayar } : {}) }, letak);
    await upah("u1", "Budi", 100_000);
    await upah("u2", "Sari", 200_000);
    await upah("u3", "Budi", 50_000, kudus, { tanggal });
    for (const [i, nama] of ["Usuk", "Reng", "Papan", "Kaso"].entries()) {
      await simpanRekaman(pemilik, usaha, "master", { id: `balok-${i}`, nama, urut: i, ukuran: [{ id: `uk-${i}`, panjang: 400, tebal: 5, lebar: [10] }] }, { jenis: "balok" });
    }

    await page.setViewportSize({ width: 390, height: 800 });
    await masukAplikasi(page, backend, pemilik, "/#/catat");
    const harap = async (isi: Record<string, string>) => {
      for (const [judul, teks] of Object.entries(isi)) await expect(kartu(page, judul).locator(".angka")).toHaveText(teks);
    };
    await harap({
      Kas: "Saldo Rp 250.000",
      "Cek Stok": "3,0000 m³ · 6 btg",
      "Kalkulator Balok": "4 tab · Usuk, Reng, Papan",
      "Utang / Piutang": "Utang Rp 600.000 · Piutang Rp 2.500.000 · ⚠ 2 jatuh tempo",
      "Upah Pekerja": "Belum dibayar Rp 300.000 · 2 orang",
    });

    const pilihCabang = async (nama: string) => {
      await tabBar(page).getByRole("link", { name: "Pengaturan" }).click();
      await page.getByRole("combobox", { name: "Cabang" }).selectOption({ label: nama });
      await tabBar(page).getByRole("link", { name: "Catat" }).click();
    };
    await pilihCabang("Cabang Kudus");
    await harap({
      Kas: "Saldo Rp 500.000",
      "Cek Stok": "0,0000 m³ · 0 btg",
      "Kalkulator Balok": "4 tab · Usuk, Reng, Papan",
      "Utang / Piutang": "Utang Rp 0 · Piutang Rp 0",
      "Upah Pekerja": "1 catatan",
    });

    // On the main branch alone the balance is below zero; each page opened from its card shows the same figure.
    await pilihCabang("Utama");
    await harap({ Kas: "Saldo Rp -250.000", "Upah Pekerja": "Belum dibayar Rp 300.000 · 2 orang" });
    for (const [judul, label, teks] of [
      ["Kas", "Saldo kas (semua waktu)", "Rp -250.000"],
      ["Cek Stok", "Sisa stok", "3,0000 m³"],
      ["Upah Pekerja", "Upah belum dibayar", "Rp 300.000"],
      ["Utang / Piutang", "Sisa utang (kita berutang)", "Rp 600.000"],
    ] as const) {
      await kartu(page, judul).click();
      await expect(angkaHalaman(page, label)).toHaveText(teks);
      await page.getByRole("button", { name: "Kembali" }).click();
      await expect(page).toHaveURL(/#\/catat$/);
    }
  });
});

test("a screenshot of each display style in light and dark", async ({ page, backend }, info) => {
  const { pemilik } = await pemilikBaru(backend, ["Cabang Kudus"]);
  await page.setViewportSize({ width: 1100, height: 700 });
  await masukAplikasi(page, backend, pemilik, "/#/jenis");
  for (const gaya of ["klasik", "hutan", "samudra", "grafit"]) {
    for (const tema of ["terang", "gelap"]) {
      await page.evaluate(([g, t]) => {
        if (g === "klasik") localStorage.removeItem("rimbawan-web-gaya");
        else localStorage.setItem("rimbawan-web-gaya", g!);
        localStorage.setItem("rimbawan-web-tema", t!);
      }, [gaya, tema]);
      await page.reload();
      await expect(page.locator("html")).toHaveAttribute("data-tema", tema);
      for (const [lebar, halaman] of [[1100, "pengaturan"], [390, "menu"]] as const) {
        await page.setViewportSize({ width: lebar, height: 700 });
        await page.evaluate((h) => (location.hash = `#/${h}`), halaman);
        await expect(lebar > 760 ? sidebar(page) : tabBar(page)).toBeVisible();
        const berkas = info.outputPath(`bingkai-${gaya}-${tema}-${lebar}.png`);
        await page.screenshot({ path: berkas, fullPage: true });
        await info.attach(`${gaya}-${tema}-${lebar}`, { path: berkas, contentType: "image/png" });
      }
    }
  }
});

test("uncaught errors and rejections are scrubbed, stored and sent for the user's company", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend);
  await masukAplikasi(page, backend, pemilik, "/#/jenis");
  await page.evaluate(() => {
    setTimeout(() => {
      throw new Error("gagal untuk 0812-3456-7890 budi@contoh.id");
    });
    void Promise.reject(new TypeError("janji tak ditepati"));
  });
  await expect.poll(() => page.evaluate(() => localStorage.getItem("rimbawan-web-galat") ?? "")).toContain("[angka]");
  // Sent 5 s after the latest record; the stored list empties once the backend took it.
  await expect.poll(() => page.evaluate(() => localStorage.getItem("rimbawan-web-galat")), { timeout: 15_000 }).toBe("[]");
  const jawab = await fetch(`${backend.url}/rest/v1/galat_aplikasi?select=perusahaan_id,sumber,pesan,layar,jumlah`, {
    headers: { apikey: backend.serviceKey, authorization: `Bearer ${backend.serviceKey}` },
  });
  const baris = (await jawab.json()) as unknown[];
  expect(baris).toEqual(expect.arrayContaining([
    { perusahaan_id: usaha.id, sumber: "global", pesan: "gagal untuk [angka] [email]", layar: "jenis", jumlah: 1 },
    { perusahaan_id: usaha.id, sumber: "janji", pesan: "TypeError: janji tak ditepati", layar: "jenis", jumlah: 1 },
  ]));
});

test("the settings choose the display style and the theme; the defaults store no key", async ({ page, backend }) => {
  const { pemilik } = await pemilikBaru(backend);
  await masukAplikasi(page, backend, pemilik, "/#/pengaturan");
  await expect(page.getByText("Warna dan bentuk tampilan web di browser ini. Tiap gaya punya versi terang dan gelap (atur di \"Tampilan\" di bawah).")).toBeVisible();
  const kartu = page.locator(".kartu-gaya");
  await expect(kartu.locator("strong")).toHaveText(["Klasik ✓", "Hutan", "Samudra", "Grafit"]);
  await expect(kartu.nth(1)).toContainText("Hijau alami, judul serif, tombol kapsul, kartu lembut");
  await expect(kartu.nth(3).locator(".contoh-warna span")).toHaveCount(3);

  await kartu.nth(1).click();
  await expect(kartu.locator("strong")).toHaveText(["Klasik", "Hutan ✓", "Samudra", "Grafit"]);
  await expect(page.locator("html")).toHaveAttribute("data-gaya", "hutan");
  expect(await page.evaluate(() => localStorage.getItem("rimbawan-web-gaya"))).toBe("hutan");
  await page.reload();
  await expect(page.locator("html")).toHaveAttribute("data-gaya", "hutan");

  await page.getByRole("radio", { name: "Gelap" }).check();
  expect(await page.evaluate(() => localStorage.getItem("rimbawan-web-tema"))).toBe("gelap");
  await expect(page.getByRole("button", { name: /^Ganti ke mode / })).toHaveAttribute("title", "Ganti ke mode terang");

  await kartu.nth(0).click();
  await page.getByRole("radio", { name: "Ikuti perangkat" }).check();
  expect(await page.evaluate(() => [localStorage.getItem("rimbawan-web-gaya"), localStorage.getItem("rimbawan-web-tema")])).toEqual([null, null]);
  await expect(page.locator("html")).not.toHaveAttribute("data-gaya", /./);
  await expect(page.locator("html")).not.toHaveAttribute("data-tema", /./);
});
