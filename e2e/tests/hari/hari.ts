// One business day of one company, played through the screens against the real backend: sign-up, master
// data, a purchase tallied with its loading cost deducted, printed and partly paid, a sale made while the
// backend is out of reach, a mill result, wages, stock, dashboard, the month's report and its workbook. At
// the end every figure is held against arithmetic done here from the day's inputs. The window is whatever
// the driver drives: Chromium on the stand-in host, or the desktop window on the real host.
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { expect } from "../fixtures.ts";
import { daftarUsahaLewatLayar, emailBaru, klien } from "../akun/dukungan.ts";
import type { Backend } from "../../../backend/test/support/backend.ts";
import type { Pengemudi } from "./pengemudi.ts";
import type { Nama, Sasaran } from "./sasaran.ts";

const PEMBACA = fileURLToPath(new URL("../../../client/books/ekspor/uji/bacaXlsx.py", import.meta.url));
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
const uang = (n: number) => n.toLocaleString("id-ID");

type Sel = Record<string, [string, string | number, string, boolean]>;
interface Lembar {
  nama: string;
  sel: Sel;
}

const dialog = (judul: Nama): Sasaran => ({ peran: "dialog", nama: judul });
const tombol = (nama: Nama, dalam?: Sasaran, persis?: boolean): Sasaran => ({ dalam, peran: "button", nama, persis });
const label = (nama: Nama, dalam?: Sasaran, persis?: boolean): Sasaran => ({ dalam, label: nama, persis });
const angka = (nama: string, dd = 0): Sasaran => ({ css: ".buku-angka dt", berisi: nama, dd, ke: 0 });
const sel = (d: number) => label(`D ${d}`, undefined, true);
const RINGKASAN: Sasaran = { peran: "complementary", nama: "Ringkasan" };

export interface Langkah {
  (nama: string, isi: () => Promise<void>): Promise<void>;
}

/** Plays the day in the window `d` drives; `langkah` names each part (a test step), `berkas` places output files. */
export async function mainkanHariKerja(d: Pengemudi, backend: Backend, langkah: Langkah, berkas: (nama: string) => string) {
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
  const isiTally = async (tally: Record<number, number>) => {
    for (const [dm, n] of Object.entries(tally)) await d.isi(sel(Number(dm)), String(n));
  };
  const setujuiTinjauan = async (jenis: string) => {
    const tinjau = dialog(`Cross check ${jenis}`);
    await d.klik(tombol("Tampilkan semua", tinjau));
    await d.klik(tombol("Data sesuai, simpan", tinjau));
    await d.harapJumlah(tinjau, 0);
  };

  await langkah("sign up and create the company", async () => {
    await daftarUsahaLewatLayar(d, USAHA, email, SANDI);
    const masuk = await db.auth.signInWithPassword({ email, password: SANDI });
    if (masuk.error) throw masuk.error;
  });

  await langkah("a species with price classes, a supplier and a truck", async () => {
    await d.halaman("jenis");
    await d.klik(tombol("+ Jenis kayu"));
    const editor = dialog("Jenis kayu baru");
    await d.isi(label("Nama jenis kayu", editor), "Meranti");
    await d.isi(label("Panjang cm", editor), String(PANJANG));
    await d.isi(label("Diameter min (cm)", editor), "20");
    await d.isi(label("Diameter max (cm)", editor), "40");
    await d.isi(label("Langkah (cm)", editor), "1");
    await d.isi(label("Biaya bongkar muat / BM (Rp per m³, kosongkan bila tidak ada)", editor), uang(BIAYA_BM));
    await d.centang(label("Harga berbeda per kelas diameter", editor));
    await d.isi(label("Harga di luar kelas (Rp/m³)", editor), "1.000.000");
    const baris = { dalam: editor, css: ".kelas tbody tr" };
    await d.harapJumlah(baris, KELAS.length);
    for (const [i, k] of KELAS.entries()) {
      await d.harapNilai(label("D min", { ...baris, ke: i }), String(k.dMin));
      await d.isi(label("Harga 130 cm", { ...baris, ke: i }), uang(k.harga));
    }
    await d.klik(tombol("Simpan", editor, true));
    await d.klik(tombol("Nanti saja", dialog("Dokumen lapangan · Meranti")));
    await d.harapTampil({ peran: "cell", nama: "4 kelas" });

    await d.halaman("master");
    await d.klik(tombol("+ Tambah supplier"));
    const supplier = dialog("Tambah supplier");
    await d.isi(label("Nama", supplier, true), "Pak Darto");
    await d.klik(tombol("Simpan", supplier));
    await d.harapTampil({ teks: "Pak Darto ditambahkan." });
    await d.klik({ peran: "tab", nama: /^Kendaraan/ });
    await d.klik(tombol("+ Tambah kendaraan"));
    const truk = dialog("Tambah kendaraan");
    await d.isi(label("No. mobil", truk), "K 1234 AB");
    await d.isi(label("Sopir", truk), "Joko");
    await d.klik(tombol("Simpan", truk));
    await d.harapTampil({ teks: "K 1234 AB ditambahkan." });
  });

  await langkah("opening capital into the cash book", async () => {
    await d.halaman("kas");
    await d.klik(tombol("+ Kas masuk"));
    const masuk = dialog("Kas masuk");
    await d.pilih(label("Kategori", masuk), "Modal");
    await d.isi(label("Jumlah (Rp)", masuk), uang(MODAL));
    await d.klik(tombol("Simpan", masuk));
    await d.harapJumlah(masuk, 0);
    await d.harapTeks(angka("Saldo kas (semua waktu)"), rp(MODAL));
  });

  await langkah("a purchase tallied, saved unpaid with a down payment, and its note printed", async () => {
    await d.halaman("kalkulator");
    await isiTally(BELI);
    await d.harapTeks({ dalam: RINGKASAN, css: '[data-nilai="batang"]' }, String(beli.batang), { berisi: true });
    await d.harapTeks({ dalam: RINGKASAN, css: '[data-nilai="volume"]' }, `${m3(beli.volume)} m³ ${m3(beli.volume / beli.batang)} /btg`);
    await d.harapTeks({ dalam: RINGKASAN, css: '[data-nilai="nilai"]' }, rp(beli.nilai));
    await d.klik({ ...tombol("Simpan pembelian"), ke: 0 });
    const form = dialog("Simpan pembelian");
    await d.isi(label(/^Supplier/, form), "Pak Darto");
    await d.harapTampil({ dalam: form, teks: "✓ SUP-0001 · Pak Darto" });
    await d.isi(label("No. mobil", form), "K 1234 AB");
    await d.isi(label("Sopir", form), "Joko");
    await d.centang(label("Belum lunas (utang)", form));
    await d.isi(label("DP / bayar sekarang (Rp)", form), uang(DP));
    await d.klik(tombol("Simpan", form, true));
    await setujuiTinjauan("pembelian");
    await d.harapJumlah(form, 0);

    const cetak = dialog("Cetak nota pembelian");
    const teks = await d.cetak(tombol("Cetak / simpan PDF", cetak), berkas("nota-pembelian.pdf"));
    for (const t of [USAHA.toUpperCase(), `No. Nota : ${notaBeli}`, "Supplier : Pak Darto", "Joko / K 1234 AB", "Meranti · 130 cm"]) {
      expect(teks).toContain(t);
    }
    // One line per diameter, then the value per price class, then the total the transaction booked.
    for (const [dm, n] of Object.entries(BELI)) expect(teks).toContain(`${dm} ${n} ${m3(volumeLog(Number(dm)))} ${m3(n * volumeLog(Number(dm)))}`);
    for (const k of KELAS) {
      const isi = Object.entries(BELI).filter(([dm]) => k.dMin <= Number(dm) && Number(dm) <= k.dMax);
      const n = isi.reduce((s, [, x]) => s + x, 0);
      const v = isi.reduce((s, [dm, x]) => s + x * volumeLog(Number(dm)), 0);
      const nama = k.dMax >= 999 ? `≥ ${k.dMin}` : `${k.dMin}–${k.dMax}`;
      expect(teks).toContain(`${nama} ${n} ${m3(v)} ${rp(k.harga)} ${rp(v * k.harga)}`);
    }
    expect(teks).toContain(
      `Jumlah ${beli.batang} ${m3(beli.volume)} ${rp(beli.nilai)} (−) BM (bongkar muat) − ${rp(bm)} TOTAL BAYAR ${rp(totalBeli)}`,
    );
    await d.klik(tombol("Tutup", cetak));
  });

  await langkah("part of the debt paid from the debts page", async () => {
    await d.halaman("utang");
    await d.harapTeks(angka("Sisa utang (kita berutang)"), rp(totalBeli - DP));
    await d.klik(tombol("Bayar", undefined, true));
    const bayar = dialog("Bayar utang · Pak Darto");
    await d.isi(label("Jumlah (Rp)", bayar), uang(CICILAN));
    await d.klik(tombol("Simpan", bayar));
    await d.harapJumlah(bayar, 0);
    await d.harapTeks(angka("Sisa utang (kita berutang)"), rp(totalBeli - DP - CICILAN));
  });

  const antre: Sasaran = { judul: "Perubahan yang belum terkirim ke cloud" };
  await langkah("offline: a sale waiting for the mill's count, and the day's wage paid", async () => {
    // The local copy is written a moment after the snapshot changes; the offline sale must find the purchase in it.
    await expect.poll(() => d.salinanLokalBerisi("data:", notaBeli)).toBe(true);
    await d.putuskan();

    await d.halaman("kalkulator");
    await isiTally(JUAL);
    await d.klik({ ...tombol("Simpan penjualan"), ke: 0 });
    const form = dialog("Simpan penjualan");
    await d.isi(label(/^Buyer/, form), "CV Maju Jaya");
    await d.centang(label("Menunggu hasil checker pabrik", form));
    await d.klik(tombol("Simpan", form, true));
    await setujuiTinjauan("penjualan");
    await d.harapJumlah(form, 0);
    await d.klik(tombol("Tutup", dialog("Cetak dokumen penjualan")));

    await d.halaman("upah");
    await d.klik(tombol("+ Catat upah"));
    const upah = dialog("Catat upah");
    await d.isi(label("Nama pekerja", upah), "Budi");
    await d.tekan(label("Nama pekerja", upah), "Enter");
    await d.isi(label("Tarif per hari (Rp)", upah), uang(UPAH));
    await d.klik(tombol("Simpan upah", upah));
    await d.harapJumlah(upah, 0);
    await d.klik(tombol(`Bayar ${rp(UPAH)}`));
    await d.klik(tombol("Bayar", dialog("Bayar upah?"), true));
    await d.harapTampil({ teks: "Tidak ada upah tertunda" });
    // Nothing reached the backend; the queue holds the day's changes in the order they were made.
    const tabelAntre = await d.tabelAntrean();
    // The sale, its new buyer and receivable; the wage, its new employee, then the payment's cash entry and mark.
    expect(tabelAntre).toEqual(["rekap", "master", "utang", "upah", "master", "kas", "upah"]);
    await d.harapTeks(antre, String(tabelAntre.length));
    expect((await baca("rekap")).map((r) => r.status)).toEqual(["pembelian"]);
    expect(await baca("upah")).toEqual([]);

    // A tally not saved yet is part of the day too; the calculator hands it to the host's store at once.
    await d.halaman("kalkulator");
    await d.isi(sel(30), "2");
    await d.harapTeks({ dalam: RINGKASAN, css: '[data-nilai="batang"]' }, "2", { berisi: true });
    await expect.poll(() => d.salinanLokalBerisi("rimbawan-web-tally", '|30":2')).toBe(true);

    // The window is opened again while the backend stays out of reach: the day comes back from the local copy.
    await d.bukaLagi();
    await d.harapTeks(antre, String(tabelAntre.length));
    expect(await d.tabelAntrean()).toEqual(tabelAntre);
    await d.halaman("kalkulator");
    await d.harapNilai(sel(30), "2");
    await d.isi(sel(30), "");
    await d.halaman("riwayat");
    await d.harapTampil(tombol("Penjualan CV Maju Jaya", undefined, true));
    expect(await baca("upah")).toEqual([]);

    await d.sambungkan();
    await d.harapJumlah(antre, 0, { batasMs: 30_000 });
    expect(await d.tabelAntrean()).toEqual([]);
  });

  await langkah("the mill's count lowers the sale and its receivable", async () => {
    await d.halaman("riwayat");
    await d.klik(tombol("Penjualan CV Maju Jaya", undefined, true));
    const detail = dialog("Penjualan CV Maju Jaya");
    await d.klik(tombol("Hasil pabrik", detail));
    const pabrik = dialog(`Hasil checker pabrik · ${notaJual}`);
    await d.harapNilai(label("Nominal / nilai kayu (Rp)", pabrik), uang(Math.round(jual.nilai)));
    await d.isi(label("Total volume (m³)", pabrik), String(HASIL_PABRIK.volume).replace(".", ","));
    await d.isi(label("Nominal / nilai kayu (Rp)", pabrik), uang(HASIL_PABRIK.nilai));
    await d.harapTeks(
      { dalam: pabrik, testId: "pratinjau-hasil" },
      `Total tagihan ${rp(jual.nilai)} → ${rp(HASIL_PABRIK.nilai)} · piutang nota ini ikut disesuaikan (sisa sekarang ${rp(jual.nilai)} → ${rp(HASIL_PABRIK.nilai)}).`,
      { berisi: true },
    );
    await d.klik(tombol("Simpan hasil pabrik", pabrik));
    await d.harapJumlah(pabrik, 0);
    await d.harapTeks({ dalam: detail, testId: "total-detail" }, rp(HASIL_PABRIK.nilai));
    await d.klik(tombol("Tutup", detail));
  });

  const sisaVolume = beli.volume - jual.volume;
  const sisaBatang = beli.batang - jual.batang;
  const saldoKas = MODAL - DP - CICILAN - UPAH;
  const sisaUtang = totalBeli - DP - CICILAN;
  await langkah("stock, the dashboard and the month's report", async () => {
    await d.halaman("stok");
    await d.harapTeks(angka("Sisa stok"), `${m3(sisaVolume)} m³`);
    await d.harapTeks(angka("Sisa batang"), String(sisaBatang));

    await d.halaman("dashboard");
    await d.harapTeks(angka("Pembelian"), rp(totalBeli));
    await d.harapTeks(angka("Penjualan"), rp(HASIL_PABRIK.nilai));
    await d.harapTeks(angka("Saldo kas"), rp(saldoKas));
    await d.harapTeks(angka("Sisa utang / piutang"), rp(sisaUtang));
    await d.harapTeks(angka("Sisa utang / piutang", 1), `Piutang ${rp(HASIL_PABRIK.nilai)}`);

    await d.halaman("laporan");
    const dok: Sasaran = { label: "Pratinjau laporan" };
    await d.harapTampil({ dalam: dok, teks: "LAPORAN RINGKASAN USAHA" });
    const uraian = (nama: string): Sasaran => ({
      dalam: { dalam: dok, peran: "row", punya: { peran: "cell", nama, persis: true } },
      peran: "cell",
      ke: 1,
    });
    await d.harapTeks(uraian("Jumlah rekap"), "2");
    await d.harapTeks(uraian("Total batang"), String(beli.batang + jual.batang));
    await d.harapTeks(uraian("Total volume"), `${m3(beli.volume + jual.volume)} m³`);
    await d.harapTeks(uraian("Penjualan"), `1 transaksi · ${m3(jual.volume)} m³ · ${rp(HASIL_PABRIK.nilai)}`);
    await d.harapTeks(uraian("Pembelian"), `1 transaksi · ${m3(beli.volume)} m³ · ${rp(totalBeli)}`);
    await d.harapTeks(uraian("Selisih penjualan − pembelian"), `(${rp(totalBeli - HASIL_PABRIK.nilai)})`);
    await d.harapTeks(uraian("Kas masuk"), rp(MODAL));
    await d.harapTeks(uraian("Kas keluar"), rp(DP + CICILAN + UPAH));
    await d.harapTeks(uraian("Selisih kas"), rp(saldoKas));
    await d.harapTeks(uraian("Sisa utang"), rp(sisaUtang));
    await d.harapTeks(uraian("Sisa piutang"), rp(HASIL_PABRIK.nilai));
  });

  await langkah("the month's report as a workbook", async () => {
    const xlsx = berkas("laporan.xlsx");
    await d.unduh(tombol("Unduh Excel"), xlsx);
    const buku = JSON.parse(execFileSync("/usr/bin/python3", [PEMBACA, xlsx], { encoding: "utf8" }))[xlsx];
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

  await langkah("the records in the backend hold the same figures", async () => {
    await d.halaman("kas");
    await d.harapTeks(angka("Saldo kas (semua waktu)"), rp(saldoKas));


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
}
