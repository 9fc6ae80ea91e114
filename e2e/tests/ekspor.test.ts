// Spreadsheet downloads in Chromium against the real backend: the reports page's workbook and the activity
// log's, each saved from the browser's download and opened with openpyxl.
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import type { Download } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, tambahAnggota, type Pengguna, type Usaha } from "./support/pengguna.ts";

const PEMBACA = fileURLToPath(new URL("../../client/books/ekspor/uji/bacaXlsx.py", import.meta.url));

interface Lembar {
  nama: string;
  beku: string;
  sel: Record<string, [string, string | number, string, boolean]>;
}

async function bacaUnduhan(unduhan: Download, jalur: string): Promise<{ peringatan: string[]; lembar: Lembar[] }> {
  await unduhan.saveAs(jalur);
  const hasil = JSON.parse(execFileSync("/usr/bin/python3", [PEMBACA, jalur], { encoding: "utf8" }));
  return hasil[jalur];
}

async function simpan(p: Pengguna, usaha: Usaha, tabel: "rekap" | "kas" | "upah" | "gaji", data: Record<string, unknown> & { id: string; tanggal: string }) {
  const { error } = await p.klien.from(tabel).upsert(
    { perusahaan_id: usaha.id, id: data.id, tanggal: data.tanggal, data, diubah: new Date().toISOString(), dihapus: null },
    { onConflict: "perusahaan_id,id" },
  );
  if (error) throw new Error(`${tabel} ${data.id}: ${error.message}`);
}

// West of UTC, where a date read as UTC midnight would fall on the day before.
const ZONA = "America/New_York";
test.use({ timezoneId: ZONA });

/** The wall-clock time of an instant in the browser's zone: "2026-03-05T07:30:00". */
function dinding(ms: number): string {
  return new Intl.DateTimeFormat("sv-SE", { timeZone: ZONA, dateStyle: "short", timeStyle: "medium" }).format(ms).replace(" ", "T");
}

test("the reports page and the activity log download workbooks that open with their sheets and dates", async ({ page, backend }, info) => {
  const pemilik = await daftarPengguna(backend, "ekspor");
  const usaha = await buatUsaha(pemilik, "UD Ekspor & Kayu");
  const staf = await tambahAnggota(backend, pemilik, usaha, { akses: ["kas"] });
  // Whole minutes a little before now: today in the browser's zone, and exact in a date serial.
  const tadi = Math.floor((Date.now() - 180_000) / 60_000) * 60_000;
  const hariIni = (menit: number) => new Date(tadi + menit * 60_000).toISOString();
  const tanggal = dinding(Date.now()).slice(0, 10);
  await simpan(pemilik, usaha, "rekap", {
    id: "b1",
    tanggal: hariIni(1),
    status: "pembelian",
    judul: "Pembelian <Pak Budi>",
    jenisId: "j",
    items: [{ id: "g", metode: "huber", mode: "diameter", tengah: 30, panjang: 4, jumlah: 10, volumeSatuan: 0.5, label: "Meranti · Super" }],
    nilaiAkhir: 12_000_000,
    transaksi: { pihak: "Pak Budi", noNota: "RB-1", sopir: "Darto", noMobil: "K 1234 AB" },
  });
  await simpan(pemilik, usaha, "upah", { id: "w1", tanggal: hariIni(2), pekerja: "Darto", skema: "manual", banyak: 0, tarif: 0, jumlah: 75_000, catatan: "" });
  // A staff member's cash close, logged by the backend under its own title.
  await simpan(staf, usaha, "kas", { id: "tutup-1", tanggal: hariIni(3), jenis: "masuk", jumlah: 0, kategori: "Tutup kas", catatan: "", tutup: { saldo: 0, fisik: 0 } });

  await masukAplikasi(page, backend, pemilik, "/#/laporan");
  const unduhLaporan = page.waitForEvent("download");
  await page.getByRole("button", { name: "Unduh Excel" }).click();
  const laporan = await unduhLaporan;
  const awalBulan = `${tanggal.slice(0, 8)}01`;
  expect(laporan.suggestedFilename()).toBe(awalBulan === tanggal ? `Laporan-Rimbawan_${tanggal}.xlsx` : `Laporan-Rimbawan_${awalBulan}_sd_${tanggal}.xlsx`);
  const buku = await bacaUnduhan(laporan, info.outputPath("laporan.xlsx"));
  expect(buku.peringatan).toEqual([]);
  expect(buku.lembar.map((l) => l.nama)).toEqual(["Ringkasan", "Laba Rugi", "Pembelian", "Penjualan", "Kas", "Utang & Piutang", "Upah", "Per Jenis Kayu", "Mitra"]);
  const beli = buku.lembar[2]!.sel;
  expect(beli.A2?.[1]).toBe("UD Ekspor & Kayu");
  expect(beli.B6).toEqual(["d", dinding(tadi + 60_000), "dd/mm/yyyy", false]);
  expect([beli.D6?.[1], beli.I6?.[1], beli.J6?.[1], beli.K6?.[1], beli.H6?.[1]]).toEqual(["Pak Budi", "K 1234 AB", "Darto", "Pembelian <Pak Budi>", 12_000_000]);
  expect(buku.lembar[6]!.sel.F6?.[1]).toBe(75_000);

  await page.goto(`${backend.url}/#/jejak`);
  await expect(page.getByText("Tutup kas", { exact: true }).first()).toBeVisible();
  await expect(page.getByRole("region", { name: "Hari ini" })).toBeVisible();
  // The deletion chip hides the day's additions and changes; nothing here was deleted.
  await page.getByRole("button", { name: "Penghapusan" }).click();
  await expect(page.getByText("Tidak ada yang cocok dengan filter / pencarian.")).toBeVisible();
  await expect(page.getByRole("button", { name: "Unduh Excel" })).toBeDisabled();
  await page.getByRole("button", { name: "Semua" }).click();
  const unduhJejak = page.waitForEvent("download");
  await page.getByRole("button", { name: "Unduh Excel" }).click();
  const jejak = await unduhJejak;
  expect(jejak.suggestedFilename()).toMatch(/^Riwayat-aktivitas_\d{4}-\d{2}-\d{2}\.xlsx$/);
  const log = await bacaUnduhan(jejak, info.outputPath("jejak.xlsx"));
  const sel = Object.values(log.lembar[0]!.sel);
  const tutup = sel.find((s) => s[1] === "Tutup kas");
  expect(tutup).toBeDefined();
  expect(sel.some((s) => s[1] === "Fisik Rp 0 · cocok")).toBe(true);
  expect(log.lembar[0]!.sel.A6).toEqual(["d", `${tanggal}T00:00:00`, "dd/mm/yyyy", false]);
});

test("the salary page downloads the month's recap with the payment as a whole local date", async ({ page, backend }, info) => {
  const pemilik = await daftarPengguna(backend, "ekspor-gaji");
  const usaha = await buatUsaha(pemilik, "UD Gaji Ekspor");
  const tadi = Date.now() - 120_000;
  const tanggal = dinding(tadi).slice(0, 10);
  const periode = tanggal.slice(0, 7);
  const slip = (id: string, nama: string, lain: object) => ({
    id,
    jenis: "slip",
    periode,
    tanggal: new Date(tadi).toISOString(),
    aturId: `a-${id}`,
    nama,
    jabatan: "Operator",
    gajiPokok: 3_000_000,
    tunjangan: [{ id: "t", nama: "Uang makan", jumlah: 500_000 }],
    potongan: [],
    tambahan: [],
    kasbon: [],
    catatan: "",
    ...lain,
  });
  await simpan(pemilik, usaha, "gaji", slip("s1", "Sari", {}));
  await simpan(pemilik, usaha, "gaji", slip("s2", "Budi", { dibayar: { tanggal: new Date(tadi).toISOString() } }));

  await masukAplikasi(page, backend, pemilik, "/#/gaji");
  await expect(page.getByRole("article", { name: "Slip Budi" })).toBeVisible();
  const unduhan = page.waitForEvent("download");
  await page.getByRole("button", { name: "Unduh Excel" }).click();
  const berkas = await unduhan;
  expect(berkas.suggestedFilename()).toBe(`Gaji_${periode}.xlsx`);
  const buku = await bacaUnduhan(berkas, info.outputPath("gaji.xlsx"));
  expect(buku.peringatan).toEqual([]);
  const g = buku.lembar[0]!.sel;
  expect([g.A5?.[1], g.J5?.[1], g.A6?.[1], g.J6?.[1], g.K6, g.I7?.[1]]).toEqual(["Budi", "Dibayar", "Sari", "Draf", undefined, 7_000_000]);
  expect(g.K5).toEqual(["d", `${tanggal}T00:00:00`, "dd/mm/yyyy", false]);
});
