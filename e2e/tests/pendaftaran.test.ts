// The public registration form in Chromium against the real backend: an anonymous visitor opens the
// link, picks the village from the region files, uploads a document photo and sends; closed forms and
// refused uploads read as the visitor should read them.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna } from "./support/pengguna.ts";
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
