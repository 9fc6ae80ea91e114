// The supplier portal in Chromium against the real backend: a supplier signs up and signs in, sees its
// deliveries, debts, prices and profile, chooses between two companies, and loses access the moment
// the company switches it off; an invited supplier activates its account from the mailed link; an
// expired link lands on the sign-in card.
import type { Page } from "@playwright/test";
import { lastMail } from "../../backend/test/support/fixtures.ts";
import { sql } from "../../backend/test/support/minted_users.ts";
import { expect, test } from "./fixtures.ts";
import { buatUsaha, daftarPengguna, emailUji, masukAplikasi, type Pengguna, type Usaha } from "./support/pengguna.ts";

const SANDI = "kayu-jati-88";

async function simpanBaris(p: Pengguna, usaha: Usaha, tabel: string, id: string, data: object, jenis?: string) {
  const baris: Record<string, unknown> = { perusahaan_id: usaha.id, id, data: { ...data, id }, diubah: new Date().toISOString(), dihapus: null };
  if (jenis) baris.jenis = jenis;
  else if (tabel !== "jenis_kayu") baris.tanggal = (data as { tanggal?: string }).tanggal ?? new Date().toISOString();
  const { error } = await p.klien.from(tabel).upsert(baris, { onConflict: "perusahaan_id,id" });
  if (error) throw new Error(`${tabel} ${id}: ${error.message}`);
}

const pembelian = (noNota: string, tanggal: string, nilai: number) => ({
  status: "pembelian", tanggal, jenisId: "sengon", nilai, nilaiAkhir: nilai - 100_000,
  rincian: [{ label: "D 15–19", batang: 12, volume: 1.5, harga: nilai / 1.5, nilai }],
  transaksi: { kodePihak: "SUP-0001", pihak: "Pak Darto", noNota, sopir: "Slamet", noMobil: "K 1234 AB",
    penyesuaian: [{ id: "p1", label: "Potongan kulit", jenis: "potongan", jumlah: 100_000 }] },
});

async function siapkanUsaha(pemilik: Pengguna, nama: string, emailSupplier: string, harga = true): Promise<Usaha> {
  const usaha = await buatUsaha(pemilik, nama);
  await simpanBaris(pemilik, usaha, "jenis_kayu", "sengon", {
    nama: "Sengon", varian: [{ id: "v1", label: "", panjang: 130, harga: 900_000 }], hargaKelas: [{ dMin: 15, dMax: 19, harga: 1_000_000 }],
  });
  await simpanBaris(pemilik, usaha, "master", "sup1", {
    kode: "SUP-0001", nama: "Pak Darto", email: emailSupplier, portal: true, noRekening: "1234567890", bank: "BRI",
    ...(harga ? { hargaKhusus: true, harga: [{ jenisId: "sengon", kelas: { "15-19|v1": 1_200_000 } }] } : {}),
  }, "supplier");
  return usaha;
}

async function masukPortal(page: Page, email: string) {
  await page.getByLabel("Email").fill(email);
  await page.getByLabel("Kata sandi", { exact: true }).fill(SANDI);
  await page.getByRole("button", { name: "Masuk", exact: true }).click();
}

test("a supplier signs up, sees its own records, picks a company, and loses access when it is switched off", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "pemilik");
  const emailSupplier = emailUji("darto");
  const usaha = await siapkanUsaha(pemilik, "UD Jati Makmur", emailSupplier);
  await simpanBaris(pemilik, usaha, "rekap", "r1", pembelian("RB-P-2611-0001", "2026-11-03T02:00:00.000Z", 3_000_000));
  await simpanBaris(pemilik, usaha, "rekap", "r2", pembelian("RB-P-2611-0002", "2026-11-10T02:00:00.000Z", 2_000_000));
  await simpanBaris(pemilik, usaha, "rekap", "r3", pembelian("RB-P-2611-0003", "2026-11-12T02:00:00.000Z", 1_000_000));
  await simpanBaris(pemilik, usaha, "utang", "u1", { arah: "utang", tipePihak: "supplier", pihak: "Pak Darto", jumlah: 2_900_000, rekapId: "r1",
    tanggal: "2026-11-03T02:00:00.000Z", pembayaran: [{ id: "b1", tanggal: "2026-11-04T02:00:00.000Z", jumlah: 2_900_000, catatan: "" }] });
  await simpanBaris(pemilik, usaha, "utang", "u2", { arah: "utang", tipePihak: "supplier", pihak: "Pak Darto", jumlah: 1_900_000, rekapId: "r2",
    tanggal: "2026-11-10T02:00:00.000Z", pembayaran: [{ id: "b2", tanggal: "2026-11-10T02:00:00.000Z", jumlah: 400_000, catatan: "Pembayaran awal (DP)" }] });

  await page.setViewportSize({ width: 1200, height: 900 });
  await page.goto(`${backend.url}/supplier/`);
  await page.getByRole("button", { name: /Belum punya akun\?/ }).click();
  await page.getByLabel("Nama").fill("Darto");
  await page.getByLabel("Email").fill(emailSupplier);
  await page.getByLabel("Kata sandi", { exact: true }).fill("pendek");
  await page.getByLabel("Ulangi kata sandi").fill("pendek");
  await page.getByRole("button", { name: "Buat akun" }).click();
  await expect(page.getByRole("alert")).toHaveText("Kata sandi minimal 8 karakter.");
  await page.getByLabel("Kata sandi", { exact: true }).fill(SANDI);
  await page.getByLabel("Ulangi kata sandi").fill(SANDI);
  await page.getByRole("button", { name: "Buat akun" }).click();
  await expect(page.getByRole("heading", { name: "Cek email Anda" })).toBeVisible();
  await page.getByRole("button", { name: "Sudah verifikasi? Masuk" }).click();
  await masukPortal(page, emailSupplier);

  await expect(page.getByRole("heading", { name: "Halo, Darto" })).toBeVisible();
  await expect(page).toHaveTitle("Portal Supplier · UD Jati Makmur");
  await expect(page.locator(".portal-angka").first()).toContainText("Belum dibayar ke Anda");
  await expect(page.locator(".portal-angka").first()).toContainText("Rp 1.500.000");
  await page.getByRole("tab", { name: "Kiriman (3)" }).click();
  const kiriman = page.locator(".portal-kiriman");
  await expect(kiriman).toHaveCount(3);
  await expect(kiriman.nth(0)).not.toContainText("Sisa");
  await expect(kiriman.nth(0)).not.toContainText("Lunas");
  await expect(kiriman.nth(1)).toContainText("Sisa Rp 1.500.000");
  await expect(kiriman.nth(2)).toContainText("Lunas");
  await kiriman.nth(1).getByRole("button").click();
  await expect(kiriman.nth(1)).toContainText("Potongan kulit− Rp 100.000");
  await expect(kiriman.nth(1)).toContainText("Sisa Rp 1.500.000 dari Rp 1.900.000");
  await expect(kiriman.nth(1)).toContainText("Sopir: Slamet");

  await page.getByRole("tab", { name: "Harga beli" }).click();
  await expect(page.getByText("Harga beli UD Jati Makmur untuk Anda, per m³.", { exact: false })).toBeVisible();
  await expect(page.getByRole("row", { name: /D 15–19/ })).toContainText("★ Rp 1.200.000");
  await expect(page.getByRole("row", { name: /Di luar kelas/ })).toContainText("Rp 900.000");

  await page.getByRole("tab", { name: "Pembayaran & utang" }).click();
  const mutasi = page.locator(".portal-mutasi li");
  await expect(mutasi).toHaveCount(4);
  await expect(mutasi.first()).toContainText("Sisa Rp 1.500.000");
  await page.getByRole("tab", { name: "Profil" }).click();
  await expect(page.locator(".portal-profil")).toContainText("••••••7890");
  await expect(page.locator(".portal-profil")).not.toContainText("1234567890");

  // A second company gives the same e-mail portal access: the selector appears and the choice is remembered.
  const pemilikDua = await daftarPengguna(backend, "pemilik");
  await siapkanUsaha(pemilikDua, "CV Sengon Dua", emailSupplier, false);
  await page.getByRole("button", { name: "↻ Muat ulang" }).click();
  await page.getByLabel("Usaha kayu").selectOption({ label: "CV Sengon Dua" });
  await expect(page).toHaveTitle("Portal Supplier · CV Sengon Dua");
  await page.getByRole("tab", { name: "Harga beli" }).click();
  await expect(page.getByText("Harga beli umum CV Sengon Dua, per m³.")).toBeVisible();
  await page.reload();
  await expect(page.getByLabel("Usaha kayu").locator("option:checked")).toHaveText("CV Sengon Dua");
  await expect(page.locator(".portal-kepala")).toContainText("CV Sengon Dua");

  // Switching access off is felt at the very next read.
  await simpanBaris(pemilik, usaha, "master", "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: emailSupplier }, "supplier");
  await page.getByRole("button", { name: "↻ Muat ulang" }).click();
  await expect(page.locator(".portal-kepala")).toContainText("CV Sengon Dua");
  await expect(page.getByLabel("Usaha kayu")).toHaveCount(0);
  await page.getByRole("tab", { name: "Profil" }).click();
  await page.getByRole("button", { name: "Keluar" }).click();
  await expect(page.getByRole("heading", { name: "Masuk supplier" })).toBeVisible();
});

test("the company invites a supplier, who activates the account from the mail and lands in the portal", async ({ page, backend }) => {
  const pemilik = await daftarPengguna(backend, "pemilik");
  const emailSupplier = emailUji("undangan");
  const usaha = await siapkanUsaha(pemilik, "UD Undangan", emailSupplier);
  await simpanBaris(pemilik, usaha, "rekap", "r1", pembelian("RB-P-2611-0001", "2026-11-03T02:00:00.000Z", 3_000_000));

  await page.setViewportSize({ width: 1280, height: 900 });
  await masukAplikasi(page, backend, pemilik, "/#/master");
  await page.locator(".tabel-master tbody tr", { hasText: "Pak Darto" }).click();
  const dialog = page.getByRole("dialog", { name: "Ubah supplier" });
  await expect(dialog).toContainText(`Pemberitahuan & panduan masuk portal ke ${emailSupplier}`);
  await dialog.getByLabel("Email").fill("lain@uji.test");
  await expect(dialog).toContainText("Simpan dulu, lalu buka lagi untuk mengirim email panduan masuk portal ke supplier.");
  await dialog.getByLabel("Email").fill(emailSupplier);
  await dialog.getByRole("button", { name: "✉ Kirim email portal" }).click();
  await expect(dialog.getByRole("status")).toHaveText(`Email undangan & panduan masuk portal dikirim ke ${emailSupplier}.`);

  const surat = lastMail(backend, emailSupplier)!;
  expect(surat.type).toBe("invite");
  await page.evaluate(() => localStorage.clear());
  await page.goto(surat.link);
  await expect(page.getByRole("heading", { name: "Aktifkan akun portal supplier" })).toBeVisible();
  await expect(page).toHaveURL(`${backend.url}/supplier/`);
  await page.getByLabel("Kata sandi baru").fill(SANDI);
  await page.getByRole("button", { name: "Simpan" }).click();
  await expect(page.getByText("Akun portal aktif. Selanjutnya masuk dengan email & kata sandi ini.")).toBeVisible();
  await expect(page.getByRole("heading", { name: "Halo, Pak Darto" })).toBeVisible();
  await expect(page.locator(".portal-kiriman")).toHaveCount(1);
});

test("an expired link shows its text on the sign-in card, and a stranger's account is not linked", async ({ page, backend }) => {
  await page.goto(`${backend.url}/supplier/#error=access_denied&error_code=otp_expired&error_description=Email+link+is+invalid+or+has+expired`);
  await expect(page.getByRole("alert")).toHaveText(
    "Tautan verifikasi sudah kedaluwarsa atau sudah dipakai. Masuk dengan email & kata sandi, atau kirim ulang tautan.");
  await expect(page.getByRole("heading", { name: "Masuk supplier" })).toBeVisible();
  await expect(page).toHaveURL(`${backend.url}/supplier/`);

  const orang = await daftarPengguna(backend, "orang");
  await masukPortal(page, orang.email);
  await expect(page.getByRole("heading", { name: "Akun belum terhubung" })).toBeVisible();
  await expect(page.getByText(`Email ${orang.email} sudah masuk, tetapi belum ada usaha kayu yang memberi akses portal ke email ini.`)).toBeVisible();
});

test("an error on a signed-in portal page is scrubbed and sent as a report of the portal", async ({ page, backend }) => {
  const orang = await daftarPengguna(backend, "lapor");
  await page.goto(`${backend.url}/supplier/`);
  await masukPortal(page, orang.email);
  await expect(page.getByRole("heading", { name: "Akun belum terhubung" })).toBeVisible();
  await page.evaluate(() => {
    setTimeout(() => {
      throw new Error("Uji laporan portal 0812-3456-7890");
    });
  });
  // Sent 5 s after the latest record.
  await expect
    .poll(() => sql(backend, `select pesan || '|' || layar || '|' || coalesce(perusahaan_id::text, '-') from galat_aplikasi where user_id = '${orang.uid}'`), { timeout: 15_000 })
    .toBe("Uji laporan portal [angka]|supplier|-");
});
