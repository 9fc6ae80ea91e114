// The field report in Chromium against the real backend: fixture photos (with and without EXIF, rotated,
// a panorama, hostile, corrupt, claiming an enormous size) stamped in every template; the downloaded JPEG
// is decoded and checked for its size, key pixels and the texts burned in, and kept as a PNG for review.
// Map tiles come from a loopback server of the test's own, and a report is still made without them.
import { expect, type Page } from "@playwright/test";
import { createServer, type Server } from "node:http";
import { readFileSync, writeFileSync } from "node:fs";
import type { AddressInfo } from "node:net";
import { fileURLToPath } from "node:url";
import { bukaPanggung, sebagai, test, usahaBaru, type Dunia } from "./syncDunia.ts";

const FIXTUR = fileURLToPath(new URL("../fixtures/foto/", import.meta.url));
const fixtur = (nama: string) => FIXTUR + nama;

type Rgb = [number, number, number];
const JINGGA: Rgb = [230, 81, 0];
const BIRU: Rgb = [21, 101, 192];
const MERAH: Rgb = [198, 40, 40];
const HIJAU: Rgb = [46, 125, 50];
const BINGKAI: Rgb = [93, 64, 55];

const PESAN = {
  exif: "Waktu asli dari data foto (EXIF).",
  tanpaWaktu: "Foto tanpa data waktu — dipakai waktu saat ini.",
  lokasiExif: "Lokasi asli dari data foto (EXIF).",
  tanpaLokasi: 'Foto tanpa data lokasi. Klik "Pakai lokasi saat ini" bila foto diambil di sini.',
};

test.use({
  permissions: ["geolocation", "clipboard-read", "clipboard-write"],
  geolocation: { latitude: -1.2, longitude: 116.8, accuracy: 25 },
  acceptDownloads: true,
});

declare global {
  interface Window {
    __teks: string[];
  }
}

async function buka(page: Page, dunia: Dunia) {
  // Every text the page draws on a canvas is noted; the drawing itself is untouched.
  await page.addInitScript(() => {
    window.__teks = [];
    const asli = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (teks: string, ...sisa: [number, number]) {
      window.__teks.push(teks);
      return asli.call(this, teks, ...sisa);
    };
  });
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  await bukaPanggung(page, dunia, pemilik, pid, "e2e/tests/fotolaporanPanggung.tsx");
  await expect(page.getByRole("heading", { name: "Foto Laporan" })).toBeVisible();
  return { pemilik, pid };
}

async function pilih(page: Page, nama: string) {
  await page.getByLabel("Pilih foto").setInputFiles(fixtur(nama));
}

/** Clears the noted texts, lets `ubah` cause a redraw, and returns what was drawn since. */
async function tergambar(page: Page, ubah: () => Promise<void>): Promise<string[]> {
  await page.evaluate(() => (window.__teks = []));
  await ubah();
  await expect.poll(() => page.evaluate(() => window.__teks.length)).toBeGreaterThan(0);
  return page.evaluate(() => window.__teks);
}

interface Hasil {
  nama: string;
  isi: Buffer;
  width: number;
  height: number;
  piksel: Rgb[];
}

/** Downloads the report and decodes it in the page: its size, the colours at the points, a PNG copy. */
async function unduh(page: Page, titik: [number, number][], png: string, tombol = "Unduh JPG"): Promise<Hasil> {
  const [dl] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: tombol }).click()]);
  const isi = readFileSync((await dl.path())!);
  const urai = await page.evaluate(
    async ([b64, titik]) => {
      const bita = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const gambar = await createImageBitmap(new Blob([bita], { type: "image/jpeg" }));
      const k = new OffscreenCanvas(gambar.width, gambar.height);
      const c = k.getContext("2d")!;
      c.drawImage(gambar, 0, 0);
      const piksel = titik.map(([x, y]) => [...c.getImageData(x, y, 1, 1).data.slice(0, 3)]);
      const keluar = new Uint8Array(await (await k.convertToBlob({ type: "image/png" })).arrayBuffer());
      let s = "";
      for (let i = 0; i < keluar.length; i += 0x8000) s += String.fromCharCode(...keluar.subarray(i, i + 0x8000));
      return { width: gambar.width, height: gambar.height, piksel, png: btoa(s) };
    },
    [isi.toString("base64"), titik] as const,
  );
  writeFileSync(test.info().outputPath(png), Buffer.from(urai.png, "base64"));
  return { nama: dl.suggestedFilename(), isi, width: urai.width, height: urai.height, piksel: urai.piksel as Rgb[] };
}

function mirip(p: Rgb, harapan: Rgb, batas = 40) {
  expect(Math.max(...p.map((v, i) => Math.abs(v - harapan[i]!))), `${p} ≈ ${harapan}`).toBeLessThanOrEqual(batas);
}

test("a photo with EXIF time and place is stamped in every template", async ({ page, dunia }) => {
  await buka(page, dunia);
  await pilih(page, "exif-gps.jpg");
  await expect(page.locator("[data-uji=asal-waktu]")).toHaveText(PESAN.exif);
  await expect(page.locator("[data-uji=asal-lokasi]")).toHaveText(PESAN.lokasiExif);

  // The sample points: the photo's left and right halves above every block, and a point of each template.
  const kasus: [string, [number, number], (p: Rgb) => void][] = [
    ["Stempel", [100, 805], (p) => expect(Math.max(...p)).toBeLessThan(100)],
    ["Transparan", [1070, 805], (p) => mirip(p, BIRU)],
    ["Kartu", [50, 530], (p) => expect(Math.min(...p)).toBeGreaterThan(220)],
    ["Bingkai", [5, 405], (p) => mirip(p, BINGKAI, 12)],
    ["Blueprint", [60, 760], (p) => expect(p[2] - p[0]).toBeGreaterThan(60)],
  ];
  for (const [templat, titik, periksa] of kasus) {
    const teks = await tergambar(page, () => page.getByRole("button", { name: new RegExp(`^${templat}`) }).click());
    expect(teks.join("\n")).toContain("-0.502106, 117.153709");
    expect(teks.some((t) => t.includes("07:35"))).toBe(true);
    expect(teks.some((t) => t.includes("14 November 2026"))).toBe(true);
    expect(teks).toContain("Powered by Rimbawan");
    // The framed template titles itself by the load, else the business.
    expect(teks).toContain(templat === "Bingkai" ? "USAHA UJI" : "LAPORAN LAPANGAN");

    const hasil = await unduh(page, [[200, 200], [880, 200], titik], `exif-${templat.toLowerCase()}.png`);
    expect(hasil.nama).toBe("Foto-Laporan-20261114-0735.jpg");
    expect([hasil.width, hasil.height]).toEqual([1080, 810]);
    expect(hasil.isi.length).toBeGreaterThan(20_000);
    expect(hasil.isi.length).toBeLessThan(1_500_000);
    mirip(hasil.piksel[0]!, JINGGA);
    mirip(hasil.piksel[1]!, BIRU);
    periksa(hasil.piksel[2]!);
    await expect(page.getByRole("status")).toHaveText("Foto Laporan diunduh (Foto-Laporan-20261114-0735.jpg).");
  }
});

test("time, place and shape of photos without usable EXIF, rotated, or wide", async ({ page, dunia }) => {
  await buka(page, dunia);
  const kini = /^Foto-Laporan-\d{8}-\d{4}\.jpg$/;
  const kasus: [string, string, string, [number, number], RegExp | string, [[number, number], Rgb][]][] = [
    ["tanpa-exif.jpg", PESAN.tanpaWaktu, PESAN.tanpaLokasi, [1080, 1080], kini, [[[100, 200], HIJAU], [[980, 200], JINGGA]]],
    ["exif-lama.jpg", PESAN.tanpaWaktu, PESAN.tanpaLokasi, [1080, 810], kini, [[[200, 200], JINGGA]]],
    ["exif-rusak.jpg", PESAN.tanpaWaktu, PESAN.tanpaLokasi, [1080, 810], kini, [[[200, 200], JINGGA]]],
    // Stored with its top red: turned upright, the red half is on the right.
    ["diputar.jpg", PESAN.exif, PESAN.tanpaLokasi, [1080, 1440], "Foto-Laporan-20261001-1605.jpg", [[[100, 300], BIRU], [[980, 300], MERAH]]],
    ["panorama.jpg", PESAN.tanpaWaktu, PESAN.tanpaLokasi, [1080, 608], kini, [[[100, 100], JINGGA], [[980, 100], BIRU]]],
  ];
  for (const [berkas, waktu, lokasi, ukuran, nama, warna] of kasus) {
    await pilih(page, berkas);
    await expect(page.locator("[data-uji=asal-waktu]")).toHaveText(waktu);
    await expect(page.locator("[data-uji=asal-lokasi]")).toHaveText(lokasi);
    const hasil = await unduh(page, warna.map(([t]) => t), berkas.replace(".jpg", ".png"));
    expect([hasil.width, hasil.height]).toEqual(ukuran);
    expect(hasil.nama).toMatch(nama);
    warna.forEach(([, w], i) => mirip(hasil.piksel[i]!, w));
  }
  // Without a place the drawn block has no coordinates.
  const teks = await tergambar(page, () => page.getByRole("button", { name: /^Kartu/ }).click());
  expect(teks.join("\n")).not.toContain("Koordinat");
});

test("files that cannot be a report are refused with their reason and leave the report as it was", async ({ page, dunia }) => {
  await buka(page, dunia);
  const galat = page.locator(".foto-laporan [role=alert]");
  await page.getByRole("button", { name: "Unduh JPG" }).click();
  await expect(galat).toHaveText("Pilih foto dulu: ambil dengan kamera, atau pilih dari komputer / galeri.");
  await page.getByRole("button", { name: "Bagikan" }).click();
  await expect(galat).toHaveText("Pilih foto dulu: ambil dengan kamera, atau pilih dari komputer / galeri.");

  await pilih(page, "tanpa-exif.jpg");
  const kasus: [string | { name: string; mimeType: string; buffer: Buffer }, string][] = [
    [fixtur("rusak.jpg"), "Foto gagal dibuka."],
    [fixtur("raksasa.jpg"), "Ukuran foto terlalu besar untuk diolah (lebih dari 64 megapiksel)."],
    [{ name: "IMG_0001.HEIC", mimeType: "", buffer: Buffer.from("....ftypheic....") }, "Format HEIC belum didukung browser ini. Pilih foto JPG / PNG."],
    [{ name: "nota.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4\n") }, "Hanya file gambar (JPG, PNG, WEBP)."],
  ];
  for (const [berkas, pesan] of kasus) {
    await page.getByLabel("Pilih foto").setInputFiles(berkas);
    await expect(galat).toHaveText(pesan);
  }
  // The photo opened before is still the one reported.
  const hasil = await unduh(page, [[100, 200]], "setelah-tolak.png");
  expect([hasil.width, hasil.height]).toEqual([1080, 1080]);
  mirip(hasil.piksel[0]!, HIJAU);
});

/** Serves the green fixture tile for every tile address and notes what was asked. */
async function serverUbin(): Promise<{ server: Server; alamat: string; diminta: string[] }> {
  const ubin = readFileSync(fixtur("ubin.png"));
  const diminta: string[] = [];
  const server = createServer((req, res) => {
    diminta.push(req.url ?? "");
    res.writeHead(200, { "content-type": "image/png", "access-control-allow-origin": "*" });
    res.end(ubin);
  });
  await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
  return { server, alamat: `http://127.0.0.1:${(server.address() as AddressInfo).port}`, diminta };
}

async function aturUbin(page: Page, alamat: string) {
  const isian = page.getByLabel("Alamat ubin peta");
  if (!(await isian.isVisible())) await page.getByText("Alamat peta", { exact: true }).click();
  await isian.fill(alamat);
  await isian.blur();
}

test("the map comes from the tile address set, and the report is made without it when tiles fail", async ({ page, dunia }) => {
  const { server, alamat, diminta } = await serverUbin();
  try {
    await buka(page, dunia);
    await pilih(page, "exif-gps.jpg");
    await aturUbin(page, `${alamat}/{z}/{x}/{y}.png`);
    await page.getByLabel("Tampilkan gambar peta").check();
    await expect(page.locator("[data-uji=status-peta]")).toHaveText("Peta siap.");
    expect([...new Set(diminta)].sort()).toEqual(["/16/54094/32858.png", "/16/54094/32859.png", "/16/54095/32858.png", "/16/54095/32859.png"]);
    const teks = await tergambar(page, () => page.getByRole("button", { name: /^Stempel/ }).click());
    expect(teks).toContain("© OpenStreetMap");
    // The map's frame is white, its tiles green, its pin red; the photo shows around it.
    const dengan = await unduh(page, [[720, 80], [682, 250], [861, 200], [600, 80]], "peta-siap.png");
    mirip(dengan.piksel[0]!, HIJAU);
    expect(Math.min(...dengan.piksel[1]!)).toBeGreaterThan(230);
    mirip(dengan.piksel[2]!, [211, 47, 47]);
    mirip(dengan.piksel[3]!, BIRU);

    // A tile server that is not there: the map fails, the report is still made and shows the photo instead.
    const mati = createServer();
    await new Promise<void>((r) => mati.listen(0, "127.0.0.1", r));
    const port = (mati.address() as AddressInfo).port;
    await new Promise((r) => mati.close(r));
    await aturUbin(page, `http://127.0.0.1:${port}/{z}/{x}/{y}.png`);
    await expect(page.locator("[data-uji=status-peta]")).toHaveText("Peta gagal dimuat — laporan tetap dibuat tanpa peta.");
    const tanpa = await unduh(page, [[720, 80]], "peta-gagal.png");
    expect([tanpa.width, tanpa.height]).toEqual([1080, 810]);
    mirip(tanpa.piksel[0]!, BIRU);

    // An address that is not a tile pattern is not taken: the default stays.
    await aturUbin(page, "javascript:alert(1)");
    await expect(page.getByLabel("Alamat ubin peta")).toHaveValue("javascript:alert(1)");
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem("rimbawan-web-peta")!).ubin)).toBe("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
  } finally {
    await new Promise((r) => server.close(r));
  }
});

test("a report filled from a transaction is shared as a download with its caption copied", async ({ page, dunia }) => {
  await buka(page, dunia);
  const garis = (label: string, jumlah: number, volumeSatuan: number) => ({ id: crypto.randomUUID(), metode: "brereton", mode: "diameter", panjang: 4, jumlah, volumeSatuan, label });
  await page.evaluate(
    (items) =>
      window.__cloud!.simpan("rekap", {
        ...window.__cloud!.penandaBaru(),
        id: "rekap-foto",
        tanggal: new Date().toISOString(),
        status: "pembelian",
        items,
        transaksi: { noNota: "RB-P-2611-0007", pihak: "UD Sumber Rejeki", noMobil: "KT 8801 XY", sopir: "Darto", petugasTally: "Sari" },
      }),
    [garis("Meranti · A", 10, 0.25), garis("Kapur", 5, 0.5), garis("Bengkirai", 2, 1)],
  );
  const transaksi = page.getByLabel("Isi dari transaksi");
  await expect(transaksi.locator("option", { hasText: "RB-P-2611-0007 · UD Sumber Rejeki" })).toHaveCount(1);
  await transaksi.selectOption("rekap-foto");
  const kolom = page.getByRole("group", { name: "Kolom yang tampil" });
  await kolom.getByLabel("No. nota").check();
  await kolom.getByLabel("Rincian muatan").check();
  await page.getByLabel("Judul").fill("Muat pagi");
  await page.getByRole("button", { name: "+ Isian" }).click();
  await page.getByLabel("Label isian 1").fill("Blok");
  await page.getByRole("button", { name: "+ Isian" }).click();
  await page.getByLabel("Label isian 2").fill("Tujuan");
  await page.getByLabel("Isi isian 2").fill("Pabrik");
  await pilih(page, "tanpa-exif.jpg");
  await expect(page.locator("[data-uji=asal-lokasi]")).toHaveText(PESAN.tanpaLokasi);
  await page.getByRole("button", { name: "Pakai lokasi saat ini" }).click();
  await expect(page.locator("[data-uji=asal-lokasi]")).toHaveCount(0);

  const teks = await tergambar(page, () => page.getByRole("button", { name: /^Kartu/ }).click());
  const semua = teks.join("\n");
  for (const t of ["MUAT PAGI", "RB-P-2611-0007", "KT 8801 XY", "Meranti, Kapur +1", "17 batang", "Meranti · A — 10 btg · 2,5000 m³", "-1.200000, 116.800000 (±25 m)", "Pabrik"]) {
    expect(semua).toContain(t);
  }
  expect(semua).not.toMatch(/blok/i);

  // Typed over the transaction's value.
  await page.getByRole("group", { name: "Data" }).getByLabel("No. kendaraan").fill("KT 9999 ZZ");
  const hasil = await unduh(page, [[540, 100]], "transaksi-kartu.png", "Bagikan");
  expect(hasil.nama).toMatch(/^Foto-Laporan-\d{8}-\d{4}\.jpg$/);
  await expect(page.getByRole("status")).toHaveText(
    "Browser ini tidak punya menu bagikan: gambar diunduh dan keterangan disalin. Lampirkan gambar ke WhatsApp Web / email lalu tempel keterangannya.",
  );
  const keterangan = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
  expect(keterangan[0]).toBe("*Muat pagi*");
  expect(keterangan[1]).toMatch(/^Tanggal & jam: (Minggu|Senin|Selasa|Rabu|Kamis|Jumat|Sabtu), \d{1,2} \w+ \d{4} · \d{2}:\d{2}$/);
  expect(keterangan.slice(2)).toEqual([
    "Koordinat lokasi: -1.200000, 116.800000 (±25 m)",
    "No. nota: RB-P-2611-0007",
    "No. kendaraan: KT 9999 ZZ",
    "Jenis kayu: Meranti, Kapur +1",
    "Jumlah batang: 17 batang",
    "Volume: 7,0000 m³",
    "Rincian muatan: Meranti · A — 10 btg · 2,5000 m³; Kapur — 5 btg · 2,5000 m³; Bengkirai — 2 btg · 2,0000 m³",
    "Tujuan: Pabrik",
    "Peta: https://www.openstreetmap.org/?mlat=-1.200000&mlon=116.800000#map=16/-1.200000/116.800000",
    "Powered by Rimbawan",
  ]);
});

test("a camera shot takes the time and place of now; a transaction's stored photo is used with its own EXIF", async ({ page, dunia }) => {
  const { pemilik, pid } = await buka(page, dunia);
  // The camera's file carries EXIF of another day and place: a shot taken now is stamped with now and here.
  await page.getByLabel("Ambil foto").setInputFiles(fixtur("exif-gps.jpg"));
  await expect(page.locator("[data-uji=asal-waktu]")).toHaveText("Waktu saat foto diambil dengan kamera.");
  const teks = (await tergambar(page, () => page.getByRole("button", { name: /^Stempel/ }).click())).join("\n");
  expect(teks).toContain("-1.200000, 116.800000 (±25 m)");
  expect(teks).not.toContain("14 November 2026");

  const path = `${pid}/${crypto.randomUUID()}.jpg`;
  const { error } = await sebagai(dunia.backend, pemilik).storage.from("lampiran").upload(path, readFileSync(fixtur("exif-gps.jpg")), { contentType: "image/jpeg" });
  expect(error).toBeNull();
  await page.evaluate(
    ([path, hilang]) =>
      window.__cloud!.simpan("rekap", {
        ...window.__cloud!.penandaBaru(),
        id: "rekap-lampiran",
        tanggal: new Date().toISOString(),
        status: "penjualan",
        items: [{ id: "g1", metode: "brereton", mode: "diameter", panjang: 4, jumlah: 3, volumeSatuan: 0.3, label: "Meranti" }],
        transaksi: { noNota: "RB-J-2611-0002", pihak: "PT Lapis" },
        lampiran: [
          { id: "a", dibuat: new Date().toISOString(), path },
          { id: "b", dibuat: new Date().toISOString(), path: hilang },
          { id: "c", dibuat: new Date().toISOString(), path: "" },
        ],
      }),
    [path, `${pid}/hilang.jpg`] as const,
  );
  await page.getByLabel("Isi dari transaksi").selectOption("rekap-lampiran");
  // A photo still on the phone has no button.
  await expect(page.getByRole("button", { name: /^Pakai foto lampiran/ })).toHaveCount(2);
  await page.getByRole("button", { name: "Pakai foto lampiran 1" }).click();
  await expect(page.locator("[data-uji=asal-waktu]")).toHaveText(PESAN.exif);
  await expect(page.locator("[data-uji=asal-lokasi]")).toHaveText(PESAN.lokasiExif);
  const hasil = await unduh(page, [[200, 60]], "lampiran.png");
  expect(hasil.nama).toBe("Foto-Laporan-20261114-0735.jpg");
  mirip(hasil.piksel[0]!, JINGGA);

  await page.getByRole("button", { name: "Pakai foto lampiran 2" }).click();
  await expect(page.locator(".foto-laporan [role=alert]")).toHaveText("Foto lampiran gagal dimuat.");
});

test("the photo chosen last is the one stamped, however long an earlier choice took to open", async ({ page, dunia }) => {
  const { pemilik, pid } = await buka(page, dunia);
  const path = `${pid}/${crypto.randomUUID()}.jpg`;
  const { error } = await sebagai(dunia.backend, pemilik).storage.from("lampiran").upload(path, readFileSync(fixtur("exif-gps.jpg")), { contentType: "image/jpeg" });
  expect(error).toBeNull();
  await page.evaluate(
    (path) =>
      window.__cloud!.simpan("rekap", {
        ...window.__cloud!.penandaBaru(),
        id: "rekap-lambat",
        tanggal: new Date().toISOString(),
        status: "pembelian",
        items: [{ id: "g1", metode: "brereton", mode: "diameter", panjang: 4, jumlah: 3, volumeSatuan: 0.3, label: "Meranti" }],
        transaksi: { noNota: "RB-P-2611-0009", pihak: "UD Lambat" },
        lampiran: [{ id: "a", dibuat: new Date().toISOString(), path }],
      }),
    path,
  );
  await page.getByLabel("Isi dari transaksi").selectOption("rekap-lambat");

  // The stored photo's download is held back while the user picks a file of their own instead.
  let lepas!: () => void;
  const ditahan = new Promise<void>((r) => (lepas = r));
  await page.route(`**/storage/v1/object/**/${path.split("/")[1]}`, async (route) => {
    await ditahan;
    await route.continue();
  });
  const unduhan = page.waitForResponse((r) => r.url().endsWith(path.split("/")[1]!));
  await page.getByRole("button", { name: "Pakai foto lampiran 1" }).click();
  await pilih(page, "tanpa-exif.jpg");
  await expect(page.locator("[data-uji=asal-waktu]")).toHaveText(PESAN.tanpaWaktu);

  lepas();
  await unduhan;
  // Long enough for the held photo to be decoded and, wrongly, to take the place of the one chosen after it.
  await page.waitForTimeout(1000);
  await expect(page.locator("[data-uji=asal-waktu]")).toHaveText(PESAN.tanpaWaktu);
  const hasil = await unduh(page, [[200, 60]], "pilihan-terakhir.png");
  expect(hasil.nama).not.toBe("Foto-Laporan-20261114-0735.jpg");
});
