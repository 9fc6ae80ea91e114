// Photo attachments in Chromium against the real backend: image files made here are compressed in the page,
// stored under the company's folder and saved with their record; bad files get their message and leave
// nothing behind; photos go with their record; another company's member reads none of them.
import { expect, type Page } from "@playwright/test";

import { sql } from "../../backend/test/support/minted_users.ts";
import { crc32, createDeflate } from "node:zlib";
import { akunBaru, bukaPanggung, klien, sebagai, test, usahaBaru, type Dunia } from "./syncDunia.ts";

const ID_KAS = "kas-foto";
const UUID4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

interface Berkas {
  name: string;
  mimeType: string;
  buffer: Buffer;
}

/** A picture drawn in the page: a gradient with grain, so the encoder has detail to keep. */
async function gambar(page: Page, name: string, w: number, h: number, type: string, mutu?: number): Promise<Berkas> {
  const b64 = await page.evaluate(
    async ([w, h, type, mutu]) => {
      const k = new OffscreenCanvas(w, h);
      const ctx = k.getContext("2d")!;
      const g = ctx.createLinearGradient(0, 0, w, h);
      g.addColorStop(0, "#7a4a1c");
      g.addColorStop(1, "#d9c27a");
      ctx.fillStyle = g;
      ctx.fillRect(0, 0, w, h);
      const titik = ctx.getImageData(0, 0, w, h);
      for (let i = 0; i < titik.data.length; i += 4) {
        const n = (Math.random() - 0.5) * 60;
        titik.data[i] += n;
        titik.data[i + 1] += n;
        titik.data[i + 2] += n;
      }
      ctx.putImageData(titik, 0, 0);
      const blob = await k.convertToBlob({ type, quality: mutu });
      const bita = new Uint8Array(await blob.arrayBuffer());
      let s = "";
      for (let i = 0; i < bita.length; i += 0x8000) s += String.fromCharCode(...bita.subarray(i, i + 0x8000));
      return btoa(s);
    },
    [w, h, type, mutu] as const,
  );
  return { name, mimeType: type, buffer: Buffer.from(b64, "base64") };
}

function potongan(jenis: string, isi: Buffer): Buffer {
  const panjang = Buffer.alloc(4);
  panjang.writeUInt32BE(isi.length);
  const badan = Buffer.concat([Buffer.from(jenis, "latin1"), isi]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(badan));
  return Buffer.concat([panjang, badan, crc]);
}

/** A valid grey PNG of the given size, all black: tiny on disk, enormous once decoded. */
async function pngRaksasa(w: number, h: number): Promise<Buffer> {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 0, 0, 0, 0], 8);
  const deflate = createDeflate({ level: 9 });
  const keluar: Buffer[] = [];
  deflate.on("data", (c: Buffer) => keluar.push(c));
  const selesai = new Promise((r) => deflate.on("end", r));
  const baris = Buffer.alloc(w + 1);
  for (let y = 0; y < h; y++) if (!deflate.write(baris)) await new Promise((r) => deflate.once("drain", r));
  deflate.end();
  await selesai;
  const tanda = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  return Buffer.concat([tanda, potongan("IHDR", ihdr), potongan("IDAT", Buffer.concat(keluar)), potongan("IEND", Buffer.alloc(0))]);
}

/** The width and height in a JPEG's frame header. */
function ukuranJpeg(b: Buffer): [number, number] {
  let i = 2;
  while (i < b.length) {
    const penanda = b[i + 1]!;
    if (penanda >= 0xc0 && penanda <= 0xc3) return [b.readUInt16BE(i + 7), b.readUInt16BE(i + 5)];
    i += 2 + b.readUInt16BE(i + 2);
  }
  throw new Error("no frame header");
}

async function siapkan(page: Page, dunia: Dunia) {
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  await bukaPanggung(page, dunia, pemilik, pid, "e2e/tests/fotoPanggung.tsx");
  await page.evaluate(
    (id) =>
      window.__cloud!.simpan("kas", {
        ...window.__cloud!.penandaBaru(),
        id,
        tanggal: new Date().toISOString(),
        jenis: "keluar",
        jumlah: 150_000,
        kategori: "Solar",
        catatan: "",
      }),
    ID_KAS,
  );
  page.on("dialog", (d) => void d.accept());
  await page.getByRole("button", { name: "Foto kas Solar" }).click();
  await expect(page.getByRole("heading", { name: "Foto lampiran (0/3)" })).toBeVisible();
  return { pemilik, pid, pemilikKlien: sebagai(dunia.backend, pemilik) };
}

/** The file names stored in the company's folder, as the database holds them. */
async function isiFolder(dunia: Dunia, pid: string): Promise<string[]> {
  expect(pid).toMatch(/^[0-9a-f-]{36}$/);
  const baris = sql(dunia.backend, `select name from storage.objects where bucket_id = 'lampiran' and name like '${pid}/%' order by name`);
  return baris ? baris.split("\n").map((n) => n.slice(pid.length + 1)).sort() : [];
}

async function lampiranKas(dunia: Dunia, pid: string) {
  const { data } = await klien(dunia.backend, dunia.backend.serviceKey).from("kas").select("data, dihapus").eq("perusahaan_id", pid).eq("id", ID_KAS).single();
  return { lampiran: ((data?.data as { lampiran?: { id: string; path: string; dibuat: string }[] }).lampiran ?? []), dihapus: data?.dihapus };
}

const strip = (page: Page) => page.getByRole("region", { name: "Foto lampiran" });

/** Drops files on the strip the way a file manager does. */
async function jatuhkan(page: Page, berkas: Berkas[]) {
  const isi = berkas.map((b) => ({ name: b.name, type: b.mimeType, b64: b.buffer.toString("base64") }));
  await strip(page).evaluate((el, isi) => {
    const dt = new DataTransfer();
    for (const b of isi) dt.items.add(new File([Uint8Array.from(atob(b.b64), (c) => c.charCodeAt(0))], b.name, { type: b.type }));
    el.dispatchEvent(new DragEvent("drop", { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, isi);
}

test("photos are compressed, stored under the company's folder, shown, and removed with their record", async ({ page, dunia }) => {
  const { pid, pemilikKlien } = await siapkan(page, dunia);
  const besar = await gambar(page, "truk.jpg", 4000, 3000, "image/jpeg", 0.95);
  const kecil = await gambar(page, "nota.jpg", 1400, 1000, "image/jpeg", 0.45);
  const png = await gambar(page, "kwitansi.png", 900, 1300, "image/png");
  expect(besar.buffer.length).toBeGreaterThan(1_900_000);

  await page.getByLabel("Pilih foto").setInputFiles([besar, kecil]);
  await expect(strip(page).getByRole("status")).toHaveText(/^2 foto ditambahkan · \d+ MB dikompres jadi \d+ KB$/);
  await expect(page.getByRole("heading", { name: "Foto lampiran (2/3)" })).toBeVisible();

  // Two more dropped on a record with two: the first goes in, the other is reported as skipped.
  await jatuhkan(page, [png, kecil]);
  await expect(strip(page).getByRole("status")).toHaveText(/^1 foto ditambahkan · \d+ [KM]B dikompres jadi \d+ KB · 1 foto dilewati \(maks\. 3\)$/);
  await expect(page.getByRole("heading", { name: "Foto lampiran (3/3)" })).toBeVisible();
  await expect(page.getByRole("button", { name: "Tambah foto" })).toHaveCount(0);
  await jatuhkan(page, [kecil]);
  await expect(strip(page).getByRole("alert")).toHaveText("Maksimal 3 foto. Hapus salah satu untuk mengganti.");

  const { lampiran } = await lampiranKas(dunia, pid);
  expect(lampiran).toHaveLength(3);
  const asal = [besar, kecil, png];
  for (const [i, l] of lampiran.entries()) {
    expect(l.id).toMatch(UUID4);
    expect(l.path).toBe(`${pid}/${l.id}.jpg`);
    expect(Date.parse(l.dibuat)).toBeGreaterThan(Date.now() - 120_000);
    const { data, error } = await pemilikKlien.storage.from("lampiran").download(l.path);
    expect(error).toBeNull();
    const bita = Buffer.from(await data!.arrayBuffer());
    // Every stored photo is a fresh JPEG within the target and the side limit, whatever it came as.
    expect(data!.type).toBe("image/jpeg");
    expect([...bita.subarray(0, 3)]).toEqual([0xff, 0xd8, 0xff]);
    expect(bita.length).toBeLessThanOrEqual(512_000);
    expect(bita.equals(asal[i]!.buffer)).toBe(false);
    expect(Math.max(...ukuranJpeg(bita))).toBeLessThanOrEqual(1600);
  }
  expect(ukuranJpeg(Buffer.from(await (await pemilikKlien.storage.from("lampiran").download(lampiran[0]!.path)).data!.arrayBuffer()))).toEqual([1600, 1200]);
  expect(await isiFolder(dunia, pid)).toEqual(lampiran.map((l) => `${l.id}.jpg`).sort());

  // Thumbnails show the stored photos; the viewer steps through them and deletes the one shown.
  for (const n of [1, 2, 3]) await expect(page.getByRole("img", { name: `Foto ${n}` })).toHaveJSProperty("complete", true);
  expect(await page.getByRole("img", { name: "Foto 1" }).evaluate((img: HTMLImageElement) => img.naturalWidth)).toBe(1600);
  await page.getByRole("button", { name: "Buka foto 1" }).click();
  const penampil = page.getByRole("dialog", { name: "Lihat foto" });
  await expect(penampil).toContainText("1 / 3");
  await penampil.getByRole("button", { name: "Berikutnya ›" }).click();
  await expect(penampil).toContainText("2 / 3");
  await penampil.getByRole("button", { name: "Hapus" }).click();
  await expect(page.getByRole("heading", { name: "Foto lampiran (2/3)" })).toBeVisible();
  await expect.poll(async () => (await lampiranKas(dunia, pid)).lampiran.map((l) => l.id)).toEqual([lampiran[0]!.id, lampiran[2]!.id]);
  await expect.poll(() => isiFolder(dunia, pid)).toEqual([lampiran[0]!.id, lampiran[2]!.id].map((id) => `${id}.jpg`).sort());

  // A member of another company reads, lists and removes nothing of them.
  const orang = await akunBaru(dunia.backend, "tetangga");
  const tetangga = sebagai(dunia.backend, orang);
  const { error: gagalBuat } = await tetangga.rpc("buat_perusahaan", { p_nama: "Usaha Tetangga" });
  expect(gagalBuat).toBeNull();
  const jalur = lampiran[0]!.path;
  expect((await tetangga.storage.from("lampiran").download(jalur)).data).toBeNull();
  await tetangga.storage.from("lampiran").remove([jalur]);
  expect((await tetangga.storage.from("lampiran").upload(jalur, kecil.buffer, { contentType: "image/jpeg", upsert: true })).error).not.toBeNull();
  expect(await isiFolder(dunia, pid)).toHaveLength(2);

  // Deleting the record takes its photos with it.
  await page.getByRole("dialog", { name: "Foto · Solar Rp 150.000" }).getByRole("button", { name: "Tutup", exact: true }).click();
  await expect(page.getByRole("button", { name: "Foto kas Solar" })).toHaveText("📷 2");
  await page.getByRole("button", { name: "Hapus kas Solar" }).click();
  await expect.poll(async () => (await lampiranKas(dunia, pid)).dihapus).not.toBeNull();
  await expect.poll(() => isiFolder(dunia, pid)).toEqual([]);
});

test("bad files get their message and nothing is stored or referenced", async ({ page, dunia }) => {
  const { pid } = await siapkan(page, dunia);
  const pilih = page.getByLabel("Pilih foto");
  const galat = strip(page).getByRole("alert");
  const kasus: [Berkas, string][] = [
    [{ name: "nota.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4\n%…") }, "nota.pdf: Hanya file gambar (JPG, PNG, WEBP)."],
    [{ name: "rusak.jpg", mimeType: "image/jpeg", buffer: Buffer.from([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3, 4, 5]) }, "rusak.jpg: File ini bukan gambar yang bisa dibaca."],
    [{ name: "IMG_0001.HEIC", mimeType: "", buffer: Buffer.from("....ftypheic....") }, "IMG_0001.HEIC: Format HEIC (iPhone) belum bisa dibaca browser ini. Ubah ke JPG dulu, atau unggah dari HP."],
    [{ name: "raksasa.png", mimeType: "image/png", buffer: await pngRaksasa(30_000, 30_000) }, "raksasa.png: File ini bukan gambar yang bisa dibaca."],
  ];
  for (const [berkas, pesan] of kasus) {
    await pilih.setInputFiles(berkas);
    await expect(galat).toHaveText(pesan);
    await expect(page.getByRole("heading", { name: "Foto lampiran (0/3)" })).toBeVisible();
  }
  expect(await isiFolder(dunia, pid)).toEqual([]);
  expect((await lampiranKas(dunia, pid)).lampiran).toEqual([]);
});

