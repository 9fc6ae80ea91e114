// The platform console in the real app on the real backend: an operator without a company gets it from
// the start-up gate, an operator in a company as a page of the frame, anyone else the no-company screen.
import { createClient } from "@supabase/supabase-js";
import type { Page } from "@playwright/test";
import type { Backend } from "../../backend/test/support/backend.ts";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, isiMasuk, masukAplikasi, tambahAnggota, type Pengguna, type Usaha } from "./support/pengguna.ts";

const layanan = (backend: Backend) =>
  createClient(backend.url, backend.serviceKey, { auth: { persistSession: false, autoRefreshToken: false } });

async function jadikanAdmin(backend: Backend, p: Pengguna) {
  const { error } = await layanan(backend).from("admin_platform").insert({ user_id: p.uid });
  if (error) throw new Error(error.message);
}

async function jumlah(backend: Backend, tabel: string): Promise<number> {
  const { count, error } = await layanan(backend).from(tabel).select("*", { count: "exact", head: true });
  if (error) throw new Error(error.message);
  return count!;
}

async function transaksi(p: Pengguna, usaha: Usaha, id: string, hariLalu: number) {
  const tanggal = new Date(Date.now() - hariLalu * 86_400_000).toISOString();
  const data = { id, tanggal, status: "pembelian", nilaiAkhir: 4_250_000 };
  const { error } = await p.klien
    .from("rekap")
    .upsert({ perusahaan_id: usaha.id, id, tanggal, data, diubah: new Date().toISOString() }, { onConflict: "perusahaan_id,id" });
  if (error) throw new Error(error.message);
}

const tabelUsaha = (page: Page) => page.getByRole("table", { name: "Daftar usaha" });
const barisUsaha = (page: Page, nama: string) => tabelUsaha(page).getByRole("row").filter({ hasText: nama });
const urutanNama = async (page: Page, nama: string[]) =>
  (await tabelUsaha(page).locator("tbody tr td:first-child").allTextContents()).filter((n) => nama.includes(n));

test("an operator without a company gets the console from the gate; a user without a company still gets the no-company screen", async ({ page, backend }) => {
  const akhiran = Date.now().toString(36);
  // beta first: alfa's deletion, made last, is the newest change of the two.
  const beta = await buatUsaha(await daftarPengguna(backend, "beta"), `Beta Konsol ${akhiran}`);
  const pemilikAlfa = await daftarPengguna(backend, "alfa");
  const alfa = await buatUsaha(pemilikAlfa, `Alfa Konsol ${akhiran}`, ["Gudang Timur"]);
  await tambahAnggota(backend, pemilikAlfa, alfa);
  for (const [id, hari] of [["t1", 0], ["t2", 10], ["t3", 40], ["t-hapus", 1]] as const) await transaksi(pemilikAlfa, alfa, id, hari);
  const hapus = await pemilikAlfa.klien.rpc("hapus_sinkron", { pid: alfa.id, p_tabel: "rekap", baris: [{ id: "t-hapus", jenis: null, dihapus: null }] });
  expect(hapus.error).toBeNull();

  const operator = await daftarPengguna(backend, "operator");
  await jadikanAdmin(backend, operator);
  // The first load fails on the way: the console says so and loads again on request.
  await page.route(`${backend.url}/rest/v1/rpc/ringkasan_platform`, (r) => r.abort(), { times: 1 });
  await isiMasuk(page, backend, operator);
  await expect(page.getByRole("alert").filter({ hasText: "Ringkasan platform gagal dimuat." })).toBeVisible();
  await page.getByRole("button", { name: "Coba lagi" }).click();

  await expect(page.getByRole("heading", { name: /^Admin Platform/ })).toBeVisible();
  const kartu = page.getByRole("definition");
  await expect(page.getByRole("term")).toHaveText(["Usaha", "Anggota tim", "Akun terdaftar"]);
  await expect(kartu.nth(0)).toHaveText(String(await jumlah(backend, "perusahaan")));
  await expect(kartu.nth(1)).toHaveText(String(await jumlah(backend, "anggota")));
  await expect(barisUsaha(page, alfa.nama).getByRole("cell")).toHaveText([alfa.nama, "2", "2", "3", "2", "Baru saja"]);
  await expect(barisUsaha(page, beta.nama).getByRole("cell")).toHaveText([beta.nama, "1", "1", "0", "0", "Baru saja"]);
  await expect(tabelUsaha(page)).not.toContainText(pemilikAlfa.email);

  const urut = page.getByRole("columnheader", { name: /Terakhir diubah/ });
  await expect(urut).toHaveAttribute("aria-sort", "descending");
  expect(await urutanNama(page, [alfa.nama, beta.nama])).toEqual([alfa.nama, beta.nama]);
  await urut.getByRole("button").click();
  await expect(urut).toHaveAttribute("aria-sort", "ascending");
  expect(await urutanNama(page, [alfa.nama, beta.nama])).toEqual([beta.nama, alfa.nama]);

  await page.getByRole("button", { name: "Keluar" }).click();
  await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  await isiMasuk(page, backend, await daftarPengguna(backend, "biasa"));
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
  await expect(page.getByRole("heading", { name: /^Admin Platform/ })).toHaveCount(0);
});

test("an operator who belongs to a company opens the console from the menu", async ({ page, backend }) => {
  await page.setViewportSize({ width: 1100, height: 900 });
  const pemilik = await daftarPengguna(backend, "operator-usaha");
  const usaha = await buatUsaha(pemilik, `Operator Usaha ${Date.now().toString(36)}`);
  await jadikanAdmin(backend, pemilik);
  await masukAplikasi(page, backend, pemilik);
  await page.getByRole("navigation", { name: "Menu utama" }).getByRole("link", { name: /Admin platform/ }).click();
  await expect(page.getByRole("heading", { name: /^Admin Platform/ })).toBeVisible();
  await expect(barisUsaha(page, usaha.nama).getByRole("cell").first()).toHaveText(usaha.nama);
  await expect(page.getByRole("region", { name: "Admin Platform" }).getByRole("button", { name: "Keluar" })).toHaveCount(0);
});
