// The public registration form in Chromium against the real backend: an anonymous visitor opens the
// link, picks the village from the region files, uploads a document photo and sends; closed forms and
// refused uploads read as the visitor should read them.
import { randomUUID } from "node:crypto";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, masukAplikasi } from "./support/pengguna.ts";
import type { Backend } from "../../backend/test/support/backend.ts";

const SETELAN = {
  judul: "Daftar Supplier Jati",
  kolom: [{ id: "jenisBadan", tampil: true, wajib: true }, { id: "wilayah", tampil: true, wajib: true }, { id: "email", tampil: true }],
  tanya: [{ id: "jenis", label: "Jenis kayu", tipe: "pilihan", pilihan: ["Jati", "Mahoni"], wajib: true }],
  foto: [{ id: "ktp", label: "Foto KTP", wajib: true }],
};

async function formBaru(backend: Backend, setelan: object = SETELAN) {
  const pemilik = await daftarPengguna(backend, "daftar");
  const usaha = await buatUsaha(pemilik, "UD Sumber Jati");
  const { data, error } = await pemilik.klien.from("form_supplier")
    .upsert({ perusahaan_id: usaha.id, aktif: true, setelan, diubah: new Date().toISOString() }, { onConflict: "perusahaan_id" })
    .select("kode").single();
  if (error) throw new Error(error.message);
  return { pemilik: pemilik.klien, pid: usaha.id, kode: data.kode as string };
}

const layanan = (backend: Backend): SupabaseClient =>
  createClient(backend.url, backend.serviceKey, { auth: { persistSession: false, autoRefreshToken: false } });

async function foto(page: Page) {
  const b64 = await page.evaluate(async () => {
    const k = new OffscreenCanvas(1200, 800);
    const ctx = k.getContext("2d")!;
    ctx.fillStyle = "#8a5a2b";
    ctx.fillRect(0, 0, 1200, 800);
    ctx.fillStyle = "#fff";
    ctx.fillText("KTP", 100, 100);
    const blob = await k.convertToBlob({ type: "image/png" });
    const b = new Uint8Array(await blob.arrayBuffer());
    return btoa(Array.from(b, (x) => String.fromCharCode(x)).join(""));
  });
  return { name: "ktp.png", mimeType: "image/png", buffer: Buffer.from(b64, "base64") };
}

const buka = (page: Page, backend: Backend, kode: string) => page.goto(`${backend.url}/#daftar-supplier-${kode}`);

test("an anonymous supplier registers with a village and a document photo", async ({ page, backend }) => {
  const { pid, kode } = await formBaru(backend);
  await buka(page, backend, kode);
  await expect(page.getByRole("heading", { name: "Daftar Supplier Jati" })).toBeVisible();
  await expect(page).toHaveTitle("Daftar Supplier Jati · UD Sumber Jati");
  await expect(page.getByText("UD Sumber Jati · Kudus, Jawa Tengah")).toBeVisible();
  await expect(page.getByText("SJ", { exact: true })).toBeVisible();

  await page.getByRole("button", { name: /Badan usaha/ }).click();
  await expect(page.getByRole("heading", { name: "Data badan usaha" })).toBeVisible();
  await page.getByRole("button", { name: "CV", exact: true }).click();
  await page.getByLabel("Nama badan usaha *").fill("Sumber  Jaya");
  await expect(page.getByText("Tercatat sebagai: CV Sumber Jaya")).toBeVisible();
  await page.getByLabel("Nama penanggung jawab *").fill("Budi Santoso");
  await page.getByLabel("No. HP / WhatsApp yang bisa dihubungi *").fill("0812-3456-7890");
  await page.getByLabel("Email").fill("budi@jaya.test");

  await page.getByRole("combobox", { name: "Provinsi" }).selectOption({ label: "Jawa Tengah" });
  await page.getByRole("combobox", { name: "Kabupaten / kota" }).selectOption({ label: "Kabupaten Kudus" });
  await page.getByRole("combobox", { name: "Kecamatan" }).selectOption({ label: "Kaliwungu" });
  await page.getByRole("button", { name: "Kirim pendaftaran" }).click();
  await expect(page.getByText("Pilih sampai desa / kelurahan.")).toBeVisible();
  await expect(page.getByRole("alert")).toHaveText("Desa / kelurahan wajib diisi.");
  await page.getByRole("combobox", { name: "Desa / kelurahan" }).selectOption({ label: "Prambatan Kidul" });
  await expect(page.getByText("Desa Prambatan Kidul, Kec. Kaliwungu, Kabupaten Kudus, Jawa Tengah")).toBeVisible();

  await page.getByRole("button", { name: "Jati", exact: true }).click();
  await page.getByRole("button", { name: "Kirim pendaftaran" }).click();
  await expect(page.getByRole("alert")).toHaveText("Foto KTP wajib diunggah.");
  await page.getByLabel("Foto KTP").setInputFiles(await foto(page));
  await expect(page.getByText("Ketuk untuk ganti")).toBeVisible();
  await expect(page.getByRole("button", { name: "Kirim pendaftaran" })).toBeEnabled();
  await page.getByRole("button", { name: "Kirim pendaftaran" }).click();
  await page.getByRole("checkbox").check();
  await page.getByRole("button", { name: "Kirim pendaftaran" }).click();

  await expect(page.getByRole("heading", { name: "Pendaftaran terkirim" })).toBeVisible();
  await expect(page.getByText(/Setelah disetujui, buat akun di .+\/supplier\/ dengan email budi@jaya\.test/)).toBeVisible();

  const { data } = await layanan(backend).from("pendaftaran_supplier").select("data, foto, status").eq("perusahaan_id", pid).single();
  expect(data!.status).toBe("baru");
  expect(data!.data).toMatchObject({
    kolom: { bentuk: "badan", jenisBadan: "CV", nama: "Sumber  Jaya", pemilik: "Budi Santoso", wilayah: "Desa Prambatan Kidul, Kec. Kaliwungu, Kabupaten Kudus, Jawa Tengah" },
    jawab: { jenis: "Jati" },
    setuju: true,
    kodeWilayah: "33.19.01.2002",
    label: { jenis: "Jenis kayu", ktp: "Foto KTP" },
  });
  const [f] = data!.foto as { id: string; path: string }[];
  expect(f!.id).toBe("ktp");
  expect(f!.path).toMatch(new RegExp(`^${pid}/${kode}/[0-9a-f-]{36}\\.jpg$`));
  const berkas = await layanan(backend).storage.from("pendaftaran").download(f!.path);
  expect(berkas.data!.type).toBe("image/jpeg");
});

test("a closed or unknown link shows the closed text; a refused upload says why", async ({ page, backend }) => {
  const { pemilik, pid, kode } = await formBaru(backend);
  const tertutup = "Tautan pendaftaran ini sudah ditutup atau tidak berlaku. Minta tautan terbaru ke pihak usaha kayu.";
  await buka(page, backend, "0".repeat(24));
  await expect(page.getByRole("heading", { name: "Form tidak tersedia" })).toBeVisible();
  await expect(page.getByText(tertutup)).toBeVisible();

  await buka(page, backend, kode);
  await expect(page.getByRole("heading", { name: "Daftar Supplier Jati" })).toBeVisible();
  await pemilik.from("form_supplier").update({ aktif: false }).eq("perusahaan_id", pid);
  await page.getByLabel("Foto KTP").setInputFiles(await foto(page));
  await expect(page.getByRole("alert")).toHaveText("Unggah foto ditolak: form sudah ditutup atau tidak menerima foto.");
  await expect(page.getByText("Ketuk untuk memotret / memilih")).toBeVisible();

  await page.reload();
  await expect(page.getByText(tertutup)).toBeVisible();
});

test("the owner makes the form, reviews a registration and approves it into a supplier", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "tinjau");
  const usaha = await buatUsaha(pemilik, "CV Kayu Makmur");
  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/master");
  await page.getByRole("button", { name: /Buka form registrasi/ }).click();
  const dialog = page.getByRole("dialog", { name: "Form registrasi supplier" });
  await expect(dialog.getByText("Belum ada pendaftaran")).toBeVisible();
  await dialog.getByRole("button", { name: "Bagikan tautan form" }).click();
  await expect(dialog.getByText("Form belum dibuat")).toBeVisible();
  await dialog.getByRole("button", { name: "Buat form sekarang" }).click();
  await expect(page.getByText("Form registrasi dibuat.")).toBeVisible();
  const anon = createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const kodeDari = async () => /#daftar-supplier-([0-9a-f]{24})$/.exec(await dialog.getByLabel("Tautan form").inputValue())![1]!;
  const lama = await kodeDari();
  await expect(dialog.getByRole("img", { name: "QR form registrasi" })).toBeVisible();
  page.once("dialog", (d) => void d.accept());
  await dialog.getByRole("button", { name: "Ganti tautan" }).click();
  await expect(page.getByText("Tautan baru dibuat. Bagikan ulang ke supplier.")).toBeVisible();
  await expect(dialog.getByLabel("Tautan form")).not.toHaveValue(new RegExp(lama));
  const kode = await kodeDari();
  expect((await anon.rpc("form_supplier_publik", { p_kode: lama })).data).toBeNull();
  await dialog.getByRole("button", { name: "Tutup form" }).click();
  await expect(dialog.getByText("Form sedang ditutup: tautan tidak bisa dipakai sampai dibuka lagi.")).toBeVisible();
  expect((await anon.rpc("form_supplier_publik", { p_kode: kode })).data).toBeNull();
  await dialog.getByRole("button", { name: "Buka form" }).click();
  await expect(page.getByText("Form dibuka kembali.")).toBeVisible();

  // The designer drops a choice question with one option and says so.
  await dialog.getByRole("tab", { name: "Atur form" }).click();
  await dialog.getByRole("button", { name: "+ Pertanyaan" }).click();
  await dialog.getByPlaceholder("mis. Luas lahan (ha)").fill("Jenis kayu");
  await dialog.getByLabel("Jenis jawaban").selectOption("pilihan");
  await dialog.getByLabel("Pilihan jawaban (satu per baris, min. 2)").fill("Jati");
  await dialog.getByRole("button", { name: "+ Pertanyaan" }).click();
  await dialog.getByPlaceholder("mis. Luas lahan (ha)").nth(1).fill("Luas lahan (ha)");
  await expect(dialog.getByRole("complementary", { name: "Pratinjau" }).getByText("Luas lahan (ha)")).toBeVisible();
  await dialog.getByRole("button", { name: "Simpan form" }).click();
  await expect(page.getByText("1 pertanyaan dilewati: judul kosong atau pilihan kurang dari 2.")).toBeVisible();
  await expect(page.getByText("Form registrasi disimpan.")).toBeVisible();

  const publik = await anon.rpc("form_supplier_publik", { p_kode: kode });
  expect(publik.data.setelan.tanya).toEqual([{ id: "t2", label: "Luas lahan (ha)", tipe: "teks", wajib: false }]);
  const path = `${usaha.id}/${kode}/${randomUUID()}.jpg`;
  expect((await anon.storage.from("pendaftaran").upload(path, (await foto(page)).buffer, { contentType: "image/jpeg" })).error).toBeNull();
  const kirim = (nama: string, telepon: string, fotoKirim: object[], email?: string) =>
    anon.rpc("kirim_pendaftaran_supplier", {
      p_kode: kode,
      p_data: { kolom: { bentuk: "perorangan", nama, telepon, ...(email ? { email } : {}) }, jawab: { t2: "3" }, setuju: true, label: { t2: "Luas lahan (ha)", ktp: "Foto KTP" } },
      p_foto: fotoKirim,
    });
  expect((await kirim("Pak Darto", "081234567890", [{ id: "ktp", path }], "darto@jati.test")).error).toBeNull();
  expect((await kirim("UMUM", "081234567891", [])).error).toBeNull();

  await dialog.getByRole("button", { name: "Tutup" }).last().click();
  await page.reload();
  await expect(page.getByRole("button", { name: /Buka form registrasi/ })).toContainText("2");
  await page.getByRole("button", { name: /Buka form registrasi/ }).click();
  await expect(dialog.getByRole("tab", { name: "Pendaftaran (2 baru)" })).toBeVisible();

  await dialog.getByRole("button", { name: "UMUM" }).click();
  const umum = page.getByRole("dialog", { name: "UMUM" });
  await expect(umum.getByRole("alert")).toHaveText(/^Tidak bisa disetujui: "UMUM" dipakai untuk supplier tidak terdaftar\./);
  await expect(umum.getByRole("button", { name: "✓ Setujui jadi supplier" })).toBeDisabled();
  page.once("dialog", (d) => void d.accept("Nama tidak jelas"));
  await umum.getByRole("button", { name: "Tolak" }).click();
  await expect(page.getByText("Pendaftaran ditolak.")).toBeVisible();

  await dialog.getByRole("button", { name: "Pak Darto" }).click();
  const darto = page.getByRole("dialog", { name: "Pak Darto" });
  await expect(darto.getByText("Luas lahan (ha)")).toBeVisible();
  await expect(darto.getByRole("img", { name: "Foto KTP" })).toBeVisible();
  await darto.getByRole("button", { name: "✓ Setujui jadi supplier" }).click();
  await expect(page.getByText("Pak Darto terdaftar sebagai supplier. Mengirim email ke supplier…")).toBeVisible();
  await expect(page.getByText("Email undangan & panduan masuk portal dikirim ke darto@jati.test.")).toBeVisible();
  await expect(dialog.getByText("Semua pendaftaran sudah ditinjau.")).toBeVisible();
  await dialog.getByRole("button", { name: "Semua (2)" }).click();
  await expect(dialog.locator("tbody tr")).toHaveText([/UMUM.*Ditolak/, /Pak Darto.*Disetujui/]);

  await dialog.getByRole("button", { name: "Tutup" }).last().click();
  await page.locator(".tabel-master tbody tr", { hasText: "Pak Darto" }).click();
  const kontak = page.getByRole("dialog", { name: /Pak Darto|Ubah supplier/ });
  await expect(kontak.getByText("Dokumen dari form registrasi")).toBeVisible();
  await expect(kontak.getByRole("img", { name: "Foto KTP" })).toBeVisible();

  const { data: sup } = await pemilik.klien.from("master").select("id, data").eq("perusahaan_id", usaha.id).eq("jenis", "supplier");
  expect(sup).toHaveLength(1);
  expect(sup![0]!.data).toMatchObject({ nama: "Pak Darto", telepon: "081234567890", kode: "SUP-0001", email: "darto@jati.test", portal: true, catatan: "Form registrasi · Luas lahan (ha): 3" });
  const { data: rows } = await pemilik.klien.from("pendaftaran_supplier").select("status, supplier_id, catatan, ditinjau_oleh").order("dibuat");
  expect(rows).toEqual([
    { status: "disetujui", supplier_id: sup![0]!.id, catatan: null, ditinjau_oleh: pemilik.uid },
    { status: "ditolak", supplier_id: null, catatan: "Nama tidak jelas", ditinjau_oleh: pemilik.uid },
  ]);
});
