// The salary page in Chromium against the real backend: two setups and an advance, the month's drafts, a
// pay run whose slip save is cut off once and retried, and a cancelled payment; and a payment the owner
// booked cancelled by another member with the salary right.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, tambahAnggota, type Pengguna } from "./support/pengguna.ts";

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });

async function barisData(p: Pengguna, tabel: "kas" | "utang" | "gaji", pid: string) {
  const { data, error } = await p.klien.from(tabel).select("id, data").eq("perusahaan_id", pid).is("dihapus", null);
  if (error) throw new Error(JSON.stringify(error));
  return (data ?? []).map((b) => ({ ...(b.data as Record<string, unknown>), id: b.id as string }) as Record<string, unknown> & { id: string });
}

// Budi gets an advance of 1.500.000, deducted 500.000 each payday.
async function beriKasbonBudi(page: Page) {
  await page.getByRole("tab", { name: "Kasbon (0)" }).click();
  await page.getByRole("button", { name: "+ Beri kasbon" }).click();
  const beri = dialog(page, "Beri kasbon karyawan");
  await beri.getByLabel("Nama karyawan").selectOption("Budi");
  await beri.getByLabel("Jumlah kasbon (Rp)").fill("1.500.000");
  await beri.getByLabel("Potong per gajian (Rp, opsional)").fill("500.000");
  await expect(beri.getByText("Lunas dalam ±3 kali gajian.")).toBeVisible();
  await beri.getByRole("button", { name: "Simpan kasbon" }).click();
  await expect(beri).toHaveCount(0);
}

async function tambahKaryawan(page: Page, nama: string, pokok: string, item: { tunjangan?: [string, string]; potongan?: [string, string] } = {}) {
  await page.getByRole("button", { name: "+ Tambah karyawan" }).click();
  const d = dialog(page, "Tambah karyawan bergaji tetap");
  await d.getByRole("combobox", { name: /^Nama karyawan/ }).selectOption({ label: "＋ Nama lain (ketik)" });
  await d.getByLabel("Ketik nama karyawan").fill(nama);
  await d.getByLabel("Gaji pokok per bulan (Rp)").fill(pokok);
  for (const [daftar, isi] of [["Tunjangan tetap", item.tunjangan], ["Potongan tetap", item.potongan]] as const) {
    if (!isi) continue;
    await d.getByRole("group", { name: daftar }).getByRole("button", { name: "+ Tambah" }).click();
    await d.getByLabel(`${daftar} 1 nama`).fill(isi[0]);
    await d.getByLabel(`${daftar} 1 jumlah`).fill(isi[1]);
  }
  await d.getByRole("button", { name: "Simpan" }).click();
  await expect(d).toHaveCount(0);
}

test.use({ timezoneId: "Asia/Jakarta" });

test("a pay run: drafts with the advance deducted, a retried payment booked once, a cancelled payment undone", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "gaji");
  const usaha = await buatUsaha(pemilik, "UD Gaji Jaya");
  await page.setViewportSize({ width: 1100, height: 900 });
  page.on("dialog", (d) => void d.accept());
  await masukAplikasi(page, backend, pemilik, "/#/gaji");
  await expect(page.getByText("Belum ada karyawan bergaji tetap")).toBeVisible();

  await page.getByRole("tab", { name: "Karyawan (0)" }).click();
  await tambahKaryawan(page, "Budi", "3.000.000", { tunjangan: ["Uang makan", "500.000"], potongan: ["Iuran BPJS Kesehatan", "100.000"] });
  await tambahKaryawan(page, "Sari", "2.000.000");
  await expect(page.getByText("Rp 3.400.000 bersih / bulan")).toBeVisible();

  await beriKasbonBudi(page);
  await expect(page.getByText("Dipotong Rp 500.000 tiap gajian")).toBeVisible();

  await page.getByRole("tab", { name: "Gaji bulanan" }).click();
  await page.getByRole("button", { name: "Buat draf gaji (2)" }).click();
  const budi = page.getByRole("article", { name: "Slip Budi" });
  await expect(budi.getByText("Pendapatan Rp 3.500.000 · Potongan Rp 100.000 · Potongan kasbon Rp 500.000")).toBeVisible();

  // The first slip save is cut off: its cash entry and advance payment went through before it.
  let dipotong = 0;
  await page.route("**/rest/v1/gaji**", async (route) => {
    if (route.request().method() === "POST" && dipotong === 0 && route.request().postData()?.includes('"dibayar"')) {
      dipotong += 1;
      await route.abort("internetdisconnected");
      return;
    }
    await route.fallback();
  });
  await page.getByRole("button", { name: "Bayar semua draf (2)" }).click();
  const bayar = dialog(page, "Bayar gaji 2 karyawan?");
  await expect(bayar.getByText("Budi: Rp 2.900.000 · kasbon −Rp 500.000")).toBeVisible();
  await bayar.getByRole("button", { name: "Bayar Rp 4.900.000" }).click();
  await expect(bayar.getByRole("alert")).toBeVisible();
  expect(dipotong).toBe(1);
  await bayar.getByRole("button", { name: "Bayar Rp 4.900.000" }).click();
  await expect(bayar).toHaveCount(0);
  await expect(budi.getByText(/^Dibayar /)).toBeVisible();

  const kas = await barisData(pemilik, "kas", usaha.id);
  const gajiKas = kas.filter((k) => k.kategori === "Gaji karyawan").map((k) => [k.catatan, k.jumlah]).sort();
  expect(gajiKas).toEqual([
    [expect.stringMatching(/^Budi · Gaji /), 2_900_000],
    [expect.stringMatching(/^Sari · Gaji /), 2_000_000],
  ]);
  const [kasbon] = await barisData(pemilik, "utang", usaha.id);
  const slipBudi = (await barisData(pemilik, "gaji", usaha.id)).find((s) => s.jenis === "slip" && s.nama === "Budi")!;
  expect((kasbon!.pembayaran as { id: string; jumlah: number }[]).map((p) => [p.id, p.jumlah])).toEqual([
    [`gaji-${slipBudi.id}-${kasbon!.id}`, 500_000],
  ]);

  await budi.getByRole("button", { name: "Batalkan pembayaran" }).click();
  await expect(budi.getByText("Draf", { exact: true })).toBeVisible();
  await page.reload();
  await page.getByRole("tab", { name: "Kasbon (1)" }).click();
  await expect(page.getByRole("article", { name: "Kasbon Budi" }).getByText("Rp 1.500.000 sisa")).toBeVisible();
  const sisaKas = (await barisData(pemilik, "kas", usaha.id)).filter((k) => k.kategori === "Gaji karyawan");
  expect(sisaKas.map((k) => k.catatan)).toEqual([expect.stringMatching(/^Sari · /)]);
});

test("a member with the salary right cancels a payment the owner booked: slip, advance and cash all go back", async ({ page, browser, backend }) => {
  const pemilik = await daftarPengguna(backend, "gaji");
  const usaha = await buatUsaha(pemilik, "UD Gaji Regu");
  const petugas = await tambahAnggota(backend, pemilik, usaha, { akses: ["gaji"] });
  await page.setViewportSize({ width: 1100, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/gaji");
  await page.getByRole("tab", { name: "Karyawan (0)" }).click();
  await tambahKaryawan(page, "Budi", "3.000.000");
  await beriKasbonBudi(page);
  await page.getByRole("tab", { name: "Gaji bulanan" }).click();
  await page.getByRole("button", { name: "Buat draf gaji (1)" }).click();
  await page.getByRole("article", { name: "Slip Budi" }).getByRole("button", { name: "Bayar Rp 2.500.000" }).click();
  const bayar = dialog(page, "Bayar gaji Budi?");
  await bayar.getByRole("button", { name: "Bayar Rp 2.500.000" }).click();
  await expect(bayar).toHaveCount(0);

  // Cancelling deletes the owner's cash entry first; the salary right allows that for a slip's own entry.
  const lain = await browser.newContext({ timezoneId: "Asia/Jakarta", viewport: { width: 1100, height: 900 } });
  const halaman = await lain.newPage();
  halaman.on("dialog", (d) => void d.accept());
  await masukAplikasi(halaman, backend, petugas, "/#/gaji");
  const budi = halaman.getByRole("article", { name: "Slip Budi" });
  await budi.getByRole("button", { name: "Batalkan pembayaran" }).click();
  await expect(budi.getByRole("button", { name: "Bayar Rp 2.500.000" })).toBeVisible();
  await halaman.getByRole("tab", { name: "Kasbon (1)" }).click();
  await expect(halaman.getByRole("article", { name: "Kasbon Budi" }).getByText("Rp 1.500.000 sisa")).toBeVisible();
  const [kasbon] = await barisData(pemilik, "utang", usaha.id);
  expect(kasbon!.pembayaran ?? []).toEqual([]);
  expect((await barisData(pemilik, "kas", usaha.id)).filter((k) => k.kategori === "Gaji karyawan")).toEqual([]);
  await lain.close();
});
