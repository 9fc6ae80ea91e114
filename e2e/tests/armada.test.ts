// The fleet, broker-commission and per-load profit pages in Chromium against the real backend, on
// transactions seeded through the client library as the transaction form would store them.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";

const dialog = (page: Page, judul: string) => page.getByRole("dialog", { name: judul });
const angka = (page: Page, label: string) => page.locator("dt", { hasText: label }).locator("+ dd").first();
const JT = 1_000_000;

function hariLalu(n: number, jam = 10): string {
  const d = new Date();
  d.setHours(jam, 0, 0, 0);
  d.setDate(d.getDate() - n);
  return d.toISOString();
}

const garis = (volume: number) => [{ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah: 10, volumeSatuan: volume / 10 }];

async function simpan(p: Pengguna, usaha: Usaha, tabel: "rekap" | "kas" | "master", data: Record<string, unknown> & { id: string }, jenis?: string) {
  const sekarang = new Date().toISOString();
  const baris: Record<string, unknown> = { perusahaan_id: usaha.id, id: data.id, data, diubah: sekarang, dihapus: null };
  if (tabel === "master") baris.jenis = jenis;
  else Object.assign(baris, { tanggal: data.tanggal, cabang_id: usaha.cabang[0]!.id });
  const { error } = await p.klien.from(tabel).upsert(baris, { onConflict: "perusahaan_id,id" });
  if (error) throw new Error(`${tabel} ${data.id}: ${error.message}`);
}

async function baris(p: Pengguna, tabel: "kas" | "rekap" | "master", pid: string): Promise<Record<string, unknown>[]> {
  const { data, error } = await p.klien.from(tabel).select("id, data").eq("perusahaan_id", pid).is("dihapus", null);
  if (error) throw new Error(JSON.stringify(error));
  return (data ?? []).map((b) => ({ id: b.id as string, ...(b.data as Record<string, unknown>) }));
}

async function pemilikBaru(backend: Parameters<typeof daftarPengguna>[0], nama: string) {
  const pemilik = await daftarPengguna(backend, "armada");
  const usaha = await buatUsaha(pemilik, nama);
  return { pemilik, usaha };
}

test.use({ timezoneId: "Asia/Jakarta" });

test("fleet: a truck registered twice is one account; fuel tied to a trip divides over its trips", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend, "UD Armada");
  // Master lists come newest first, and the first record of a plate names the account.
  await simpan(pemilik, usaha, "master", { id: "v2", noMobil: "K1234AB", armada: true }, "kendaraan");
  await simpan(pemilik, usaha, "master", { id: "v1", noMobil: "K 1234 AB", sopir: "Joko", armada: true }, "kendaraan");
  for (const [id, mobil] of [["r1", "k-1234 ab"], ["r2", "K1234AB"], ["r3", "K 1234 AB"]] as const) {
    await simpan(pemilik, usaha, "rekap", { id, tanggal: hariLalu(0, 1 + id.length), status: "pembelian", items: garis(10), transaksi: { noMobil: mobil, pihak: `Supplier ${id}` } });
  }
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/armada");
  await expect(page.getByRole("row")).toHaveCount(2);
  await expect(page.getByRole("cell", { name: "K 1234 AB Joko · terakhir" })).toBeVisible();
  await page.getByRole("button", { name: "K 1234 AB" }).click();
  const d = dialog(page, "Truk K 1234 AB");
  await d.getByLabel("Jumlah (Rp)").fill("1.000.000");
  await d.getByLabel("Liter (opsional)").fill("45,5");
  await d.getByRole("button", { name: "Catat biaya" }).click();
  await expect(d.getByText("45,5 L solar")).toBeVisible();
  await d.getByRole("button", { name: "Tutup" }).click();
  await expect(angka(page, "Biaya per rit")).toHaveText("Rp 333.333");
  await expect(angka(page, "Biaya per m³")).toHaveText("Rp 33.333");
  const kas = await baris(pemilik, "kas", usaha.id);
  expect(kas).toMatchObject([{ kategori: "Biaya armada", jumlah: JT, catatan: "Solar · K 1234 AB · 45,5 L", armada: { noMobil: "K 1234 AB", jenis: "solar", liter: 45.5 } }]);
});

test("commission: 2,5 % of a sale, overpaid after confirmation, reads as paid in advance", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend, "UD Makelar");
  await simpan(pemilik, usaha, "rekap", {
    id: "j1", tanggal: hariLalu(1), status: "penjualan", nilai: 20 * JT, items: garis(5), transaksi: { pihak: "PT Jaya", makelar: { nama: "Pak Budi", cara: "persen", tarif: 2.5 } },
  });
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/makelar");
  await expect(angka(page, "Komisi belum dibayar")).toHaveText("Rp 500.000");
  await page.getByRole("button", { name: "Pak Budi" }).click();
  const d = dialog(page, "Komisi Pak Budi");
  await d.getByLabel("Jumlah (Rp)").fill("600000");
  page.once("dialog", (tanya) => {
    expect(tanya.message()).toBe("Sisa komisi Pak Budi Rp 500.000. Tetap catat Rp 600.000 (kelebihan dianggap bayar di muka)?");
    void tanya.accept();
  });
  await d.getByRole("button", { name: "Catat pembayaran" }).click();
  await expect(d.getByText("Lebih bayar")).toBeVisible();
  await page.reload();
  await page.getByRole("button", { name: "Semua makelar (1)" }).click();
  await expect(page.getByText("+Rp 100.000 lebih")).toBeVisible();
  expect(await baris(pemilik, "kas", usaha.id)).toMatchObject([{ jenis: "keluar", jumlah: 600_000, kategori: "Komisi makelar", makelar: "Pak Budi" }]);
});

test("per-load profit: a sale linked to two suggested purchases keeps its other fields", async ({ page, backend }) => {
  const { pemilik, usaha } = await pemilikBaru(backend, "UD Muatan");
  await simpan(pemilik, usaha, "rekap", { id: "j", tanggal: hariLalu(0, 9), status: "penjualan", items: garis(9.5), nilaiAkhir: 19 * JT, transaksi: { pihak: "PT Jaya", catatan: "tetap" } });
  await simpan(pemilik, usaha, "rekap", { id: "b1", tanggal: hariLalu(1), status: "pembelian", items: garis(5), nilaiAkhir: 8 * JT, transaksi: { pihak: "Slamet" } });
  await simpan(pemilik, usaha, "rekap", { id: "b2", tanggal: hariLalu(2), status: "pembelian", items: garis(5), nilaiAkhir: 8 * JT, transaksi: { pihak: "Darmo" } });
  await page.setViewportSize({ width: 1100, height: 800 });
  await masukAplikasi(page, backend, pemilik, "/#/muatan");
  await page.getByRole("button", { name: "PT Jaya" }).click();
  const d = dialog(page, "Laba muatan");
  await d.getByRole("button", { name: /Slamet · disarankan/ }).click();
  await d.getByRole("button", { name: /Darmo · disarankan/ }).click();
  await d.getByRole("button", { name: "+ Ongkos angkut" }).click();
  await d.getByLabel("Jumlah Ongkos angkut").fill("1000000");
  await expect(d.getByText("Margin 10,5% · Rp 210.526 per m³")).toBeVisible();
  await d.getByRole("button", { name: "Simpan laba muatan" }).click();
  await expect(d).toHaveCount(0);
  await expect(angka(page, "Laba bersih · 1 muatan")).toHaveText("Rp 2.000.000");
  const jual = (await baris(pemilik, "rekap", usaha.id)).find((r) => r.id === "j");
  expect(jual?.transaksi).toMatchObject({ pihak: "PT Jaya", catatan: "tetap", muatan: { sumber: ["b1", "b2"], biaya: [{ label: "Ongkos angkut", jumlah: JT }] } });
});
