// The transaction settings in Chromium against the real backend: what the owner sets on the settings page
// shapes the next purchase from the calculator, which prints right after it is saved.
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi } from "./support/pengguna.ts";

const meranti = { id: "meranti", nama: "Meranti", varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }], panjang: 130, harga: 1000000, dMin: 20, dMax: 40, langkah: 1 };

test("volume cost, tax rule and a required field set in the settings reach the purchase form; the note prints after saving", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "pengaturan");
  const usaha = await buatUsaha(pemilik, "UD Setelan");
  const jam = new Date().toISOString();
  const { error } = await pemilik.klien.from("jenis_kayu").insert({ perusahaan_id: usaha.id, id: meranti.id, data: meranti, diubah: jam });
  if (error) throw error;
  await masukAplikasi(page, backend, pemilik, "/#/pengaturan");

  const form = page.getByRole("group", { name: "Form pembelian" });
  await form.getByLabel("Wajib No. mobil").click();
  await expect(form.getByText(/10 tampil · 1 wajib/)).toBeVisible();

  const biaya = page.getByRole("group", { name: "Biaya per m³ (selain BM)" });
  await biaya.getByRole("button", { name: "+ Biaya per m³" }).click();
  const dialog = page.getByRole("dialog", { name: "Tambah biaya per m³" });
  await dialog.getByLabel("Nama biaya").fill("Retribusi");
  await dialog.getByLabel("Aturan").selectOption({ label: "Ditanggung pabrik" });
  await dialog.getByLabel("Tarif Meranti (Rp / m³)").fill("2.000");
  await dialog.getByRole("button", { name: "Simpan" }).click();
  await expect(biaya.getByText("Pembelian · Ditanggung pabrik · 1 jenis kayu · tercetak di nota")).toBeVisible();

  const pph = page.getByRole("group", { name: "Potongan PPh" });
  await pph.getByRole("button", { name: "0,5%" }).click();
  await pph.getByLabel("Otomatis ditambahkan di transaksi baru").selectOption("pembelian");
  await expect(pph.getByText(/“PPh 22 0,5%”/)).toBeVisible();

  // The shared record reached the backend; a reload reads everything back.
  await expect
    .poll(async () => {
      const { data } = await pemilik.klien.from("master").select("id, data").eq("perusahaan_id", usaha.id).eq("id", "biaya-volume");
      return (data?.[0]?.data as { daftar?: { nama: string; tarif: object }[] } | undefined)?.daftar;
    })
    .toEqual([expect.objectContaining({ nama: "Retribusi", aturan: "pabrik", tarif: { meranti: 2000 } })]);
  await page.reload();
  await expect(page.getByRole("group", { name: "Potongan PPh" }).getByLabel("Tarif bawaan (%)")).toHaveValue("0,5");
  await expect(page.getByRole("group", { name: "Form pembelian" }).getByLabel("Wajib No. mobil")).toBeChecked();

  await page.goto(`${backend.url}/#/kalkulator`);
  await page.getByLabel("D 30", { exact: true }).fill("10");
  await page.getByRole("button", { name: "Simpan pembelian" }).first().click();
  const transaksi = page.getByRole("dialog", { name: "Simpan pembelian" });
  // 10 logs of D 30 × 130 cm are 0,919 m³ worth Rp 918.916: the cost is 1.838, the tax 0,5 % of the wood value.
  await expect(transaksi.getByLabel("Jumlah Retribusi")).toHaveValue("1838");
  await expect(transaksi.getByText(/0,5% × nilai kayu Rp 918\.916 = Rp 4\.594/)).toBeVisible();
  await transaksi.getByRole("button", { name: "Simpan", exact: true }).click();
  await expect(transaksi.getByText("No. mobil wajib diisi.")).toBeVisible();
  await transaksi.getByLabel("No. mobil *").fill("KB 1 A");
  await transaksi.getByRole("button", { name: "Simpan", exact: true }).click();
  const tinjau = page.getByRole("dialog", { name: "Cross check pembelian" });
  await tinjau.getByRole("button", { name: "Tampilkan semua" }).click();
  await tinjau.getByRole("button", { name: "Data sesuai, simpan" }).click();
  await expect(transaksi).toHaveCount(0);
  await expect(page.getByRole("dialog", { name: "Cetak nota pembelian" })).toBeVisible();

  const { data } = await pemilik.klien.from("rekap").select("data").eq("perusahaan_id", usaha.id);
  const baris = (data?.[0]?.data as { transaksi: { penyesuaian: { label: string; jumlah: number; pabrik?: boolean }[] } }).transaksi.penyesuaian;
  expect(baris).toEqual(
    expect.arrayContaining([
      expect.objectContaining({ label: "Retribusi", jumlah: 1838, pabrik: true }),
      expect.objectContaining({ label: "PPh 22 0,5%", jumlah: 4594 }),
    ]),
  );
});

test("the label template set in the settings is what the history's \"Label kayu\" prints with", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "label");
  const usaha = await buatUsaha(pemilik, "UD Label");
  const jam = new Date().toISOString();
  const garis = { id: "g1", metode: "brereton", mode: "diameter", pangkal: 30, panjang: 1.3, jumlah: 4, volumeSatuan: 0.1, label: "Meranti" };
  const rekap = { id: "b1", tanggal: jam, judul: "Beli b1", status: "pembelian", items: [garis], nilai: 400_000, transaksi: { pihak: "Pak Budi", noNota: "RB-P-b1" } };
  const { error } = await pemilik.klien
    .from("rekap")
    .insert({ perusahaan_id: usaha.id, id: rekap.id, data: rekap, diubah: jam, cabang_id: usaha.cabang[0]!.id, tanggal: jam });
  if (error) throw error;
  await masukAplikasi(page, backend, pemilik, "/#/pengaturan");

  const label = page.getByRole("region", { name: "Label kayu" });
  await label.getByLabel("Kertas A4").check();
  await label.getByRole("button", { name: "100×50" }).click();
  await label.getByLabel("Mode bawaan").selectOption({ label: "Per batang" });
  await label.getByLabel("Prefiks nomor").fill("KB-");
  await label.getByLabel("Nomor berikut").fill("41");
  await expect(label.frameLocator("iframe[title='Contoh label']").getByText("KB-0041")).toHaveCount(0);
  await label.getByRole("checkbox", { name: "Nomor label" }).check();
  await expect(label.frameLocator("iframe[title='Contoh label']").getByText("KB-0041")).toBeVisible();

  await page.goto(`${backend.url}/#/riwayat`);
  await page.getByRole("button", { name: "Beli b1", exact: true }).click();
  await page.getByRole("dialog", { name: "Beli b1" }).getByRole("button", { name: "Label kayu" }).click();
  const dialog = page.getByRole("dialog", { name: "Cetak label kayu" });
  await expect(dialog.getByText("4 label · KB-0041 s/d KB-0044 · ukuran 100×50 mm (kertas A4). Ubah template di Pengaturan.")).toBeVisible();
  await expect(dialog.frameLocator("iframe").getByText("Pak Budi").first()).toBeVisible();
});

test("the account settings' formula card states the formulas and closes with Escape", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "rumus");
  await buatUsaha(pemilik, "UD Rumus");
  await masukAplikasi(page, backend, pemilik, "/#/pengaturan");
  await page.getByRole("button", { name: "Lihat rumus" }).click();
  const rumus = page.getByRole("dialog", { name: "Rumus perhitungan" });
  await expect(rumus.getByText("V = 0,7854 × D² × P ÷ 1.000.000")).toBeVisible();
  await expect(rumus.getByRole("heading", { name: "Metode Smalian" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(rumus).toHaveCount(0);
});
