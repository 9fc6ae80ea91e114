// The "Data master" screen in Chromium against the real backend, on the wide layout (owner) and the phone
// layout (staff with the vehicle key only).
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, tambahAnggota, type Pengguna, type Usaha } from "./support/pengguna.ts";

async function simpanBaris(p: Pengguna, usaha: Usaha, tabel: string, id: string, data: object, jenis?: string) {
  const baris: Record<string, unknown> = { perusahaan_id: usaha.id, id, data: { ...data, id }, diubah: new Date().toISOString(), dihapus: null };
  if (jenis) baris.jenis = jenis;
  const { error } = await p.klien.from(tabel).upsert(baris, { onConflict: "perusahaan_id,id" });
  if (error) throw new Error(`${tabel} ${id}: ${error.message}`);
}

async function supplierTersimpan(p: Pengguna, usaha: Usaha) {
  const { data, error } = await p.klien.from("master").select("id, data").eq("perusahaan_id", usaha.id).eq("jenis", "supplier").is("dihapus", null);
  if (error) throw new Error(error.message);
  return Object.fromEntries((data ?? []).map((b) => [b.data.nama as string, b.data as Record<string, unknown>]));
}

const baris = (page: Page) => page.locator(".tabel-master tbody tr");

test("the owner keeps suppliers on the wide layout: codes, rules, saving and deleting", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "pemilik");
  const usaha = await buatUsaha(pemilik, "UD Master Jaya");
  const staf = await tambahAnggota(backend, pemilik, usaha, { akses: ["kontak"] });
  await simpanBaris(pemilik, usaha, "master", "sup-lama", { nama: "Pak Darto" }, "supplier");
  await simpanBaris(pemilik, usaha, "jenis_kayu", "sengon", {
    nama: "Sengon", varian: [{ id: "v1", label: "", panjang: 130, harga: 900000 }], hargaKelas: [{ dMin: 15, dMax: 19, harga: 1000000 }],
  });

  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/master");
  await expect(page.getByRole("heading", { name: "Data master", level: 1 })).toBeVisible();
  await expect(page.getByRole("tab")).toHaveText(["Supplier (1)", "Buyer (0)", "Karyawan (0)", "Kendaraan (0)"]);
  // The supplier saved without a code is numbered on the visit, and the number reaches the backend.
  await expect(baris(page).first()).toContainText("SUP-0001");
  await expect.poll(async () => (await supplierTersimpan(pemilik, usaha))["Pak Darto"]?.kode).toBe("SUP-0001");

  await page.getByRole("button", { name: "+ Tambah supplier" }).click();
  const dialog = page.getByRole("dialog", { name: "Tambah supplier" });
  await expect(dialog.getByLabel("Kode supplier")).toHaveValue("SUP-0002");
  await dialog.getByLabel("Nama", { exact: true }).fill("Agus");
  await dialog.getByLabel("Email").fill(staf.email.toUpperCase());
  await dialog.getByRole("button", { name: "Simpan" }).click();
  await expect(dialog.getByRole("alert")).toHaveText(/^Email ini dipakai akun staf usaha ini\./);
  await dialog.getByLabel("Email").fill("agus@kayu.id");
  await dialog.getByLabel("NIK (KTP)").fill("3201 0000 0000 001");
  await dialog.getByRole("button", { name: "Simpan" }).click();
  await expect(dialog.getByRole("alert")).toHaveText("NIK harus 16 angka.");
  await dialog.getByLabel("NIK (KTP)").fill("3201 0000 0000 0001");
  await dialog.getByLabel("Pakai harga khusus saat membeli dari supplier ini").check();
  await dialog.getByText("Sengon").click();
  await dialog.getByLabel("Sengon D 15–19 130 cm").fill("1.050.000");
  await dialog.getByRole("button", { name: "Simpan" }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page.getByText("Agus ditambahkan.")).toBeVisible();
  await expect(page.getByRole("tab", { name: "Supplier (2)" })).toBeVisible();
  expect((await supplierTersimpan(pemilik, usaha)).Agus).toMatchObject({
    kode: "SUP-0002",
    email: "agus@kayu.id",
    hargaKhusus: true,
    harga: [{ jenisId: "sengon", kelas: { "15-19|v1": 1050000 } }],
  });

  // After a reload the saved data comes back from the backend; the search narrows the table.
  await page.reload();
  await page.getByRole("searchbox", { name: "Cari" }).fill("sup-0002");
  await expect(baris(page)).toHaveCount(1);
  await expect(baris(page)).toContainText("Agus");
  await page.getByRole("searchbox", { name: "Cari" }).fill("");
  await expect(baris(page).filter({ hasText: "Agus" })).toContainText("Harga khusus 1 jenis");

  let pertanyaan = "";
  page.once("dialog", (d) => {
    pertanyaan = d.message();
    void d.accept();
  });
  await page.getByRole("button", { name: "Hapus Agus" }).click();
  await expect(page.getByText('Supplier "Agus" dihapus.')).toBeVisible();
  expect(pertanyaan).toBe(
    'Hapus supplier "Agus"? Ikut terhapus di semua HP tim. Akun portal supplier-nya ikut dihapus bila tidak dipakai di usaha lain.',
  );
  await expect.poll(async () => Object.keys(await supplierTersimpan(pemilik, usaha))).toEqual(["Pak Darto"]);
});

test("staff with the vehicle key keep vehicles on the phone layout and delete nothing", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "pemilik");
  const usaha = await buatUsaha(pemilik, "UD Armada Jaya");
  const staf = await tambahAnggota(backend, pemilik, usaha, { akses: ["dashboard", "kendaraan"] });
  await simpanBaris(pemilik, usaha, "master", "sup-lama", { nama: "Pak Darto" }, "supplier");

  await page.setViewportSize({ width: 390, height: 800 });
  await masukAplikasi(page, backend, staf, "/#/master");
  await expect(page.getByRole("navigation", { name: "Tab" })).toBeVisible();
  await expect(page.getByRole("tab")).toHaveText(["Kendaraan (0)"]);
  await expect(page.getByText("Belum ada data.")).toBeVisible();

  for (const [plat, pesan] of [["b 1234  xy", null], ["B 1234 XY", "Nomor mobil sudah ada."]] as const) {
    await page.getByRole("button", { name: "+ Tambah kendaraan" }).click();
    const dialog = page.getByRole("dialog", { name: "Tambah kendaraan" });
    const kotak = await dialog.boundingBox();
    expect(kotak!.x).toBeGreaterThanOrEqual(0);
    expect(kotak!.x + kotak!.width).toBeLessThanOrEqual(390);
    await dialog.getByLabel("No. mobil").fill(plat);
    await dialog.getByLabel("Sopir").fill("Joko");
    await dialog.getByRole("button", { name: "Simpan" }).click();
    if (pesan) {
      await expect(dialog.getByRole("alert")).toHaveText(pesan);
      await dialog.getByRole("button", { name: "Batal" }).click();
    } else {
      await expect(page.getByText("B 1234 XY ditambahkan.")).toBeVisible();
    }
  }
  await expect(baris(page)).toHaveCount(1);
  await expect(baris(page)).toContainText(["B 1234 XYJoko"]);
  await expect(page.getByRole("button", { name: "Hapus B 1234 XY" })).toHaveCount(0);
  // A supplier without a code stays without one: this user may not number suppliers.
  const { data } = await pemilik.klien.from("master").select("data").eq("id", "sup-lama").single();
  expect(data?.data.kode).toBeUndefined();
});
