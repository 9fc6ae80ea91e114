// The transaction history in Chromium against the real backend: records seeded through supabase-js the way
// the client stores them, then a mill result, its undo, the legality papers, the late cash entry, sharing and
// deleting through the screen.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";

type Data = Record<string, unknown> & { id: string };

const garis = { id: "g1", metode: "brereton", mode: "diameter", pangkal: 30, panjang: 1.3, jumlah: 10, volumeSatuan: 1, label: "Meranti" };

function jual(id: string, x: Record<string, unknown> = {}): Data {
  return {
    id,
    tanggal: new Date().toISOString(),
    judul: `Kirim ${id}`,
    status: "penjualan",
    items: [garis],
    harga: 1_000_000,
    nilai: 10_000_000,
    nilaiAkhir: 10_000_000,
    transaksi: { pihak: "PT Kayu Makmur", noNota: `RB-J-${id}`, jenisHasil: "pabrik" },
    ...x,
  };
}

async function tanam(p: Pengguna, u: Usaha, tabel: string, data: Data, jenis?: string) {
  const jam = new Date().toISOString();
  const baris: Record<string, unknown> = { perusahaan_id: u.id, id: data.id, data: { ...data, diubah: jam }, diubah: jam };
  if (tabel === "master") baris.jenis = jenis;
  else Object.assign(baris, { cabang_id: u.cabang[0]!.id, tanggal: data.tanggal ?? jam });
  const { error } = await p.klien.from(tabel).insert(baris);
  if (error) throw new Error(JSON.stringify(error));
}

async function baca(p: Pengguna, u: Usaha, tabel: string): Promise<Data[]> {
  const { data, error } = await p.klien.from(tabel).select("id, data, dihapus").eq("perusahaan_id", u.id);
  if (error) throw error;
  return (data ?? []).filter((r) => !r.dihapus).map((r) => ({ ...(r.data as object), id: r.id as string }));
}

async function siapkan(backend: Parameters<typeof daftarPengguna>[0]) {
  const pemilik = await daftarPengguna(backend, "riwayat");
  const usaha = await buatUsaha(pemilik, "UD Riwayat");
  return { pemilik, usaha };
}

/** Accepts every confirmation and keeps its text. */
function setujuiSemua(page: Page): string[] {
  const pesan: string[] = [];
  page.on("dialog", (d) => {
    pesan.push(d.message());
    void d.accept();
  });
  return pesan;
}

async function bukaDetail(page: Page, judul: string) {
  await page.getByRole("button", { name: judul, exact: true }).click();
  const d = page.getByRole("dialog", { name: judul });
  await expect(d).toBeVisible();
  return d;
}

test("a mill result lowers the sale and its receivable, once even when retried; an empty value is refused; undo restores both", async ({ page, backend }) => {
  const { pemilik, usaha } = await siapkan(backend);
  await tanam(pemilik, usaha, "rekap", jual("s1"));
  await tanam(pemilik, usaha, "utang", {
    id: "p1", arah: "piutang", tipePihak: "buyer", pihak: "PT Kayu Makmur", jumlah: 10_000_000, tanggal: new Date().toISOString(),
    catatan: "Penjualan: Kirim s1", rekapId: "s1",
    pembayaran: [{ id: "b1", tanggal: new Date().toISOString(), jumlah: 4_000_000, catatan: "" }],
  });
  const konfirmasi = setujuiSemua(page);
  await masukAplikasi(page, backend, pemilik, "/#/riwayat");
  await expect(page.getByRole("heading", { name: "Riwayat transaksi" })).toBeVisible();
  await expect(page.getByText("Menunggu hasil pabrik")).toBeVisible();

  const detail = await bukaDetail(page, "Kirim s1");
  await detail.getByRole("button", { name: "Hasil pabrik" }).click();
  const pabrik = page.getByRole("dialog", { name: "Hasil checker pabrik · RB-J-s1" });
  await expect(pabrik.getByLabel("Nominal / nilai kayu (Rp)")).toHaveValue("10.000.000");
  await pabrik.getByLabel("Nominal / nilai kayu (Rp)").fill("");
  await pabrik.getByRole("button", { name: "Simpan hasil pabrik" }).click();
  await expect(pabrik.getByRole("alert")).toHaveText("Isi total batang, volume (m³), dan nominal dengan angka yang benar.");

  await pabrik.getByLabel("Total volume (m³)").fill("9,4");
  await pabrik.getByRole("button", { name: "Pakai" }).click();
  await expect(pabrik.getByLabel("Nominal / nilai kayu (Rp)")).toHaveValue("9.400.000");
  await expect(pabrik.getByTestId("pratinjau-hasil")).toContainText("Selisih terhadap kiriman: ±0 btg · −0,6 m³ · −Rp 600.000 (downgrade)");
  await expect(pabrik.getByTestId("pratinjau-hasil")).toContainText(
    "Total tagihan Rp 10.000.000 → Rp 9.400.000 · piutang nota ini ikut disesuaikan (sisa sekarang Rp 6.000.000 → Rp 5.400.000).",
  );
  await pabrik.getByLabel("Catatan").fill("downgrade 3 btg");
  // The receivable's save is cut off once, after the sale's went through; saving again finishes the job
  // without a second result and without moving the receivable twice.
  let dipotong = 0;
  await page.route("**/rest/v1/utang**", async (route) => {
    if (route.request().method() === "POST" && dipotong === 0) {
      dipotong += 1;
      await route.abort("internetdisconnected");
      return;
    }
    await route.fallback();
  });
  await pabrik.getByRole("button", { name: "Simpan hasil pabrik" }).click();
  await expect(pabrik.getByRole("alert")).toBeVisible();
  expect(dipotong).toBe(1);
  await pabrik.getByRole("button", { name: "Simpan hasil pabrik" }).click();
  await expect(pabrik).toHaveCount(0);
  await expect(detail.getByTestId("total-detail")).toHaveText("Rp 9.400.000");

  await expect.poll(async () => (await baca(pemilik, usaha, "utang"))[0]?.jumlah).toBe(9_400_000);
  const [rekap] = await baca(pemilik, usaha, "rekap");
  expect(rekap).toMatchObject({ nilaiAkhir: 9_400_000, transaksi: { revisiHasil: [{ batang: 10, volume: 9.4, nilai: 9_400_000, catatan: "downgrade 3 btg" }] } });
  await detail.getByRole("button", { name: "Tutup" }).click();
  await expect(page.getByRole("cell", { name: "Rp 9.400.000" }).first()).toBeVisible();
  await expect(page.getByText("Hasil pabrik", { exact: true })).toBeVisible();

  const lagi = await bukaDetail(page, "Kirim s1");
  await lagi.getByRole("button", { name: "Revisi hasil pabrik" }).click();
  await page.getByRole("button", { name: "Batalkan hasil terakhir" }).click();
  await expect.poll(async () => (await baca(pemilik, usaha, "utang"))[0]?.jumlah).toBe(10_000_000);
  expect(konfirmasi.at(-1)).toMatch(/^Batalkan hasil pabrik terakhir \(.+, Rp 9\.400\.000\)\?$/);
  const [batal] = await baca(pemilik, usaha, "rekap");
  expect(batal!.nilaiAkhir).toBe(10_000_000);
  expect(batal!.transaksi).not.toHaveProperty("revisiHasil");
});

test("a sale paid in full: the excess becomes a debt to the buyer, and its undo warns that the debt stays", async ({ page, backend }) => {
  const { pemilik, usaha } = await siapkan(backend);
  await tanam(pemilik, usaha, "rekap", jual("s2"));
  const konfirmasi = setujuiSemua(page);
  await masukAplikasi(page, backend, pemilik, "/#/riwayat");
  const detail = await bukaDetail(page, "Kirim s2");
  await detail.getByRole("button", { name: "Hasil pabrik" }).click();
  const pabrik = page.getByRole("dialog", { name: "Hasil checker pabrik · RB-J-s2" });
  await pabrik.getByLabel("Nominal / nilai kayu (Rp)").fill("9.400.000");
  const kotak = pabrik.getByLabel("Catat kelebihan Rp 600.000 sebagai utang ke buyer (dikembalikan / dipotong nota berikutnya)");
  await expect(kotak).toBeChecked();
  await pabrik.getByRole("button", { name: "Simpan hasil pabrik" }).click();
  await expect(pabrik).toHaveCount(0);
  await expect.poll(async () => (await baca(pemilik, usaha, "utang")).length).toBe(1);
  expect((await baca(pemilik, usaha, "utang"))[0]).toMatchObject({
    arah: "utang", tipePihak: "buyer", pihak: "PT Kayu Makmur", jumlah: 600_000, rekapId: "s2",
    catatan: "Lebih bayar hasil pabrik RB-J-s2", pembayaran: [],
  });

  await detail.getByRole("button", { name: "Revisi hasil pabrik" }).click();
  await page.getByRole("button", { name: "Batalkan hasil terakhir" }).click();
  await expect(page.getByRole("dialog", { name: /^Hasil checker pabrik/ })).toHaveCount(0);
  expect(konfirmasi.at(-1)).toContain("(utang Rp 600.000) tetap ada");
  expect(await baca(pemilik, usaha, "utang")).toHaveLength(1);
});

test("filters, legality papers, the late cash entry, WhatsApp, and a delete that gives the advance back", async ({ page, backend }) => {
  const { pemilik, usaha } = await siapkan(backend);
  await tanam(pemilik, usaha, "rekap", jual("s3", { transaksi: { pihak: "PT Kayu Makmur", noNota: "RB-J-s3", dokumen: { legal: { sj: { ada: true } } } } }));
  await tanam(pemilik, usaha, "rekap", { id: "d1", tanggal: new Date().toISOString(), judul: "Draft gudang", status: "draft", items: [garis], nilai: 0 });
  await tanam(pemilik, usaha, "rekap", {
    id: "b1", tanggal: new Date().toISOString(), judul: "Beli Pak Budi", status: "pembelian", items: [garis], nilai: 2_000_000, nilaiAkhir: 1_500_000,
    transaksi: {
      pihak: "Pak Budi", noNota: "RB-P-b1", noMobil: "K 1234 AB",
      penyesuaian: [{ id: "pot", label: "Potong panjar", jumlah: 500_000, jenis: "potongan", panjarId: "panjar1" }],
    },
  });
  await tanam(pemilik, usaha, "utang", {
    id: "panjar1", arah: "piutang", tipePihak: "supplier", pihak: "Pak Budi", jumlah: 500_000, tanggal: new Date().toISOString(),
    catatan: "Panjar", panjar: true, pembayaran: [{ id: "panjar-b1", tanggal: new Date().toISOString(), jumlah: 500_000, catatan: "Dipotong di nota RB-P-b1" }],
  });
  await tanam(pemilik, usaha, "master", { id: "buyer-1", nama: "pt  kayu makmur", telepon: "0812-3456-789", alamat: "", catatan: "" }, "buyer");
  await tanam(pemilik, usaha, "master", { id: "sup-1", nama: "Pak Budi", telepon: "1234567", alamat: "", catatan: "" }, "supplier");
  const konfirmasi = setujuiSemua(page);
  await page.addInitScript(() => {
    window.open = ((url: string) => {
      (window as unknown as { dibuka: string[] }).dibuka = [...((window as unknown as { dibuka?: string[] }).dibuka ?? []), url];
      return null;
    }) as typeof window.open;
  });
  await masukAplikasi(page, backend, pemilik, "/#/riwayat");
  await expect(page.getByText("3 rekap")).toBeVisible();

  await page.getByLabel("Jenis").selectOption({ label: "Dokumen belum lengkap" });
  await expect(page.getByText("Legal 1/3")).toBeVisible();
  await expect(page.getByRole("button", { name: "Kirim s3" })).toBeVisible();
  await expect(page.getByRole("button", { name: "Draft gudang" })).toHaveCount(0);
  await expect(page.getByText("2 rekap")).toBeVisible();
  await page.getByLabel("Jenis").selectOption({ label: "Semua" });
  await page.getByPlaceholder("Cari judul, pihak, nota, no. mobil…").fill("k 1234");
  await expect(page.getByText("1 rekap")).toBeVisible();
  await page.getByPlaceholder("Cari judul, pihak, nota, no. mobil…").fill("");

  const jualan = await bukaDetail(page, "Kirim s3");
  await expect(jualan.getByText("Belum: Nota Angkutan, DKB")).toBeVisible();
  await jualan.getByRole("button", { name: /^Legalitas 1\/3/ }).click();
  const legal = page.getByRole("dialog", { name: "Dokumen legalitas" });
  await legal.getByLabel("Nomor DKB").fill("DKB-77");
  await legal.getByRole("checkbox", { name: /^Nota Angkutan/ }).check();
  await legal.getByRole("button", { name: "Simpan" }).click();
  await expect(legal).toHaveCount(0);
  await expect(jualan.getByText("Legalitas lengkap")).toBeVisible();
  expect((await baca(pemilik, usaha, "rekap")).find((r) => r.id === "s3")).toMatchObject({
    transaksi: { dokumen: { legal: { sj: { ada: true }, na: { ada: true }, dkb: { ada: true, nomor: "DKB-77" } } } },
  });
  await jualan.getByRole("button", { name: "WA PT Kayu Makmur" }).click();
  await expect.poll(() => page.evaluate(() => (window as unknown as { dibuka?: string[] }).dibuka?.[0] ?? "")).toMatch(/^https:\/\/wa\.me\/628123456789\?text=/);
  await jualan.getByRole("button", { name: "Tutup" }).click();

  const beli = await bukaDetail(page, "Beli Pak Budi");
  await expect(beli.getByRole("button", { name: "WhatsApp", exact: true })).toBeVisible();
  await beli.getByRole("button", { name: "Catat ke Kas" }).click();
  await expect.poll(async () => (await baca(pemilik, usaha, "kas")).length).toBe(1);
  expect(konfirmasi.at(-1)).toBe("Catat Rp 1.500.000 sebagai kas keluar?");
  expect((await baca(pemilik, usaha, "kas"))[0]).toMatchObject({
    jenis: "keluar", jumlah: 1_500_000, kategori: "Pembelian kayu", rekapId: "b1", catatan: "Beli Pak Budi · Pak Budi · 10 btg, 10,0000 m³",
  });
  await expect(beli.getByRole("button", { name: "Catat ke Kas" })).toHaveCount(0);

  await beli.getByRole("button", { name: "Hapus" }).click();
  await expect(beli).toHaveCount(0);
  expect(konfirmasi.at(-1)).toBe('Hapus "Beli Pak Budi"? Data ikut terhapus di semua HP tim.');
  await expect.poll(async () => (await baca(pemilik, usaha, "rekap")).map((r) => r.id).sort()).toEqual(["d1", "s3"]);
  await expect(page.getByText("2 rekap")).toBeVisible();
  // The advance the purchase deducted is open again.
  await expect.poll(async () => (await baca(pemilik, usaha, "utang")).find((u) => u.id === "panjar1")?.pembayaran).toEqual([]);

  // A paper made required in the settings counts as missing on the sale.
  await page.goto(backend.url + "/#/pengaturan");
  await page.getByLabel("SKSHHK wajib untuk Penjualan").check();
  await page.goto(backend.url + "/#/riwayat");
  await expect(page.getByText("Legal 3/4")).toBeVisible();
  await expect((await bukaDetail(page, "Kirim s3")).getByText("Belum: SKSHHK")).toBeVisible();
  await page.getByRole("dialog", { name: "Kirim s3" }).getByRole("button", { name: "Tutup" }).click();

  // A draft is not among the report's latest transactions, yet its detail opens the report filled from it.
  await (await bukaDetail(page, "Draft gudang")).getByRole("button", { name: "Foto laporan" }).click();
  await expect(page.getByRole("heading", { name: "Foto Laporan" })).toBeVisible();
  await expect(page.getByLabel("Isi dari transaksi")).toHaveValue("d1");
});
