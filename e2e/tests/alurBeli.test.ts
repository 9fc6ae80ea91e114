// One log purchase followed through every book it touches, in Chromium against the real backend: tallied in
// the calculator, partly paid from the supplier's advance and booked to cash, with a volume cost the company
// bears; then its counts changed, its details changed, an adjustment added, and finally deleted. After each
// step the cash entries, the advance, the stock and the report figures must follow, with nothing left behind
// or booked twice.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, simpanRekaman, type Pengguna, type Usaha } from "./support/pengguna.ts";
import { putusSekali } from "./support/putus.ts";

type Data = Record<string, unknown> & { id: string };

const meranti = {
  id: "meranti",
  nama: "Meranti",
  varian: [{ id: "v1", label: "", panjang: 130, harga: 5_000_000 }],
  panjang: 130,
  harga: 5_000_000,
  dMin: 20,
  dMax: 40,
  langkah: 1,
};

async function baca(p: Pengguna, u: Usaha, tabel: string): Promise<Data[]> {
  const { data, error } = await p.klien.from(tabel).select("id, data, dihapus").eq("perusahaan_id", u.id);
  if (error) throw error;
  return (data ?? []).filter((r) => !r.dihapus).map((r) => ({ ...(r.data as object), id: r.id as string }));
}

function rupiah(n: number): string {
  return `Rp ${Math.round(n).toLocaleString("de-DE")}`;
}

async function setujuiTinjauan(page: Page) {
  const tinjau = page.getByRole("dialog", { name: "Cross check pembelian" });
  await tinjau.getByRole("button", { name: "Tampilkan semua" }).click();
  await tinjau.getByRole("button", { name: "Data sesuai, simpan" }).click();
  await expect(tinjau).toHaveCount(0);
}

/** Saves the tally as a purchase from Pak Budi that deducts his whole advance; gives the form. */
async function simpanPotongDp(page: Page) {
  await page.getByRole("button", { name: "Simpan pembelian" }).first().click();
  const form = page.getByRole("dialog", { name: "Simpan pembelian" });
  await form.getByLabel(/^Supplier/).fill("Pak Budi");
  await form.getByText("Pak Budi punya uang muka (DP) Rp 2.000.000").getByRole("button", { name: "Potong" }).click();
  await form.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page);
  return form;
}

async function bukaDetail(page: Page, judul: string) {
  await page.goto(page.url().replace(/#.*$/, "#/riwayat"));
  await page.getByRole("button", { name: judul, exact: true }).click();
  const d = page.getByRole("dialog", { name: judul });
  await expect(d).toBeVisible();
  return d;
}

/** A company with Meranti, a registered supplier with a 2,000,000 advance, and a weighing cost the company bears. */
async function siapkan(backend: Parameters<typeof daftarPengguna>[0]) {
  const pemilik = await daftarPengguna(backend, "alurbeli");
  const usaha = await buatUsaha(pemilik, "UD Alur Beli");
  const cabang = { cabangId: usaha.cabang[0]!.id };
  await simpanRekaman(pemilik, usaha, "jenis_kayu", meranti);
  await simpanRekaman(pemilik, usaha, "master", { id: "sup-1", kode: "SUP-0001", nama: "Pak Budi", telepon: "", alamat: "", catatan: "" }, { jenis: "supplier" });
  await simpanRekaman(
    pemilik,
    usaha,
    "master",
    { id: "biaya-volume", daftar: [{ id: "timbang", nama: "Timbang", aturan: "pabrik", berlaku: "pembelian", cetak: true, tarif: { meranti: 20_000 } }] },
    { jenis: "setelan" },
  );
  await simpanRekaman(
    pemilik,
    usaha,
    "utang",
    { id: "dp-budi", arah: "piutang", tipePihak: "supplier", pihak: "Pak Budi", jumlah: 2_000_000, tanggal: new Date().toISOString(), catatan: "Panjar", pembayaran: [], panjar: true },
    cabang,
  );
  return { pemilik, usaha };
}

test("a purchase paid partly from an advance: every book follows its edits and its delete", async ({ page, backend }) => {
  test.setTimeout(120_000);
  const { pemilik, usaha } = await siapkan(backend);
  page.on("dialog", (d) => void d.accept());
  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");

  const rekap = async () => (await baca(pemilik, usaha, "rekap")).filter((r) => r.status === "pembelian");
  const kasBeli = async () => (await baca(pemilik, usaha, "kas")).filter((k) => k.kategori === "Pembelian kayu");
  const kasBiaya = async () => (await baca(pemilik, usaha, "kas")).filter((k) => k.biaya);
  const potongDp = async () => (await baca(pemilik, usaha, "utang")).find((u) => u.id === "dp-budi")!.pembayaran as { id: string; jumlah: number }[];
  const tutupCetak = async () => {
    const cetak = page.getByRole("dialog", { name: "Cetak nota pembelian" });
    await cetak.getByRole("button", { name: "Tutup", exact: true }).click();
    await expect(cetak).toHaveCount(0);
  };

  // 1. The tally becomes a paid purchase that deducts the whole advance.
  await page.getByLabel("D 30", { exact: true }).fill("10");
  const form = await simpanPotongDp(page);
  await expect(form).toHaveCount(0);
  await tutupCetak();

  await expect.poll(async () => (await kasBeli()).length).toBe(1);
  let [r] = await rekap();
  const judul = r!.judul as string;
  const nilai1 = r!.nilai as number;
  expect(r!.nilaiAkhir).toBeCloseTo(nilai1 - 2_000_000, 6);
  expect((await kasBeli()).map((k) => k.jumlah)).toEqual([Math.round(nilai1 - 2_000_000)]);
  expect(await potongDp()).toEqual([expect.objectContaining({ id: `panjar-${r!.id}`, jumlah: 2_000_000 })]);
  const biaya1 = (await kasBiaya()).map((k) => k.jumlah as number);
  expect(biaya1).toHaveLength(1);

  // 2. "Ubah hitungan": two more logs; the cash entry and the cost entry follow, the advance keeps its deduction.
  await (await bukaDetail(page, judul)).getByRole("button", { name: "Ubah hitungan" }).click();
  await expect(page.getByLabel("D 30", { exact: true })).toHaveValue("10");
  await page.getByLabel("D 30", { exact: true }).fill("12");
  await page.getByRole("button", { name: "Simpan perubahan" }).first().click();
  const ubah = page.getByRole("dialog", { name: "Ubah pembelian" });
  await expect(ubah.getByText(/Kas terkait ikut disesuaikan\./)).toBeVisible();
  await ubah.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page);
  await expect(ubah).toHaveCount(0);
  await tutupCetak();

  await expect.poll(async () => (await rekap())[0]!.nilai).not.toBe(nilai1);
  [r] = await rekap();
  const nilai2 = r!.nilai as number;
  expect(nilai2).toBeCloseTo((nilai1 * 12) / 10, 0);
  await expect.poll(async () => (await kasBeli()).map((k) => k.jumlah)).toEqual([Math.round(nilai2 - 2_000_000)]);
  const biaya2 = (await kasBiaya()).map((k) => k.jumlah as number);
  expect(biaya2).toEqual([Math.round((biaya1[0]! * 12) / 10)]);
  expect(await potongDp()).toEqual([expect.objectContaining({ jumlah: 2_000_000 })]);
  expect(await page.getByLabel("D 30", { exact: true }).inputValue()).toBe("");

  // 3. "Ubah info transaksi": a smaller deduction, a manual deduction, a driver.
  const detail = await bukaDetail(page, judul);
  await detail.getByRole("button", { name: "Ubah info transaksi" }).click();
  const info = page.getByRole("dialog", { name: "Ubah pembelian" });
  await info.getByLabel("Jumlah Potong uang muka (DP)").fill("1.500.000");
  await info.getByRole("button", { name: "+ Potongan", exact: true }).click();
  await info.getByLabel("Keterangan").last().fill("Kulit");
  await info.getByLabel("Jumlah Kulit").fill("100.000");
  await info.getByLabel("Sopir").fill("Asep");
  const akhir3 = nilai2 - 1_500_000 - 100_000;
  await expect(info.getByText(`Total berubah dari ${rupiah(nilai2 - 2_000_000)} menjadi ${rupiah(akhir3)}.`)).toBeVisible();
  await info.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page);
  await expect(info).toHaveCount(0);
  await tutupCetak();

  await expect.poll(async () => (await kasBeli()).map((k) => k.jumlah)).toEqual([Math.round(akhir3)]);
  expect(await potongDp()).toEqual([expect.objectContaining({ jumlah: 1_500_000 })]);
  expect((await kasBiaya()).map((k) => [k.jumlah, k.catatan])).toEqual([[biaya2[0], expect.stringMatching(/ · Sopir Asep$/)]]);

  // The same purchase in the reports: its value with the advance added back, on the dashboard and in the report.
  const nilaiLaporan = rupiah(akhir3 + 1_500_000);
  await page.goto(page.url().replace(/#.*$/, "#/laporan"));
  await expect(page.getByRole("definition").filter({ hasText: nilaiLaporan }).first()).toBeVisible();
  await page.goto(page.url().replace(/#.*$/, "#/dashboard"));
  await expect(page.getByRole("definition").filter({ hasText: nilaiLaporan }).first()).toBeVisible();
  await page.goto(page.url().replace(/#.*$/, "#/stok"));
  await expect(page.getByText("12 btg", { exact: false }).first()).toBeVisible();

  // 4. The delete gives the advance back; the cash that moved stays booked.
  await (await bukaDetail(page, judul)).getByRole("button", { name: "Hapus" }).click();
  await expect.poll(async () => (await rekap()).length).toBe(0);
  await expect.poll(potongDp).toEqual([]);
  expect((await kasBeli()).map((k) => k.jumlah)).toEqual([Math.round(akhir3)]);
  await page.goto(page.url().replace(/#.*$/, "#/stok"));
  await expect(page.getByText("Belum ada pembelian / penjualan.")).toBeVisible();
});

test("a purchase whose cash entry failed, its form closed and saved again from the calculator, is one purchase", async ({ page, backend }) => {
  const { pemilik, usaha } = await siapkan(backend);
  page.on("dialog", (d) => void d.accept());
  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");
  await putusSekali(page, /\/rest\/v1\/kas/);
  await page.getByLabel("D 30", { exact: true }).fill("10");
  for (const percobaan of [1, 2]) {
    const form = await simpanPotongDp(page);
    if (percobaan === 1) {
      await expect(form.getByRole("alert")).toBeVisible();
      await form.getByRole("button", { name: "Batal" }).click();
    }
    await expect(form).toHaveCount(0);
  }
  await expect.poll(async () => (await baca(pemilik, usaha, "kas")).filter((k) => k.kategori === "Pembelian kayu").length).toBe(1);
  const rekap = (await baca(pemilik, usaha, "rekap")).filter((r) => r.status === "pembelian");
  expect(rekap).toHaveLength(1);
  expect((await baca(pemilik, usaha, "utang")).find((u) => u.id === "dp-budi")!.pembayaran).toEqual([
    expect.objectContaining({ id: `panjar-${rekap[0]!.id}`, jumlah: 2_000_000 }),
  ]);
});
