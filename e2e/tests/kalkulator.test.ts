// The tally calculator in Chromium against the real backend, wide (1280 px) and narrow (390 px), by mouse and
// by keyboard: small sums in a cell, several species in one tally, undo, and a reload in the middle of a
// tally that must keep everything counted so far.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna } from "./support/pengguna.ts";

const LEBAR = { width: 1280, height: 900 };
const SEMPIT = { width: 390, height: 844 };

const meranti = {
  id: "meranti",
  nama: "Meranti",
  varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }],
  panjang: 130,
  harga: 1000000,
  dMin: 20,
  dMax: 40,
  langkah: 1,
};

// Two lengths, so each diameter has two count cells ("D 20 130 cm", "D 20 260 cm").
const sengon = {
  id: "sengon",
  nama: "Sengon",
  varian: [
    { id: "s1", label: "", panjang: 130, harga: 500000 },
    { id: "s2", label: "", panjang: 260, harga: 600000 },
  ],
  panjang: 130,
  harga: 500000,
  dMin: 15,
  dMax: 30,
  langkah: 1,
};

async function pemilikDenganJenis(backend: Parameters<typeof daftarPengguna>[0]): Promise<Pengguna> {
  const pemilik = await daftarPengguna(backend, "kalkulator");
  const usaha = await buatUsaha(pemilik, "UD Hitung Kayu");
  const jam = new Date().toISOString();
  const { error } = await pemilik.klien.from("jenis_kayu").insert(
    [meranti, sengon].map((j) => ({ perusahaan_id: usaha.id, id: j.id, data: j, diubah: jam })),
  );
  if (error) throw error;
  return pemilik;
}

async function bukaKalkulator(page: Page, backend: Parameters<typeof daftarPengguna>[0], ukuran: typeof LEBAR) {
  const pemilik = await pemilikDenganJenis(backend);
  await page.setViewportSize(ukuran);
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");
  await expect(sel(page, "D 30")).toBeVisible();
}

const sel = (page: Page, label: string): Locator => page.getByLabel(label, { exact: true });
const tab = (page: Page, nama: string): Locator => page.getByRole("tab", { name: new RegExp(`^${nama}`) });
const kartu = (page: Page): Locator => page.getByRole("complementary", { name: "Ringkasan" });
const nilaiKartu = (page: Page, apa: string): Locator => kartu(page).locator(`[data-nilai="${apa}"]`);

/** Waits for the tally to reach local storage, so a reload right after cannot outrun the save. */
async function tungguTersimpan(page: Page, jenisId: string, kunci: string, jumlah: number) {
  await expect
    .poll(() =>
      page.evaluate(([j, k]) => JSON.parse(localStorage.getItem("rimbawan-web-tally") ?? "{}")[j!]?.[k!] ?? 0, [jenisId, kunci]),
    )
    .toBe(jumlah);
}

test.describe("wide", () => {
  test("by mouse: a sum in a cell, plus buttons, a second species, undo and redo, then a reload keeps it all", async ({ page, backend }) => {
    await bukaKalkulator(page, backend, LEBAR);
    await expect(page.locator(".kalkulator-lebar")).toBeVisible();
    await expect(tab(page, "Meranti")).toHaveAttribute("aria-selected", "true");

    await sel(page, "D 30").click();
    await sel(page, "D 30").fill("10+10");
    await expect(page.locator(".hasil-sel")).toHaveText("= 20");
    await expect(nilaiKartu(page, "batang")).toContainText("20");
    await page.getByRole("button", { name: "Tambah D 25", exact: true }).click();
    await page.getByRole("button", { name: "Tambah D 25", exact: true }).click();
    await expect(sel(page, "D 25")).toHaveValue("2");
    await page.getByRole("button", { name: "Kurangi D 25", exact: true }).click();
    await expect(sel(page, "D 25")).toHaveValue("1");
    await expect(nilaiKartu(page, "batang")).toContainText("21");
    // 20 × π/4 · 0,30² · 1,30 + π/4 · 0,25² · 1,30
    await expect(nilaiKartu(page, "volume")).toContainText("1,9016 m³");
    await expect(tab(page, "Meranti").locator(".lencana")).toHaveText("21");
    const volumeMeranti = await nilaiKartu(page, "volume").textContent();
    await expect(nilaiKartu(page, "nilai")).toHaveText(/^Rp [1-9]/);

    // A second species makes the tally a combined one.
    await tab(page, "Sengon").click();
    await expect(tab(page, "Sengon")).toHaveAttribute("aria-selected", "true");
    await sel(page, "D 20 260 cm").fill("4");
    await expect(nilaiKartu(page, "batang")).toContainText("4");
    const gabungan = page.getByRole("region", { name: "Gabungan" });
    await expect(gabungan.getByRole("heading", { name: "Gabungan 2 jenis kayu" })).toBeVisible();
    await expect(gabungan.locator('[data-nilai="gabungan"]')).toContainText("25 btg");

    // Undo takes back the last change, redo brings it again; both by the buttons.
    await page.getByRole("button", { name: "↶ Urungkan" }).click();
    await expect(sel(page, "D 20 260 cm")).toHaveValue("");
    await expect(gabungan).toHaveCount(0);
    await page.getByRole("button", { name: "Ulangi", exact: true }).click();
    await expect(sel(page, "D 20 260 cm")).toHaveValue("4");
    await expect(gabungan.locator('[data-nilai="gabungan"]')).toContainText("25 btg");
    await tungguTersimpan(page, "sengon", "s2|20", 4);

    await page.reload();
    await expect(tab(page, "Sengon")).toHaveAttribute("aria-selected", "true");
    await expect(sel(page, "D 20 260 cm")).toHaveValue("4");
    await expect(gabungan.locator('[data-nilai="gabungan"]')).toContainText("25 btg");
    await tab(page, "Meranti").click();
    await expect(sel(page, "D 30")).toHaveValue("20");
    await expect(sel(page, "D 25")).toHaveValue("1");
    await expect(nilaiKartu(page, "volume")).toHaveText(volumeMeranti!);

    // The counted tally goes on to the transaction form.
    await gabungan.getByRole("button", { name: "Simpan pembelian" }).click();
    await expect(page.getByRole("heading", { name: "Simpan pembelian" })).toBeVisible();
  });

  test("by keyboard: Enter and arrows move between cells, Alt+arrows count, Ctrl+Z / Ctrl+Y, Alt+2 switches species", async ({ page, backend }) => {
    await bukaKalkulator(page, backend, LEBAR);
    await sel(page, "D 20").focus();
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    await expect(sel(page, "D 21")).toBeFocused();
    await page.keyboard.type("3+4");
    await expect(page.locator(".hasil-sel")).toHaveText("= 7");
    await page.keyboard.press("ArrowDown");
    await expect(sel(page, "D 22")).toBeFocused();
    // Leaving the cell shows the count the sum gave.
    await expect(sel(page, "D 21")).toHaveValue("7");
    await page.keyboard.press("Alt+ArrowUp");
    await page.keyboard.press("Alt+ArrowUp");
    await page.keyboard.press("Alt+ArrowUp");
    await page.keyboard.press("Alt+ArrowDown");
    await expect(sel(page, "D 22")).toHaveValue("2");
    await page.keyboard.press("Shift+Enter");
    await page.keyboard.press("Shift+Enter");
    await expect(sel(page, "D 20")).toBeFocused();
    await expect(nilaiKartu(page, "batang")).toContainText("14");

    // Each Alt+arrow was its own step; the typed sum is one step however many keys it took.
    await page.keyboard.press("Control+z");
    await expect(sel(page, "D 22")).toHaveValue("3");
    await page.keyboard.press("Control+z");
    await page.keyboard.press("Control+z");
    await page.keyboard.press("Control+z");
    await expect(sel(page, "D 22")).toHaveValue("");
    await page.keyboard.press("Control+z");
    await expect(sel(page, "D 21")).toHaveValue("");
    await expect(sel(page, "D 20")).toHaveValue("5");
    await expect(page.locator(".toast")).toContainText("Perubahan dibatalkan");
    await page.keyboard.press("Control+y");
    await expect(sel(page, "D 21")).toHaveValue("7");
    await expect(nilaiKartu(page, "batang")).toContainText("12");

    // Alt+2 opens the second species; arrows cross its two length columns.
    await page.keyboard.press("Alt+2");
    await expect(tab(page, "Sengon")).toHaveAttribute("aria-selected", "true");
    await sel(page, "D 15 130 cm").focus();
    await page.keyboard.type("2");
    await page.keyboard.press("ArrowRight");
    await expect(sel(page, "D 15 260 cm")).toBeFocused();
    await page.keyboard.type("10+10");
    await page.keyboard.press("Escape");
    await expect(sel(page, "D 15 260 cm")).not.toBeFocused();
    await expect(sel(page, "D 15 260 cm")).toHaveValue("20");
    await expect(page.getByRole("region", { name: "Gabungan" }).locator('[data-nilai="gabungan"]')).toContainText("34 btg");
    await tungguTersimpan(page, "sengon", "s2|15", 20);

    await page.reload();
    await expect(sel(page, "D 15 130 cm")).toHaveValue("2");
    await expect(sel(page, "D 15 260 cm")).toHaveValue("20");
    await page.keyboard.press("Alt+1");
    await expect(tab(page, "Meranti")).toHaveAttribute("aria-selected", "true");
    await expect(sel(page, "D 20")).toHaveValue("5");
    await expect(sel(page, "D 21")).toHaveValue("7");
  });
});

test("an edit of a saved tally survives viewing another branch and a reload", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "kalkulator");
  const usaha = await buatUsaha(pemilik, "UD Hitung Kayu", ["Cabang Kudus"]);
  const jam = new Date().toISOString();
  const tally = { "v1|30": 5 };
  const rekap = {
    id: "beli-utama",
    tanggal: jam,
    status: "pembelian",
    judul: "Pembelian Budi",
    jenisId: meranti.id,
    tally,
    items: [{ id: "meranti-v1-30", metode: "huber", mode: "diameter", tengah: 30, panjang: 1.3, jumlah: 5, volumeSatuan: 0.0919, label: "Meranti", varian: "v1" }],
    nilai: 459458,
    nilaiAkhir: 459458,
    transaksi: { pihak: "Budi", noNota: "RB-P-2612-0001", penyesuaian: [] },
  };
  for (const [tabel, baris] of [
    ["jenis_kayu", { perusahaan_id: usaha.id, id: meranti.id, data: meranti, diubah: jam }],
    ["rekap", { perusahaan_id: usaha.id, id: rekap.id, tanggal: jam, cabang_id: usaha.cabang[0]!.id, data: rekap, diubah: jam }],
  ] as const) {
    const { error } = await pemilik.klien.from(tabel).insert(baris);
    if (error) throw error;
  }
  await page.setViewportSize(LEBAR);
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");
  await sel(page, "D 25").fill("3");
  await tungguTersimpan(page, "meranti", "v1|25", 3);

  await page.getByRole("link", { name: "Riwayat", exact: true }).click();
  await page.getByRole("button", { name: rekap.judul, exact: true }).click();
  await page.getByRole("dialog", { name: rekap.judul }).getByRole("button", { name: "Ubah hitungan" }).click();
  const banner = page.getByRole("region", { name: "Mengubah hitungan" });
  await expect(banner).toContainText("Mengubah hitungan pembelian RB-P-2612-0001 · Budi");
  await expect(sel(page, "D 30")).toHaveValue("5");
  await sel(page, "D 30").fill("7");

  // The transaction belongs to the main branch; looking at the other one must not end the edit.
  await page.getByRole("combobox", { name: "Cabang" }).selectOption({ label: "Cabang Kudus" });
  await expect(page.getByRole("combobox", { name: "Cabang" })).toHaveValue(usaha.cabang[1]!.id);
  await expect(banner).toBeVisible();
  await expect(sel(page, "D 30")).toHaveValue("7");
  await expect(sel(page, "D 25")).toHaveValue("");

  // Nor does a reload, while the company's data are read again.
  await tungguTersimpan(page, "meranti", "v1|30", 7);
  await page.reload();
  await expect(sel(page, "D 30")).toHaveValue("7");
  await expect(banner).toBeVisible();
});

test.describe("narrow", () => {
  test("by mouse: the keypad builds 10+10, entry columns, two species, the floating total and a reload", async ({ page, backend }) => {
    await bukaKalkulator(page, backend, SEMPIT);
    await expect(page.locator(".kalkulator-sempit")).toBeVisible();
    const keypad = page.getByRole("toolbar", { name: "Keypad" });
    await expect(keypad).toHaveCount(0);

    await sel(page, "D 30").click();
    await expect(keypad).toBeVisible();
    await page.keyboard.type("10");
    await keypad.getByRole("button", { name: "+" }).click();
    await page.keyboard.type("10");
    await expect(sel(page, "D 30")).toHaveValue("10+10");
    await expect(page.locator(".hasil-sel")).toHaveText("= 20");
    await keypad.getByRole("button", { name: "Lanjut ↓" }).click();
    await expect(sel(page, "D 31")).toBeFocused();
    await expect(sel(page, "D 30")).toHaveValue("20");

    const total = page.getByLabel("Total semua tab");
    await expect(total).toContainText("20 btg");
    await expect(total).toContainText("Total 1 tab");

    // A second entry column: counts from two places add up in the total.
    await page.getByRole("button", { name: "+ Kolom" }).click();
    await expect(sel(page, "D 30 kolom 1")).toHaveValue("20");
    await sel(page, "D 30 kolom 2").click();
    await page.keyboard.type("5");
    await expect(page.getByText("2 kolom isian · semua dijumlahkan jadi 25 btg di nota")).toBeVisible();

    await tab(page, "Sengon").click();
    await sel(page, "D 18 260 cm").click();
    await page.keyboard.type("3");
    await expect(total).toContainText("Total 2 tab");
    // 25 × π/4 · 0,30² · 1,30 + 3 × π/4 · 0,18² · 2,60
    await expect(total).toContainText("28 btg · 2,4958 m³");
    // Tapped with the cell still open: the keypad and the typing state stay, so the bar does not move under the tap.
    await total.getByRole("button", { name: /^Total 2 tab/ }).click();
    await expect(keypad).toBeVisible();
    await expect(sel(page, "D 18 260 cm")).toBeFocused();
    const perTab = page.getByRole("list", { name: "Total per tab" });
    await expect(perTab.getByRole("button", { name: /^Meranti: 25 btg/ })).toBeVisible();
    await expect(perTab.getByRole("button", { name: /^Sengon: 3 btg/ })).toBeVisible();
    await tungguTersimpan(page, "sengon", "s2|18", 3);

    await page.reload();
    await expect(tab(page, "Sengon")).toHaveAttribute("aria-selected", "true");
    await expect(sel(page, "D 18 260 cm")).toHaveValue("3");
    await expect(total).toContainText("28 btg");
    await tab(page, "Meranti").click();
    await expect(sel(page, "D 30 kolom 1")).toHaveValue("20");
    await expect(sel(page, "D 30 kolom 2")).toHaveValue("5");

    // Saving a combined tally asks which kind, then opens the transaction form.
    await total.getByRole("button", { name: "Simpan semua" }).click();
    const pilih = page.getByRole("dialog", { name: "Simpan sebagai" });
    await expect(pilih.getByText("Transaksi gabungan 2 jenis kayu")).toBeVisible();
    await pilih.getByRole("button", { name: /^Penjualan/ }).click();
    await expect(page.getByRole("heading", { name: "Simpan penjualan" })).toBeVisible();
  });

  test("by keyboard: Enter walks down the diameters and on into the next length, sums count, a reload keeps it", async ({ page, backend }) => {
    await bukaKalkulator(page, backend, SEMPIT);
    await tab(page, "Sengon").click();
    await sel(page, "D 29 130 cm").focus();
    await page.keyboard.type("1");
    await page.keyboard.press("Enter");
    await expect(sel(page, "D 30 130 cm")).toBeFocused();
    await page.keyboard.type("2+2");
    await page.keyboard.press("Enter");
    // After the last row the next length's column starts at the top.
    await expect(sel(page, "D 15 260 cm")).toBeFocused();
    await page.keyboard.type("10+10");
    await expect(page.locator(".hasil-sel")).toHaveText("= 20");
    await page.keyboard.press("Enter");
    await expect(sel(page, "D 16 260 cm")).toBeFocused();
    await expect(sel(page, "D 30 130 cm")).toHaveValue("4");
    await expect(sel(page, "D 15 260 cm")).toHaveValue("20");
    await expect(page.getByLabel("Total semua tab")).toContainText("25 btg");
    await tungguTersimpan(page, "sengon", "s2|15", 20);

    await page.reload();
    await expect(tab(page, "Sengon")).toHaveAttribute("aria-selected", "true");
    await expect(sel(page, "D 29 130 cm")).toHaveValue("1");
    await expect(sel(page, "D 30 130 cm")).toHaveValue("4");
    await expect(sel(page, "D 15 260 cm")).toHaveValue("20");
    await expect(page.getByLabel("Total semua tab")).toContainText("25 btg");
  });
});
