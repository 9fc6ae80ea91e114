// From a tally to a saved purchase or sale in Chromium against the real backend: the transaction, its cash
// entry and debt, a save finished after a failure halfway, and a purchase saved offline on the desktop.
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { pasangHostDesktop, putuskanBackend } from "./akun/hostDesktop.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";
import { putusSekali } from "./support/putus.ts";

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

async function usahaDenganJenis(backend: Parameters<typeof daftarPengguna>[0]) {
  const pemilik = await daftarPengguna(backend, "transaksi");
  const usaha = await buatUsaha(pemilik, "UD Kayu Rimba");
  const jam = new Date().toISOString();
  const { error } = await pemilik.klien.from("jenis_kayu").insert({ perusahaan_id: usaha.id, id: meranti.id, data: meranti, diubah: jam });
  if (error) throw error;
  return { pemilik, usaha };
}

async function baris(p: Pengguna, u: Usaha, tabel: string): Promise<Record<string, unknown>[]> {
  const { data, error } = await p.klien.from(tabel).select("id, data, dihapus").eq("perusahaan_id", u.id);
  if (error) throw error;
  return (data ?? []).filter((r) => !r.dihapus).map((r) => ({ ...(r.data as object), id: r.id }));
}

/** Counts logs in the calculator and opens the transaction form. */
async function hitungDanBuka(page: Page, jenis: "pembelian" | "penjualan", jumlah = "10") {
  await page.getByLabel("D 30", { exact: true }).fill(jumlah);
  await page.getByRole("button", { name: `Simpan ${jenis}` }).first().click();
  await expect(page.getByRole("heading", { name: `Simpan ${jenis}` })).toBeVisible();
}

function periode(): string {
  const d = new Date();
  return `${String(d.getFullYear() % 100).padStart(2, "0")}${String(d.getMonth() + 1).padStart(2, "0")}`;
}

async function setujuiTinjauan(page: Page, jenis: string) {
  const tinjau = page.getByRole("dialog", { name: `Cross check ${jenis}` });
  await tinjau.getByRole("button", { name: "Tampilkan semua" }).click();
  await tinjau.getByRole("button", { name: "Data sesuai, simpan" }).click();
  await expect(tinjau).toHaveCount(0);
}

test("a purchase from a tally: unregistered seller, unpaid with a down payment, its debt and cash entry", async ({ page, backend }) => {
  const { pemilik, usaha } = await usahaDenganJenis(backend);
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");
  await hitungDanBuka(page, "pembelian");
  const form = page.getByRole("dialog", { name: "Simpan pembelian" });
  await form.getByLabel(/^Supplier/).fill("Pak Budi");
  await expect(form.getByText("Disimpan sebagai supplier UMUM (nama penjual: Pak Budi). Daftarkan supplier baru di Data master.")).toBeVisible();
  await form.getByLabel("No. mobil").fill("b 1234 xy");
  await form.getByLabel("Sopir").fill("Asep");
  await form.getByLabel("Belum lunas (utang)").check();
  await form.getByLabel("DP / bayar sekarang (Rp)").fill("100.000");
  await form.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page, "pembelian");
  await expect(form).toHaveCount(0);

  await expect.poll(async () => (await baris(pemilik, usaha, "kas")).length).toBe(1);
  const [rekap] = await baris(pemilik, usaha, "rekap");
  expect(rekap).toMatchObject({
    status: "pembelian",
    judul: "Pembelian Pak Budi",
    transaksi: { pihak: "UMUM", noNota: `RB-P-${periode()}-0001`, noMobil: "B 1234 XY", infoLain: [{ label: "Nama penjual", nilai: "Pak Budi" }] },
  });
  const total = Math.round(rekap!.nilaiAkhir as number);
  expect(await baris(pemilik, usaha, "utang")).toEqual([
    expect.objectContaining({ arah: "utang", jumlah: total, rekapId: rekap!.id, pembayaran: [expect.objectContaining({ jumlah: 100000, catatan: "Pembayaran awal (DP)" })] }),
  ]);
  expect(await baris(pemilik, usaha, "kas")).toEqual([
    expect.objectContaining({ jenis: "keluar", jumlah: 100000, kategori: "Pembelian kayu", catatan: `RB-P-${periode()}-0001 · UMUM · DP` }),
  ]);
  expect(await baris(pemilik, usaha, "master")).toEqual([expect.objectContaining({ noMobil: "B 1234 XY", sopir: "Asep" })]);
});

test("a paid sale: a new buyer is added, the cash comes in; a failure halfway is finished by Simpan again", async ({ page, backend }) => {
  const { pemilik, usaha } = await usahaDenganJenis(backend);
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");
  await hitungDanBuka(page, "penjualan");
  const form = page.getByRole("dialog", { name: "Simpan penjualan" });
  await form.getByLabel(/^Buyer/).fill("PT Kayu Makmur");
  // The cash entry is the last write: it fails once, as a dropped connection would.
  await putusSekali(page, /\/rest\/v1\/kas/);
  await form.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page, "penjualan");
  await expect(form.getByRole("alert")).toBeVisible();
  expect(await baris(pemilik, usaha, "rekap")).toHaveLength(1);
  expect(await baris(pemilik, usaha, "kas")).toHaveLength(0);

  await form.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page, "penjualan");
  await expect(form).toHaveCount(0);
  const rekap = await baris(pemilik, usaha, "rekap");
  expect(rekap).toHaveLength(1);
  expect((rekap[0]!.transaksi as { noNota: string }).noNota).toBe(`RB-J-${periode()}-0001`);
  expect(await baris(pemilik, usaha, "kas")).toEqual([
    expect.objectContaining({ jenis: "masuk", kategori: "Penjualan kayu", jumlah: Math.round(rekap[0]!.nilaiAkhir as number) }),
  ]);
  expect(await baris(pemilik, usaha, "master")).toEqual([expect.objectContaining({ nama: "PT Kayu Makmur", telepon: "" })]);
  expect(await baris(pemilik, usaha, "utang")).toEqual([]);
});

test("offline on the desktop a purchase waits in the queue with a number from the local copy, and arrives later", async ({ page, backend }) => {
  const { pemilik, usaha } = await usahaDenganJenis(backend);
  const jam = new Date().toISOString();
  await pemilik.klien.from("rekap").insert({
    perusahaan_id: usaha.id, id: "lama", tanggal: jam, diubah: jam,
    data: { status: "pembelian", judul: "Lama", transaksi: { noNota: `RB-P-${periode()}-0099` } },
  });
  await pasangHostDesktop(page);
  await masukAplikasi(page, backend, pemilik, "/#/kalkulator");
  await expect(page.getByLabel("D 30", { exact: true })).toBeVisible();
  // The local copy is written a second after the snapshot arrives; the form must find the phone's number in it.
  const salinan = `host:data:${pemilik.uid}:${usaha.id}`;
  await expect.poll(() => page.evaluate((k) => localStorage.getItem(k)?.includes("-0099") ?? false, salinan)).toBe(true);
  await putuskanBackend(page, backend.url);
  await page.context().setOffline(true);

  await hitungDanBuka(page, "pembelian");
  const form = page.getByRole("dialog", { name: "Simpan pembelian" });
  await form.getByLabel(/^Supplier/).fill("Pak Budi");
  await form.getByRole("button", { name: "Simpan", exact: true }).click();
  await setujuiTinjauan(page, "pembelian");
  await expect(form).toHaveCount(0);
  const antre = await page.evaluate(() => (JSON.parse(localStorage.getItem("host-antrean") ?? "[]") as { isi: string }[]).map((e) => JSON.parse(e.isi).tabel));
  expect(antre).toEqual(["rekap", "kas"]);
  expect(await baris(pemilik, usaha, "rekap")).toHaveLength(1);

  await page.unrouteAll();
  await page.context().setOffline(false);
  await expect.poll(async () => (await baris(pemilik, usaha, "kas")).length, { timeout: 20_000 }).toBe(1);
  const nota = (await baris(pemilik, usaha, "rekap")).map((r) => (r.transaksi as { noNota: string }).noNota).sort();
  expect(nota).toEqual([`RB-P-${periode()}-0099`, `RB-P-${periode()}-0100`]);
});
