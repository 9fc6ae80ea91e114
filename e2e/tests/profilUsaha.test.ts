// The business profile in Chromium against the real backend: what the owner says the business does, set on
// the settings page, reshapes the menu at once and gives the sawmill batch dialog its unit choice.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi } from "./support/pengguna.ts";

const sidebar = (page: Page) => page.getByRole("navigation", { name: "Menu utama" });

test("only buying logs hides the sawmill page without a reload; a sawmill with 3 units offers 3 unit chips", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "profil");
  await buatUsaha(pemilik, "UD Profil");
  await page.setViewportSize({ width: 1100, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/pengaturan");
  const menu = sidebar(page);
  await expect(menu.getByRole("link", { name: "Produksi sawmill" })).toBeVisible();

  const profil = page.getByRole("group", { name: "Profil usaha" });
  await profil.getByLabel("Beli kayu log").check();
  await expect(profil.getByRole("status", { name: "Menu yang tampil" })).toHaveText("Tidak ada menu tambahan yang tampil.");
  await profil.getByRole("button", { name: "Simpan profil" }).click();
  for (const nama of ["Produksi sawmill", "Produksi veneer", "Laba per muatan", "Komisi makelar", "Armada", "Upah pekerja"]) {
    await expect(menu.getByRole("link", { name: nama, exact: true })).toHaveCount(0);
  }
  await expect(menu.getByRole("link", { name: "Kas", exact: true })).toBeVisible();

  await profil.getByLabel("Sawmill (gergaji)").check();
  await profil.getByLabel("Jumlah unit sawmill").fill("3");
  await profil.getByRole("button", { name: "Simpan profil" }).click();
  await expect(profil.getByText("Profil disimpan.")).toBeVisible();
  await menu.getByRole("link", { name: "Produksi sawmill" }).click();
  await page.getByRole("button", { name: "+ Catat produksi" }).click();
  const unit = page.getByRole("dialog", { name: "Catat produksi" }).getByRole("group", { name: "Unit sawmill" });
  await expect(unit.getByRole("button")).toHaveText(["Unit 1", "Unit 2", "Unit 3"]);

  // The choice is this browser's: it is still there after a reload.
  await page.reload();
  await expect(sidebar(page).getByRole("link", { name: "Produksi sawmill" })).toBeVisible();
  await expect(sidebar(page).getByRole("link", { name: "Laba per muatan" })).toHaveCount(0);
});
