// One business day of one company, played through the screens in Chromium on the desktop stand-in host
// against the real backend: sign-up, master data, a purchase tallied with its loading cost deducted, printed
// and partly paid, a sale made while the backend is out of reach, a mill result, wages, stock, dashboard,
// the month's report and its workbook. At the end every figure is held against arithmetic done here from
// the day's inputs.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsahaLewatLayar, emailBaru, klien } from "./akun/dukungan.ts";
import { pasangHostDesktop, putuskanBackend } from "./akun/hostDesktop.ts";

const PEMBACA = fileURLToPath(new URL("../../client/books/ekspor/uji/bacaXlsx.py", import.meta.url));
const SANDI = "kayu-jati-88";
const USAHA = "UD Rimba Sejahtera";

// The day's inputs: one species of 130 cm logs priced per diameter class.
const PANJANG = 130;
const BIAYA_BM = 25_000; // loading and unloading, per m³, deducted from the supplier's note
const KELAS = [
  { dMin: 20, dMax: 24, harga: 900_000 },
  { dMin: 25, dMax: 29, harga: 1_100_000 },
  { dMin: 30, dMax: 39, harga: 1_400_000 },
  { dMin: 40, dMax: 999, harga: 1_800_000 },
];
const BELI: Record<number, number> = { 22: 5, 27: 8, 33: 6, 40: 3 };
const JUAL: Record<number, number> = { 33: 4, 40: 2 };
const MODAL = 5_000_000;
const DP = 1_000_000;
const CICILAN = 500_000;
const UPAH = 150_000;
const HASIL_PABRIK = { volume: 0.75, nilai: 1_150_000 };

// Independent arithmetic: the log formula V = π/4 × D² × P ÷ 1,000,000 (cm), each diameter priced by its class.
const volumeLog = (d: number) => ((Math.PI / 4) * d * d * PANJANG) / 1_000_000;
const hargaKelas = (d: number) => KELAS.find((k) => k.dMin <= d && d <= k.dMax)!.harga;
function hitung(tally: Record<number, number>) {
  const baris = Object.entries(tally).map(([d, n]) => ({ d: Number(d), n, volume: n * volumeLog(Number(d)) }));
  return {
    batang: baris.reduce((s, b) => s + b.n, 0),
    volume: baris.reduce((s, b) => s + b.volume, 0),
    nilai: baris.reduce((s, b) => s + b.volume * hargaKelas(b.d), 0),
  };
}
const beli = hitung(BELI);
const jual = hitung(JUAL);
const bm = Math.round(beli.volume * BIAYA_BM);
const nilaiAkhirBeli = beli.nilai - bm;
const totalBeli = Math.round(nilaiAkhirBeli);

const rp = (n: number) => "Rp " + String(Math.round(n)).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
const m3 = (v: number) => v.toFixed(4).replace(".", ",");

type Sel = Record<string, [string, string | number, string, boolean]>;
interface Lembar {
  nama: string;
  sel: Sel;
}

const dialog = (page: Page, judul: string | RegExp) => page.getByRole("dialog", { name: judul });
const angka = (page: Page, label: string) => page.locator(".buku-angka dt", { hasText: label }).locator("+ dd").first();
const sel = (page: Page, d: number) => page.getByLabel(`D ${d}`, { exact: true });

async function buka(page: Page, halaman: string) {
  await page.evaluate((h) => (location.hash = h), `#/${halaman}`);
}

async function isiTally(page: Page, tally: Record<number, number>) {
  for (const [d, n] of Object.entries(tally)) await sel(page, Number(d)).fill(String(n));
}

async function setujuiTinjauan(page: Page, jenis: string) {
  const tinjau = dialog(page, `Cross check ${jenis}`);
  await tinjau.getByRole("button", { name: "Tampilkan semua" }).click();
  await tinjau.getByRole("button", { name: "Data sesuai, simpan" }).click();
  await expect(tinjau).toHaveCount(0);
}

/** The host's print command, recorded: on the desktop a document goes to the host, not to a browser frame. */
async function rekamCetakHost(page: Page) {
  await page.addInitScript(() => {
    const w = window as unknown as { __HOST_API__: { invoke(n: string, a?: Record<string, unknown>): Promise<unknown> }; __cetakan: string[] };
    const asli = w.__HOST_API__.invoke;
    w.__cetakan = [];
    w.__HOST_API__.invoke = async (nama, argumen = {}) => {
      if (nama !== "cetak_dokumen") return asli(nama, argumen);
      w.__cetakan.push(String(argumen.html));
      return null;
    };
  });
}

/** Prints from the open dialog, renders the document the host received to PDF and reads its text back. */
async function cetakPdf(page: Page, cetak: Locator, berkas: string): Promise<string> {
  const sebelum = await page.evaluate(() => (window as unknown as { __cetakan: string[] }).__cetakan.length);
  await cetak.getByRole("button", { name: "Cetak / simpan PDF" }).click();
  await expect.poll(() => page.evaluate(() => (window as unknown as { __cetakan: string[] }).__cetakan.length)).toBe(sebelum + 1);
  const html = await page.evaluate(() => (window as unknown as { __cetakan: string[] }).__cetakan.at(-1)!);
  const kertas = await page.context().newPage();
  await kertas.setContent(html);
  await kertas.evaluate(() => document.fonts.ready);
  writeFileSync(berkas, await kertas.pdf({ preferCSSPageSize: true, printBackground: true }));
  await kertas.close();
  return execFileSync("pdftotext", ["-layout", berkas, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
}

test.use({ timezoneId: "Asia/Jakarta", viewport: { width: 1280, height: 900 } });

test("a business day from sign-up to the month's workbook, with every figure checked", async ({ page, backend }, info) => {
  test.setTimeout(150_000);
  const email = emailBaru("harian");
  // Note numbers carry the year and month in Jakarta (UTC+7 all year), whatever the zone of this process.
  const kini = new Date(Date.now() + 7 * 3_600_000);
  const periode = `${String(kini.getUTCFullYear() % 100).padStart(2, "0")}${String(kini.getUTCMonth() + 1).padStart(2, "0")}`;
  const notaBeli = `RB-P-${periode}-0001`;
  const notaJual = `RB-J-${periode}-0001`;
  // The backend as the same account sees it from another device, to check what has arrived.
  const db = klien(backend);
  const baca = async (tabel: string): Promise<(Record<string, unknown> & { id: string })[]> => {
    const { data, error } = await db.from(tabel).select("id, data, dihapus").order("tanggal").order("id");
    if (error) throw new Error(`${tabel}: ${error.message}`);
    return (data ?? []).filter((r) => !r.dihapus).map((r) => ({ ...(r.data as Record<string, unknown>), id: r.id as string }));
  };
  await pasangHostDesktop(page);
  await rekamCetakHost(page);

  await test.step("sign up and create the company", async () => {
    await page.goto(`${backend.url}/?daftar`);
    await page.getByLabel("Nama usaha").fill(USAHA);
    await page.getByLabel("Email").fill(email);
    await page.getByLabel("Kata sandi baru").fill(SANDI);
    await page.getByLabel("Ulangi kata sandi").fill(SANDI);
    await page.getByRole("button", { name: "Daftar", exact: true }).click();
    await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
    await buatUsahaLewatLayar(page, USAHA);
    await expect(page.getByRole("button", { name: /^Status koneksi: / }).first()).toBeVisible();
    const masuk = await db.auth.signInWithPassword({ email, password: SANDI });
    if (masuk.error) throw masuk.error;
  });

  await test.step("a species with price classes, a supplier and a truck", async () => {
    await buka(page, "jenis");
    await page.getByRole("button", { name: "+ Jenis kayu" }).click();
    const editor = dialog(page, "Jenis kayu baru");
    await editor.getByLabel("Nama jenis kayu").fill("Meranti");
    await editor.getByLabel("Panjang cm").fill(String(PANJANG));
    await editor.getByLabel("Diameter min (cm)").fill("20");
    await editor.getByLabel("Diameter max (cm)").fill("40");
    await editor.getByLabel("Langkah (cm)").fill("1");
    await editor.getByLabel("Biaya bongkar muat / BM (Rp per m³, kosongkan bila tidak ada)").fill(BIAYA_BM.toLocaleString("id-ID"));
    await editor.getByLabel("Harga berbeda per kelas diameter").check();
    await editor.getByLabel("Harga di luar kelas (Rp/m³)").fill("1.000.000");
    const baris = editor.locator(".kelas tbody tr");
    await expect(baris).toHaveCount(KELAS.length);
    for (const [i, k] of KELAS.entries()) {
      await expect(baris.nth(i).getByLabel("D min")).toHaveValue(String(k.dMin));
      await baris.nth(i).getByLabel("Harga 130 cm").fill(k.harga.toLocaleString("id-ID"));
    }
    await editor.getByRole("button", { name: "Simpan", exact: true }).click();
    await dialog(page, "Dokumen lapangan · Meranti").getByRole("button", { name: "Nanti saja" }).click();
    await expect(page.getByRole("cell", { name: "4 kelas" })).toBeVisible();

    await buka(page, "master");
    await page.getByRole("button", { name: "+ Tambah supplier" }).click();
    const supplier = dialog(page, "Tambah supplier");
    await supplier.getByLabel("Nama", { exact: true }).fill("Pak Darto");
    await supplier.getByRole("button", { name: "Simpan" }).click();
    await expect(page.getByText("Pak Darto ditambahkan.")).toBeVisible();
    await page.getByRole("tab", { name: /^Kendaraan/ }).click();
    await page.getByRole("button", { name: "+ Tambah kendaraan" }).click();
    const truk = dialog(page, "Tambah kendaraan");
    await truk.getByLabel("No. mobil").fill("K 1234 AB");
    await truk.getByLabel("Sopir").fill("Joko");
    await truk.getByRole("button", { name: "Simpan" }).click();
    await expect(page.getByText("K 1234 AB ditambahkan.")).toBeVisible();
  });

  await test.step("opening capital into the cash book", async () => {
    await buka(page, "kas");
    await page.getByRole("button", { name: "+ Kas masuk" }).click();
    const masuk = dialog(page, "Kas masuk");
    await masuk.getByLabel("Kategori").selectOption("Modal");
    await masuk.getByLabel("Jumlah (Rp)").fill(MODAL.toLocaleString("id-ID"));
    await masuk.getByRole("button", { name: "Simpan" }).click();
    await expect(masuk).toHaveCount(0);
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText(rp(MODAL));
  });

  await test.step("a purchase tallied, saved unpaid with a down payment, and its note printed", async () => {
    await buka(page, "kalkulator");
    await isiTally(page, BELI);
    const ringkasan = page.getByRole("complementary", { name: "Ringkasan" });
    await expect(ringkasan.locator('[data-nilai="batang"]')).toContainText(String(beli.batang));
    await expect(ringkasan.locator('[data-nilai="volume"]')).toHaveText(`${m3(beli.volume)} m³ ${m3(beli.volume / beli.batang)} /btg`);
    await expect(ringkasan.locator('[data-nilai="nilai"]')).toHaveText(rp(beli.nilai));
    await page.getByRole("button", { name: "Simpan pembelian" }).first().click();
    const form = dialog(page, "Simpan pembelian");
    await form.getByLabel(/^Supplier/).fill("Pak Darto");
    await expect(form.getByText("✓ SUP-0001 · Pak Darto")).toBeVisible();
    await form.getByLabel("No. mobil").fill("K 1234 AB");
    await form.getByLabel("Sopir").fill("Joko");
    await form.getByLabel("Belum lunas (utang)").check();
    await form.getByLabel("DP / bayar sekarang (Rp)").fill(DP.toLocaleString("id-ID"));
    await form.getByRole("button", { name: "Simpan", exact: true }).click();
    await setujuiTinjauan(page, "pembelian");
    await expect(form).toHaveCount(0);

    const cetak = dialog(page, "Cetak nota pembelian");
    const teks = await cetakPdf(page, cetak, info.outputPath("nota-pembelian.pdf"));
    for (const t of [USAHA.toUpperCase(), `No. Nota : ${notaBeli}`, "Supplier : Pak Darto", "Joko / K 1234 AB", "Meranti · 130 cm"]) {
      expect(teks).toContain(t);
    }
    // One line per diameter, then the value per price class, then the total the transaction booked.
    for (const [d, n] of Object.entries(BELI)) expect(teks).toContain(`${d} ${n} ${m3(volumeLog(Number(d)))} ${m3(n * volumeLog(Number(d)))}`);
    for (const k of KELAS) {
      const isi = Object.entries(BELI).filter(([d]) => k.dMin <= Number(d) && Number(d) <= k.dMax);
      const n = isi.reduce((s, [, x]) => s + x, 0);
      const v = isi.reduce((s, [d, x]) => s + x * volumeLog(Number(d)), 0);
      const label = k.dMax >= 999 ? `≥ ${k.dMin}` : `${k.dMin}–${k.dMax}`;
      expect(teks).toContain(`${label} ${n} ${m3(v)} ${rp(k.harga)} ${rp(v * k.harga)}`);
    }
    expect(teks).toContain(
      `Jumlah ${beli.batang} ${m3(beli.volume)} ${rp(beli.nilai)} (−) BM (bongkar muat) − ${rp(bm)} TOTAL BAYAR ${rp(totalBeli)}`,
    );
    await cetak.getByRole("button", { name: "Tutup" }).click();
  });

  await test.step("part of the debt paid from the debts page", async () => {
    await buka(page, "utang");
    await expect(angka(page, "Sisa utang (kita berutang)")).toHaveText(rp(totalBeli - DP));
    await page.getByRole("button", { name: "Bayar", exact: true }).click();
    const bayar = dialog(page, "Bayar utang · Pak Darto");
    await bayar.getByLabel("Jumlah (Rp)").fill(CICILAN.toLocaleString("id-ID"));
    await bayar.getByRole("button", { name: "Simpan" }).click();
    await expect(bayar).toHaveCount(0);
    await expect(angka(page, "Sisa utang (kita berutang)")).toHaveText(rp(totalBeli - DP - CICILAN));
  });

  const antre = page.getByTitle("Perubahan yang belum terkirim ke cloud");
  await test.step("offline on the desktop: a sale waiting for the mill's count, and the day's wage paid", async () => {
    // The local copy is written a moment after the snapshot changes; the offline sale must find the purchase in it.
    await expect
      .poll(() => page.evaluate((nota) => Object.keys(localStorage).some((k) => k.startsWith("host:data:") && localStorage.getItem(k)!.includes(nota)), notaBeli))
      .toBe(true);
    await putuskanBackend(page, backend.url);
    await page.context().setOffline(true);
    await expect(page.getByRole("button", { name: "Status koneksi: Offline" })).toBeVisible();

    await buka(page, "kalkulator");
    await isiTally(page, JUAL);
    await page.getByRole("button", { name: "Simpan penjualan" }).first().click();
    const form = dialog(page, "Simpan penjualan");
    await form.getByLabel(/^Buyer/).fill("CV Maju Jaya");
    await form.getByLabel("Menunggu hasil checker pabrik").check();
    await form.getByRole("button", { name: "Simpan", exact: true }).click();
    await setujuiTinjauan(page, "penjualan");
    await expect(form).toHaveCount(0);
    await dialog(page, "Cetak dokumen penjualan").getByRole("button", { name: "Tutup" }).click();

    await buka(page, "upah");
    await page.getByRole("button", { name: "+ Catat upah" }).click();
    const upah = dialog(page, "Catat upah");
    await upah.getByLabel("Nama pekerja").fill("Budi");
    await upah.getByLabel("Nama pekerja").press("Enter");
    await upah.getByLabel("Tarif per hari (Rp)").fill(UPAH.toLocaleString("id-ID"));
    await upah.getByRole("button", { name: "Simpan upah" }).click();
    await expect(upah).toHaveCount(0);
    await page.getByRole("button", { name: `Bayar ${rp(UPAH)}` }).click();
    await dialog(page, "Bayar upah?").getByRole("button", { name: "Bayar", exact: true }).click();
    await expect(page.getByText("Tidak ada upah tertunda")).toBeVisible();
    // Nothing reached the backend; the queue holds the day's changes in the order they were made.
    const tabelAntre = await page.evaluate(() =>
      (JSON.parse(localStorage.getItem("host-antrean") ?? "[]") as { isi: string }[]).map((e) => (JSON.parse(e.isi) as { tabel: string }).tabel),
    );
    // The sale, its new buyer and receivable; the wage, its new employee, then the payment's cash entry and mark.
    expect(tabelAntre).toEqual(["rekap", "master", "utang", "upah", "master", "kas", "upah"]);
    await expect(antre).toHaveText(String(tabelAntre.length));
    expect((await baca("rekap")).map((r) => r.status)).toEqual(["pembelian"]);
    expect(await baca("upah")).toEqual([]);

    // The window is opened again while the backend stays out of reach: the day comes back from the local copy.
    await page.context().setOffline(false);
    await page.reload();
    await expect(antre).toHaveText(String(tabelAntre.length));
    await buka(page, "riwayat");
    await expect(page.getByRole("button", { name: "Penjualan CV Maju Jaya", exact: true })).toBeVisible();
    expect(await baca("upah")).toEqual([]);

    await page.unrouteAll();
    await expect(antre).toHaveCount(0, { timeout: 20_000 });
  });

  await test.step("the mill's count lowers the sale and its receivable", async () => {
    await buka(page, "riwayat");
    await page.getByRole("button", { name: "Penjualan CV Maju Jaya", exact: true }).click();
    const detail = dialog(page, "Penjualan CV Maju Jaya");
    await detail.getByRole("button", { name: "Hasil pabrik" }).click();
    const pabrik = dialog(page, `Hasil checker pabrik · ${notaJual}`);
    await expect(pabrik.getByLabel("Nominal / nilai kayu (Rp)")).toHaveValue(Math.round(jual.nilai).toLocaleString("id-ID"));
    await pabrik.getByLabel("Total volume (m³)").fill(String(HASIL_PABRIK.volume).replace(".", ","));
    await pabrik.getByLabel("Nominal / nilai kayu (Rp)").fill(HASIL_PABRIK.nilai.toLocaleString("id-ID"));
    await expect(pabrik.getByTestId("pratinjau-hasil")).toContainText(
      `Total tagihan ${rp(jual.nilai)} → ${rp(HASIL_PABRIK.nilai)} · piutang nota ini ikut disesuaikan (sisa sekarang ${rp(jual.nilai)} → ${rp(HASIL_PABRIK.nilai)}).`,
    );
    await pabrik.getByRole("button", { name: "Simpan hasil pabrik" }).click();
    await expect(pabrik).toHaveCount(0);
    await expect(detail.getByTestId("total-detail")).toHaveText(rp(HASIL_PABRIK.nilai));
    await detail.getByRole("button", { name: "Tutup" }).click();
  });

  const sisaVolume = beli.volume - jual.volume;
  const sisaBatang = beli.batang - jual.batang;
  const saldoKas = MODAL - DP - CICILAN - UPAH;
  const sisaUtang = totalBeli - DP - CICILAN;
  await test.step("stock, the dashboard and the month's report", async () => {
    await buka(page, "stok");
    await expect(angka(page, "Sisa stok")).toHaveText(`${m3(sisaVolume)} m³`);
    await expect(angka(page, "Sisa batang")).toHaveText(String(sisaBatang));

    await buka(page, "dashboard");
    await expect(angka(page, "Pembelian")).toHaveText(rp(totalBeli));
    await expect(angka(page, "Penjualan")).toHaveText(rp(HASIL_PABRIK.nilai));
    await expect(angka(page, "Saldo kas")).toHaveText(rp(saldoKas));
    await expect(angka(page, "Sisa utang / piutang")).toHaveText(rp(sisaUtang));
    await expect(page.locator(".buku-angka dt", { hasText: "Sisa utang / piutang" }).locator("~ dd").nth(1)).toHaveText(`Piutang ${rp(HASIL_PABRIK.nilai)}`);

    await buka(page, "laporan");
    const dok = page.getByLabel("Pratinjau laporan");
    await expect(dok.getByText("LAPORAN RINGKASAN USAHA")).toBeVisible();
    const uraian = (label: string) =>
      dok.getByRole("row").filter({ has: page.getByRole("cell", { name: label, exact: true }) }).getByRole("cell").nth(1);
    await expect(uraian("Jumlah rekap")).toHaveText("2");
    await expect(uraian("Total batang")).toHaveText(String(beli.batang + jual.batang));
    await expect(uraian("Total volume")).toHaveText(`${m3(beli.volume + jual.volume)} m³`);
    await expect(uraian("Penjualan")).toHaveText(`1 transaksi · ${m3(jual.volume)} m³ · ${rp(HASIL_PABRIK.nilai)}`);
    await expect(uraian("Pembelian")).toHaveText(`1 transaksi · ${m3(beli.volume)} m³ · ${rp(totalBeli)}`);
    await expect(uraian("Selisih penjualan − pembelian")).toHaveText(`(${rp(totalBeli - HASIL_PABRIK.nilai)})`);
    await expect(uraian("Kas masuk")).toHaveText(rp(MODAL));
    await expect(uraian("Kas keluar")).toHaveText(rp(DP + CICILAN + UPAH));
    await expect(uraian("Selisih kas")).toHaveText(rp(saldoKas));
    await expect(uraian("Sisa utang")).toHaveText(rp(sisaUtang));
    await expect(uraian("Sisa piutang")).toHaveText(rp(HASIL_PABRIK.nilai));
  });

  await test.step("the month's report as a workbook", async () => {
    const unduhan = page.waitForEvent("download");
    await page.getByRole("button", { name: "Unduh Excel" }).click();
    const berkas = info.outputPath("laporan.xlsx");
    await (await unduhan).saveAs(berkas);
    const buku = JSON.parse(execFileSync("/usr/bin/python3", [PEMBACA, berkas], { encoding: "utf8" }))[berkas];
    expect(buku.peringatan).toEqual([]);
    const lembar = Object.fromEntries((buku.lembar as Lembar[]).map((l) => [l.nama, l.sel]));
    expect(Object.keys(lembar)).toEqual(["Ringkasan", "Laba Rugi", "Pembelian", "Penjualan", "Kas", "Utang & Piutang", "Upah", "Per Jenis Kayu", "Mitra"]);
    const nilai = (lembar: Sel, alamat: string[]) => alamat.map((a) => lembar[a]?.[1]);
    // Volumes are written rounded to the shown decimals; money cells hold the amounts.
    const vol = (v: number) => Math.round(v * 10_000) / 10_000;
    const r = lembar.Ringkasan!;
    expect(nilai(r, ["B6", "C6", "B7", "C7", "D7", "D9", "B10", "D10", "D11", "D12", "D13"])).toEqual([
      1, vol(beli.volume), 1, vol(jual.volume), HASIL_PABRIK.nilai, MODAL, 3, DP + CICILAN + UPAH, saldoKas, sisaUtang, HASIL_PABRIK.nilai,
    ]);
    expect(r.D6![1]).toBeCloseTo(nilaiAkhirBeli, 6);
    const b = lembar.Pembelian!;
    expect(nilai(b, ["C6", "D6", "E6", "F6", "G6", "I6", "J6"])).toEqual([notaBeli, "Pak Darto", "Meranti", beli.batang, vol(beli.volume), "K 1234 AB", "Joko"]);
    expect(b.H6![1]).toBeCloseTo(nilaiAkhirBeli, 6);
    expect(nilai(lembar.Penjualan!, ["C6", "D6", "F6", "G6", "H6"])).toEqual([notaJual, "CV Maju Jaya", jual.batang, vol(jual.volume), HASIL_PABRIK.nilai]);
    expect(nilai(lembar.Kas!, ["C6", "E6", "C7", "F7", "C8", "F8", "C9", "F9", "E10", "F10"])).toEqual([
      "Modal", MODAL, "Pembelian kayu", DP, "Bayar utang", CICILAN, "Upah karyawan", UPAH, MODAL, DP + CICILAN + UPAH,
    ]);
    expect(nilai(lembar["Utang & Piutang"]!, ["B6", "D6", "E6", "F6", "B7", "D7", "E7", "F7", "F8"])).toEqual([
      "Utang", totalBeli, DP + CICILAN, sisaUtang, "Piutang", HASIL_PABRIK.nilai, 0, HASIL_PABRIK.nilai, sisaUtang + HASIL_PABRIK.nilai,
    ]);
    expect(nilai(lembar.Upah!, ["C6", "F6", "G6"])).toEqual(["Budi", UPAH, "Dibayar"]);
    // Sold timber costs the species' average purchase price per m³.
    const hargaBeli = nilaiAkhirBeli / beli.volume;
    const hpp = Math.round(jual.volume * hargaBeli);
    expect(nilai(lembar["Laba Rugi"]!, ["B6", "C6", "D6", "E6", "F6", "G6", "H6", "H8", "H9"])).toEqual([
      vol(beli.volume), Math.round(hargaBeli), vol(jual.volume), Math.round(HASIL_PABRIK.nilai / jual.volume), HASIL_PABRIK.nilai, hpp,
      HASIL_PABRIK.nilai - hpp, -UPAH, HASIL_PABRIK.nilai - hpp - UPAH,
    ]);
    expect(nilai(lembar["Per Jenis Kayu"]!, ["A6", "B6", "C6", "D6", "F6"])).toEqual([
      "Meranti", 2, beli.batang + jual.batang, vol(beli.volume + jual.volume), totalBeli + HASIL_PABRIK.nilai,
    ]);
  });

  await test.step("the records in the backend hold the same figures", async () => {
    await buka(page, "kas");
    await expect(angka(page, "Saldo kas (semua waktu)")).toHaveText(rp(saldoKas));


    const [pembelian, penjualan] = await baca("rekap");
    expect(pembelian).toMatchObject({ status: "pembelian", transaksi: { noNota: notaBeli, pihak: "Pak Darto", kodePihak: "SUP-0001", noMobil: "K 1234 AB", sopir: "Joko" } });
    expect(pembelian!.nilai).toBeCloseTo(beli.nilai, 6);
    expect(pembelian!.nilaiAkhir).toBeCloseTo(nilaiAkhirBeli, 6);
    expect(pembelian!.transaksi).toMatchObject({ penyesuaian: [{ label: "BM (bongkar muat)", jenis: "potongan", jumlah: bm, bm: true }] });
    // Each line keeps the volume of one log; the breakdown keeps one row per price class with logs.
    const garis = pembelian!.items as { tengah: number; panjang: number; jumlah: number; volumeSatuan: number }[];
    expect(garis.map((g) => [g.tengah, g.panjang, g.jumlah])).toEqual(
      Object.entries(BELI).map(([d, n]) => [Number(d), PANJANG / 100, n]).sort((x, y) => y[0]! - x[0]!),
    );
    for (const g of garis) expect(g.volumeSatuan).toBeCloseTo(volumeLog(g.tengah), 12);
    const rincian = pembelian!.rincian as { label: string; batang: number; volume: number; harga: number; nilai: number }[];
    expect(rincian.map((x) => [x.label, x.batang, x.harga])).toEqual(
      KELAS.map((k) => [k.dMax >= 999 ? `D ≥ ${k.dMin}` : `D ${k.dMin}–${k.dMax}`, Object.entries(BELI).filter(([d]) => k.dMin <= Number(d) && Number(d) <= k.dMax).reduce((t, [, n]) => t + n, 0), k.harga]),
    );
    expect(rincian.reduce((t, x) => t + x.nilai, 0)).toBeCloseTo(beli.nilai, 6);

    expect(penjualan).toMatchObject({
      status: "penjualan",
      nilaiAkhir: HASIL_PABRIK.nilai,
      transaksi: { noNota: notaJual, pihak: "CV Maju Jaya", jenisHasil: "pabrik", revisiHasil: [{ batang: jual.batang, volume: HASIL_PABRIK.volume, nilai: HASIL_PABRIK.nilai }] },
    });
    expect(penjualan!.nilai).toBeCloseTo(jual.nilai, 6);

    const kas = await baca("kas");
    expect(kas.map((k) => [k.jenis, k.kategori, k.jumlah])).toEqual([
      ["masuk", "Modal", MODAL],
      ["keluar", "Pembelian kayu", DP],
      ["keluar", "Bayar utang", CICILAN],
      ["keluar", "Upah karyawan", UPAH],
    ]);
    expect(kas.reduce((t, k) => t + (k.jenis === "masuk" ? 1 : -1) * (k.jumlah as number), 0)).toBe(saldoKas);

    const utang = await baca("utang");
    expect(utang).toEqual([
      expect.objectContaining({ arah: "utang", tipePihak: "supplier", pihak: "Pak Darto", jumlah: totalBeli, rekapId: pembelian!.id }),
      // The receivable follows the mill's count: the shipped value plus the difference of the rounded values.
      expect.objectContaining({ arah: "piutang", tipePihak: "buyer", pihak: "CV Maju Jaya", jumlah: Math.round(jual.nilai) + (HASIL_PABRIK.nilai - Math.round(jual.nilai)), rekapId: penjualan!.id, pembayaran: [] }),
    ]);
    expect((utang[0]!.pembayaran as { jumlah: number }[]).map((b) => b.jumlah)).toEqual([DP, CICILAN]);

    const [upah] = await baca("upah");
    expect(upah).toMatchObject({ pekerja: "Budi", skema: "harian", jumlah: UPAH, dibayar: { kasId: kas[3]!.id } });
    const { data: master, error } = await db.from("master").select("jenis, data").is("dihapus", null).order("jenis");
    if (error) throw new Error(error.message);
    expect(master!.map((m) => [m.jenis, m.data.nama ?? m.data.noMobil])).toEqual([
      ["buyer", "CV Maju Jaya"],
      ["karyawan", "Budi"],
      ["kendaraan", "K 1234 AB"],
      ["supplier", "Pak Darto"],
    ]);
  });
});
