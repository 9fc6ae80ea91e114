// The team screen in Chromium with two browsers against a backend that asks for e-mail verification:
// the owner adds a staff member directly, the member verifies through the mailed link and signs in
// with the initial password, and both sides see what the other changed.
import { expect, test as base, type Browser, type Page } from "@playwright/test";
import type { Backend } from "../../backend/test/support/backend.ts";
import { akunSiap, backendDenganKonfirmasi, emailBaru, jumlahSurat, klien, masukLewatLayar, suratTerakhir } from "./akun/dukungan.ts";

const test = base.extend<object, { backend: Backend }>({
  backend: [
    async ({}, use) => {
      const backend = await backendDenganKonfirmasi();
      await use(backend);
      await backend.stop();
    },
    { scope: "worker" },
  ],
});

const SANDI = "kayu-jati-88";

async function hasil<T>(janji: PromiseLike<{ data: T; error: unknown }>): Promise<T> {
  const { data, error } = await janji;
  if (error) throw new Error(JSON.stringify(error));
  return data;
}

/** A confirmed owner with a company of two branches, signed in on the team page. */
async function pemilikDiHalamanTim(browser: Browser, backend: Backend, usaha: string) {
  const email = emailBaru("pemilik");
  const db = await akunSiap(backend, email, SANDI);
  const pid = (await hasil(db.rpc("buat_perusahaan", {
    p_nama: usaha, p_nama_saya: "Pak Pemilik", p_cabang: "", p_provinsi: "Jawa Tengah", p_kabupaten: "Kudus", p_alamat: "",
  }))) as string;
  await hasil(db.from("cabang").insert({ perusahaan_id: pid, nama: "Cabang Pati", alamat: "" }));
  const konteks = await browser.newContext();
  // WhatsApp is never opened for real: the page's window.open records the address instead.
  await konteks.addInitScript(() => {
    window.open = (alamat?: string | URL) => {
      (window as unknown as { dibuka: string[] }).dibuka = [...((window as unknown as { dibuka?: string[] }).dibuka ?? []), String(alamat)];
      return null;
    };
  });
  const page = await konteks.newPage();
  await page.goto(`${backend.url}/`);
  await masukLewatLayar(page, email, SANDI);
  await bukaTim(page);
  return { page, db, pid, konteks };
}

async function bukaTim(page: Page) {
  await expect(page.getByRole("button", { name: /^Status koneksi: / }).first()).toBeVisible();
  await page.evaluate(() => (location.hash = "#/tim"));
  await expect(page.getByRole("heading", { name: "Tim & cabang" })).toBeVisible();
}

async function tambahLangsung(page: Page, nama: string, email: string) {
  await page.getByRole("button", { name: "+ Tambah petugas langsung" }).click();
  const dialog = page.getByRole("dialog", { name: "Tambah petugas langsung" });
  await dialog.getByLabel("Nama petugas").fill(nama);
  await dialog.getByLabel("Email petugas").fill(email);
  const sandi = await dialog.getByLabel("Kata sandi awal (minimal 8 karakter)").inputValue();
  expect(sandi).toMatch(/^[A-Z][a-z][2-9][a-z]{2}[2-9][a-z]{2}[2-9][a-z]$/);
  return { dialog, sandi };
}

function baris(page: Page, nama: string) {
  return page.getByRole("row", { name: nama });
}

test("the owner adds staff directly; the member verifies, signs in with the initial password and fills in their identity", async ({ browser, backend }) => {
  const { page, konteks } = await pemilikDiHalamanTim(browser, backend, "UD Jati Makmur");
  await expect(page.getByRole("heading", { name: /^Anggota \(1\)/ })).toBeVisible();
  await expect(baris(page, "Pak Pemilik")).toContainText("Pak Pemilik (Anda)");

  await page.getByRole("button", { name: "Buat kode undangan" }).click();
  await expect(page.getByLabel("Kode undangan")).toHaveText(/^[A-HJ-NP-Z2-9]{10}$/);
  const lihatSemua = page.getByLabel("Petugas boleh melihat semua transaksi tim (bukan hanya buatannya sendiri)");
  await lihatSemua.click();
  await expect(page.getByRole("status").filter({ hasText: "Petugas sekarang bisa melihat semua transaksi tim." }).first()).toBeVisible();
  await expect(lihatSemua).toBeChecked();

  const email = emailBaru("budi");
  const { dialog, sandi } = await tambahLangsung(page, "  Budi Santoso ", `  ${email.toUpperCase()} `);
  await dialog.getByLabel("Kata sandi awal (minimal 8 karakter)").fill("pendek");
  await dialog.getByRole("button", { name: "Tambah petugas" }).click();
  await expect(dialog.getByRole("alert")).toHaveText("Kata sandi awal minimal 8 karakter.");
  await dialog.getByRole("button", { name: "Buat acak" }).click();
  const awal = await dialog.getByLabel("Kata sandi awal (minimal 8 karakter)").inputValue();
  expect(awal).not.toBe(sandi);
  await dialog.getByRole("button", { name: "Kasir" }).click();
  await expect(dialog.getByLabel("Jabatan")).toHaveValue("Kasir");
  await dialog.getByLabel("Cabang").selectOption({ label: "Cabang Pati" });
  await dialog.getByRole("button", { name: "Tambah petugas" }).click();

  const selesai = page.getByRole("dialog", { name: "Petugas ditambahkan" });
  await expect(selesai).toContainText(`Email verifikasi dikirim ke ${email}. Minta Budi Santoso membuka email itu`);
  await selesai.getByRole("button", { name: "Bagikan info masuk (WA)" }).click();
  const dibuka = await page.evaluate(() => (window as unknown as { dibuka: string[] }).dibuka);
  expect(dibuka).toHaveLength(1);
  const teks = new URL(dibuka[0]).searchParams.get("text")!;
  expect(dibuka[0].startsWith("https://wa.me/?text=")).toBe(true);
  expect(teks).toContain(`Halo Budi Santoso, Anda ditambahkan ke tim UD Jati Makmur di aplikasi Rimbawan.\n\n`);
  expect(teks).toContain(`   Email: ${email}\n   Kata sandi awal: ${awal}\n\nGanti kata sandi saat pertama masuk.`);
  await selesai.getByRole("button", { name: "Selesai" }).click();
  // The initial password is kept nowhere in the browser.
  const simpanan = await page.evaluate(() => JSON.stringify({ ...localStorage, ...sessionStorage }));
  expect(simpanan).not.toContain(awal);

  const budi = baris(page, "Budi Santoso");
  await expect(page.getByRole("heading", { name: /^Anggota \(2\)/ })).toBeVisible();
  await expect(budi).toContainText("Kasir");
  await expect(budi.getByLabel("Cabang Budi Santoso", { exact: true }).locator("option:checked")).toHaveText("Cabang Pati");

  // The verification mail goes to the app's own address; a resend uses it too.
  await suratTerakhir(backend, email, "signup");
  await budi.getByRole("button", { name: "Menunggu verifikasi email · opsi" }).click();
  const sebelum = jumlahSurat(backend);
  page.once("dialog", (d) => {
    expect(d.message()).toBe(`Email verifikasi dikirim ulang ke ${email}.`);
    void d.accept();
  });
  await page.getByRole("dialog", { name: "Menunggu verifikasi email" }).getByRole("button", { name: "Kirim ulang email verifikasi" }).click();
  await expect(page.getByRole("dialog", { name: "Menunggu verifikasi email" })).toHaveCount(0);
  const ulang = await suratTerakhir(backend, email, "signup", sebelum);
  expect((ulang as typeof ulang & { redirect_to: string }).redirect_to).toBe("rimbawan://verifikasi");

  // The member taps the link on the phone: the backend confirms and hands over to the app's address.
  const jawab = await fetch(ulang.link, { redirect: "manual" });
  expect(jawab.headers.get("location") ?? "").toMatch(/^rimbawan:\/\/verifikasi/);
  await page.getByRole("button", { name: "Muat ulang" }).click();
  await expect(budi.getByRole("button", { name: "Menunggu verifikasi email · opsi" })).toHaveCount(0);

  // The owner narrows Budi's access to the Tally preset, then grants salaries on top.
  await budi.getByLabel("Hak akses Budi Santoso").selectOption({ label: "Tally" });
  await expect(page.getByRole("status").filter({ hasText: "Pengaturan Budi Santoso disimpan." }).first()).toBeVisible();
  await budi.getByRole("button", { name: "Rincian akses Budi Santoso" }).click();
  await budi.getByLabel("Gaji & kasbon").click();
  await expect(budi.getByLabel("Gaji & kasbon")).toBeChecked();
  await expect(budi.getByLabel("Hak akses Budi Santoso")).toHaveValue("tally");

  // The member's own browser.
  const anggota = await browser.newContext();
  const hp = await anggota.newPage();
  await hp.goto(`${backend.url}/`);
  await masukLewatLayar(hp, email, awal);
  // The initial password is replaced before anything else.
  await expect(hp.getByRole("heading", { name: "Buat kata sandi baru" })).toBeVisible();
  await hp.getByLabel("Kata sandi baru", { exact: true }).fill("sandi-budi-77");
  await hp.getByLabel("Ulangi kata sandi baru").fill("sandi-budi-77");
  await hp.getByRole("button", { name: "Simpan kata sandi" }).click();
  await bukaTim(hp);
  await expect(hp.getByRole("button", { name: "Buat kode undangan" })).toHaveCount(0);
  const diriSendiri = baris(hp, "Budi Santoso");
  await expect(diriSendiri).toContainText("Budi Santoso (Anda)");
  await expect(diriSendiri).toContainText("4 menu + gaji");
  await expect(diriSendiri).toContainText("Cabang Pati");
  await expect(diriSendiri.getByRole("button", { name: "Detail" })).toHaveCount(0);
  await expect(diriSendiri.getByLabel("Kepala cabang Budi Santoso")).toBeDisabled();

  await hp.evaluate(() => (location.hash = "#/pengaturan"));
  const form = hp.getByRole("form", { name: "Identitas saya" });
  await expect(form).toContainText("17% lengkap");
  await expect(form).toContainText("Jabatan: Kasir.");
  await form.getByLabel("No. HP").fill("12345");
  await form.getByRole("button", { name: "Simpan" }).click();
  await expect(form.getByRole("alert")).toHaveText("Nomor HP harus 9–15 angka, mis. 081234567890.");
  await form.getByLabel("No. HP").fill("0812-3456-7890");
  await form.getByLabel("Jenis kelamin").selectOption("L");
  await form.getByLabel("Tempat lahir").fill("Kudus");
  await form.getByLabel("Tanggal lahir").fill("1990-02-03");
  await expect(form).toContainText("83% lengkap");
  await form.getByRole("button", { name: "Simpan" }).click();
  await expect(hp.getByRole("status").filter({ hasText: "Identitas tersimpan." }).first()).toBeVisible();

  // Back at the owner: the identity shows in the detail, and the employee number is kept.
  await page.getByRole("button", { name: "Muat ulang" }).click();
  await budi.getByRole("button", { name: "Detail" }).click();
  const detail = page.getByRole("dialog", { name: "Budi Santoso" });
  await expect(detail).toContainText("Laki-laki");
  await expect(detail).toContainText("Kudus, 3 Februari 1990");
  await expect(detail).toContainText("0812-3456-7890");
  await detail.getByLabel("No. karyawan / NIK").fill(" K-01 ");
  await detail.getByRole("button", { name: "Simpan" }).click();
  await expect(page.getByRole("status").filter({ hasText: "Data karyawan disimpan." }).first()).toBeVisible();
  await expect(budi).toContainText("K-01 · Kasir");

  // Removing the member: their next load finds no company.
  page.once("dialog", (d) => {
    expect(d.message()).toBe("Keluarkan Budi Santoso dari UD Jati Makmur? Akun itu tidak bisa lagi melihat data usaha ini.");
    void d.accept();
  });
  await budi.getByRole("button", { name: "Keluarkan Budi Santoso dari tim" }).click();
  await expect(page.getByRole("status").filter({ hasText: "Budi Santoso dikeluarkan dari tim." }).first()).toBeVisible();
  await expect(budi).toHaveCount(0);
  await hp.reload();
  await expect(hp.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();

  expect((await klien(backend).auth.signInWithPassword({ email, password: awal })).error).not.toBeNull();
  expect((await klien(backend).auth.signInWithPassword({ email, password: "sandi-budi-77" })).error).toBeNull();
  await anggota.close();
  await konteks.close();
});

test("an address with an account is refused and creates nothing; a waiting account is cancelled and deleted", async ({ browser, backend }) => {
  const { page, pid, db, konteks } = await pemilikDiHalamanTim(browser, backend, "UD Meranti");
  const ada = emailBaru("ada");
  await akunSiap(backend, ada, SANDI);
  const { dialog } = await tambahLangsung(page, "Sudah Ada", ada);
  await dialog.getByRole("button", { name: "Tambah petugas" }).click();
  await expect(dialog.getByRole("alert")).toHaveText("Email ini sudah punya akun Rimbawan. Petugas itu bergabung memakai kode undangan.");
  await dialog.getByRole("button", { name: "Batal" }).click();
  // The refusal's notice sits over the header's buttons until it is closed.
  await page.getByLabel("Pemberitahuan").getByRole("button", { name: "Tutup" }).click();
  expect(await hasil(db.from("anggota").select("email").eq("perusahaan_id", pid))).toHaveLength(1);

  const email = emailBaru("batal");
  const tambah = await tambahLangsung(page, "Eko", email);
  await tambah.dialog.getByRole("button", { name: "Tambah petugas" }).click();
  await page.getByRole("dialog", { name: "Petugas ditambahkan" }).getByRole("button", { name: "Selesai" }).click();
  await baris(page, "Eko").getByRole("button", { name: "Menunggu verifikasi email · opsi" }).click();
  page.once("dialog", (d) => {
    expect(d.message()).toBe("Batalkan Eko? Akun yang belum diverifikasi ikut dihapus.");
    void d.accept();
  });
  await page.getByRole("button", { name: "Batalkan petugas" }).click();
  await expect(page.getByRole("status").filter({ hasText: "Undangan anggota dibatalkan." }).first()).toBeVisible();
  await expect(baris(page, "Eko")).toHaveCount(0);
  const masuk = await klien(backend).auth.signInWithPassword({ email, password: tambah.sandi });
  expect(masuk.error?.message ?? "").toMatch(/invalid login credentials/i);
  await konteks.close();
});

