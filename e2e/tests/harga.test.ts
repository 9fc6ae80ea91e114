// The price tools in Chromium against the real backend: a bulk change previewed, applied and undone, and a
// price list built from the species prices, read in its preview and printed to PDF.
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";

async function simpanJenis(p: Pengguna, usaha: Usaha, id: string, data: object) {
  const { error } = await p.klien.from("jenis_kayu").upsert(
    { perusahaan_id: usaha.id, id, data: { ...data, id }, diubah: new Date().toISOString(), dihapus: null },
    { onConflict: "perusahaan_id,id" },
  );
  if (error) throw new Error(`jenis_kayu ${id}: ${error.message}`);
}

async function simpanMaster(p: Pengguna, usaha: Usaha, jenis: string, data: { id: string; [kolom: string]: unknown }) {
  const { error } = await p.klien.from("master").upsert(
    { perusahaan_id: usaha.id, id: data.id, jenis, data, diubah: new Date().toISOString(), dihapus: null },
    { onConflict: "perusahaan_id,id" },
  );
  if (error) throw new Error(`master ${data.id}: ${error.message}`);
}

async function hargaTersimpan(p: Pengguna, usaha: Usaha) {
  const { data, error } = await p.klien.from("jenis_kayu").select("id, data").eq("perusahaan_id", usaha.id).is("dihapus", null);
  if (error) throw new Error(error.message);
  return Object.fromEntries((data ?? []).map((b) => [b.id as string, b.data as { harga: number; hargaKelas?: { harga: number }[] }]));
}

const sengon = {
  nama: "Sengon",
  dMin: 10,
  dMax: 40,
  langkah: 1,
  harga: 1250000,
  varian: [{ id: "v1", label: "", panjang: 130, harga: 1250000 }],
  hargaKelas: [
    { dMin: 10, dMax: 19, harga: 0 },
    { dMin: 20, dMax: 999, harga: 2000000 },
  ],
};
const jabon = {
  nama: "Jabon <b>Putih</b>",
  dMin: 15,
  dMax: 50,
  langkah: 1,
  harga: 900000,
  spek: "kulit utuh",
  varian: [
    { id: "a", label: "Super", panjang: 130, harga: 900000, spek: "rotary" },
    { id: "b", label: "Standar", panjang: 130, harga: 800500 },
  ],
};

test("the owner raises prices by 5 %, sees the preview, applies and undoes", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "harga");
  const usaha = await buatUsaha(pemilik, "UD Harga Jaya");
  await simpanJenis(pemilik, usaha, "sengon", sengon);
  await simpanJenis(pemilik, usaha, "jabon", jabon);

  await page.setViewportSize({ width: 1400, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/harga");
  await expect(page.getByRole("heading", { name: "Generator harga", level: 1 })).toBeVisible();
  await expect(page.getByRole("tab", { name: "Atur harga" })).toHaveAttribute("aria-selected", "true");

  const terapkan = page.getByRole("button", { name: /^Terapkan ke / });
  await expect(terapkan).toBeDisabled();
  await page.getByLabel("Besar perubahan (%)").fill("5");
  await expect(terapkan).toHaveText("Terapkan ke 2 jenis");

  const pratinjau = page.getByRole("region", { name: "Pratinjau" });
  const barisSengon = pratinjau.locator('[data-jenis="sengon"] tr', { hasText: "D ≥ 20" });
  await expect(barisSengon.locator("s")).toHaveText("Rp 2.000.000");
  await expect(barisSengon.locator("strong")).toHaveText("Rp 2.100.000");
  // A class price of 0 stays 0 and shows no change.
  await expect(pratinjau.locator('[data-jenis="sengon"] tr', { hasText: "D 10–19" }).locator("s")).toHaveCount(0);
  await expect(pratinjau.locator('[data-jenis="jabon"] tbody td').nth(2).locator("strong")).toHaveText("Rp 841.000");

  let pertanyaan = "";
  page.once("dialog", (d) => {
    pertanyaan = d.message();
    void d.accept();
  });
  await terapkan.click();
  await expect(page.getByRole("status")).toContainText("Harga 2 jenis kayu baru diubah.");
  expect(pertanyaan).toContain("Terapkan ke 2 jenis kayu?");
  expect(pertanyaan).toContain("Jabon <b>Putih</b>, Sengon");
  expect(pertanyaan).toContain("Harga lama diganti; Anda masih bisa mengurungkan perubahan ini.");
  await expect
    .poll(async () => {
      const h = await hargaTersimpan(pemilik, usaha);
      return [h.sengon?.harga, h.sengon?.hargaKelas?.map((k) => k.harga), h.jabon?.harga];
    })
    .toEqual([1313000, [0, 2100000], 945000]);

  await page.getByRole("button", { name: "Urungkan" }).click();
  await expect(page.getByRole("status")).toHaveCount(0);
  await expect
    .poll(async () => {
      const h = await hargaTersimpan(pemilik, usaha);
      return [h.sengon?.harga, h.sengon?.hargaKelas?.map((k) => k.harga), h.jabon?.harga];
    })
    .toEqual([1250000, [0, 2000000], 900000]);
});

test("a price list in thousands shows in its preview and prints to PDF", async ({ page, backend, browser }) => {
  const pemilik = await daftarPengguna(backend, "daftar");
  const usaha = await buatUsaha(pemilik, "UD Daftar Harga");
  await simpanJenis(pemilik, usaha, "sengon", sengon);
  await simpanJenis(pemilik, usaha, "jabon", jabon);
  await simpanJenis(pemilik, usaha, "karet", { nama: "Karet", dMin: 10, dMax: 30, langkah: 1, varian: [{ id: "v1", label: "", panjang: 100, harga: 0 }] });
  await simpanMaster(pemilik, usaha, "buyer", { id: "buy-1", nama: "CV Mebel", harga: [{ jenisId: "sengon", kelas: { "20-999|v1": 2500000 } }] });

  await page.setViewportSize({ width: 1400, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/harga");
  await page.getByRole("tab", { name: "Daftar harga" }).click();
  const alat = page.getByRole("tabpanel");
  await alat.getByLabel("Karet").check();
  await expect(alat.getByText("Tanpa harga, tidak dicetak: Karet")).toBeVisible();
  await alat.getByLabel("Harga dalam ribuan").check();
  await alat.getByLabel("Modern").check();

  const dok = alat.locator("iframe").contentFrame();
  await expect(dok.getByRole("heading", { name: "DAFTAR HARGA PEMBELIAN KAYU" })).toBeVisible();
  await expect(dok.locator(".nama")).toHaveText("UD Daftar Harga");
  // The typed markup in a species name stays text.
  await expect(dok.locator('[data-jenis="jabon"] h3')).toHaveText("Jabon <b>Putih</b> — kulit utuh");
  await expect(dok.locator('[data-jenis="jabon"] th').nth(1)).toHaveText("Super (rotary)Rp ribu / m³");
  await expect(dok.locator('[data-jenis="jabon"] td')).toHaveText(["D 15–50", "900", "800,5"]);
  await expect(dok.locator('[data-jenis="sengon"] td')).toHaveText(["D 10–19", "–", "D ≥ 20", "2.000"]);
  await expect(dok.locator('[data-jenis="karet"]')).toHaveCount(0);
  await expect(dok.getByText("Hormat kami,")).toBeVisible();

  // The choices are kept in this browser.
  await page.reload();
  await page.getByRole("tab", { name: "Daftar harga" }).click();
  await expect(alat.getByLabel("Harga dalam ribuan")).toBeChecked();
  await expect(alat.getByLabel("Modern")).toBeChecked();

  // A selling list with a buyer's own prices: its class price, the buyer named, the selling note.
  await alat.getByLabel("Jenis dokumen").selectOption("jual");
  await alat.getByLabel("Harga", { exact: true }).selectOption({ label: "Khusus CV Mebel" });
  await expect(dok.locator('[data-jenis="sengon"] td')).toHaveText(["D 10–19", "–", "D ≥ 20", "2.500"]);
  await expect(dok.locator(".meta").last()).toContainText("Untuk: CV Mebel");
  await expect(alat.getByLabel("Catatan / syarat")).toHaveValue(/^Harga per m³ belum termasuk ongkos kirim/);

  // The print button hands the page to the print frame; as printed it fills one A4 sheet.
  await alat.getByRole("button", { name: "Cetak / simpan PDF" }).click();
  const frameCetak = page.locator("iframe[data-cetak]");
  await expect(frameCetak).toHaveAttribute("srcdoc", /DAFTAR HARGA PENJUALAN KAYU/);
  const html = await frameCetak.getAttribute("srcdoc");
  const cetak = await browser.newPage();
  await cetak.setContent(html!);
  const pdf = await cetak.pdf({ preferCSSPageSize: true, printBackground: true });
  await cetak.close();
  const teks = pdf.toString("latin1");
  expect(teks.startsWith("%PDF-")).toBe(true);
  expect(teks.match(/\/Type\s*\/Page[^s]/g)).toHaveLength(1);
  const kotak = /\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/.exec(teks);
  expect([Math.round(Number(kotak?.[1])), Math.round(Number(kotak?.[2]))]).toEqual([595, 842]);
});

test("a purchase order takes a species' class prices and the supplier's contact", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "po");
  const usaha = await buatUsaha(pemilik, "UD Pesan Kayu");
  await simpanJenis(pemilik, usaha, "sengon", { ...sengon, hargaKelas: [{ dMin: 10, dMax: 19, harga: 1500000 }, { dMin: 20, dMax: 999, harga: 2000000 }] });
  await simpanMaster(pemilik, usaha, "supplier", { id: "sup-1", nama: "Pak Darto", telepon: "0812-555", alamat: "Desa Jati" });

  await page.setViewportSize({ width: 1400, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/harga");
  await page.getByRole("tab", { name: "Purchase Order (PO)" }).click();
  const alat = page.getByRole("tabpanel");
  await expect(alat.getByLabel("No. PO")).toHaveValue(/^PO\/\d{4}\/\d{2}\/\d{2}-\d{4}$/);
  await alat.getByLabel("Supplier").fill("pak darto");
  await expect(alat.getByText("0812-555 · Desa Jati")).toBeVisible();

  await alat.getByRole("button", { name: "+ Sengon" }).click();
  const baris = alat.getByRole("group", { name: "Baris 1" });
  // The classes come along; without class volumes the value follows the unloading.
  await expect(baris.getByLabel("Diameter", { exact: true })).toHaveCount(2);
  await expect(baris.getByLabel("Diameter", { exact: true }).nth(1)).toHaveValue("D ≥ 20");
  await expect(baris.locator("legend")).toContainText("nilai sesuai hasil ukur");
  await baris.getByLabel("Vol. m³ (opsional)").nth(1).fill("1,5");
  await expect(baris.locator("legend")).toContainText("Rp 3.000.000");
  await expect(alat.getByRole("heading", { name: /Barang dipesan/ })).toContainText("1,5000 m³ · Rp 3.000.000");

  const dok = alat.locator("iframe").contentFrame();
  await expect(dok.locator(".judul")).toHaveText("PURCHASE ORDER (PO)");
  await expect(dok.locator(".info tr", { hasText: "Kepada (supplier)" })).toContainText("pak darto");
  await expect(dok.locator(".info tr", { hasText: "Telepon" })).toContainText("0812-555");
  await expect(dok.locator(".info tr", { hasText: "Batas pengiriman" })).toContainText(/^Batas pengiriman: \d{2} \w+ \d{4}$/);
  await expect(dok.locator("tr.kelas")).toHaveText(["D 10–19–Rp 1.500.000–", "D ≥ 20" + "1,5000" + "Rp 2.000.000" + "Rp 3.000.000"]);

  await alat.getByRole("button", { name: "+ Lainnya" }).click();
  await alat.getByRole("group", { name: "Baris 2" }).getByLabel("Jenis kayu").fill("Kayu campur");
  await expect(alat.getByRole("alert")).toHaveText("Isi perkiraan volume (m³) untuk Kayu campur.");
});
