// Accounts and companies in Chromium against the real backend, which here asks for e-mail
// confirmation; links and codes come from its outbox.
import { expect, test as base, type Page } from "@playwright/test";
import type { SupabaseClient } from "@supabase/supabase-js";
import type { Backend } from "../../backend/test/support/backend.ts";
import {
  akunSiap,
  backendDenganKonfirmasi,
  buatUsahaLewatLayar,
  emailBaru,
  jumlahSurat,
  klien,
  masukLewatLayar,
  suratTerakhir,
} from "./akun/dukungan.ts";
import { pasangHostDesktop, putuskanBackend } from "./akun/hostDesktop.ts";
import { pengemudiPlaywright } from "./hari/pengemudiPlaywright.ts";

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

async function aplikasiTampil(page: Page, timeout?: number) {
  await expect(page.getByRole("button", { name: /^Status koneksi: / })).toBeVisible({ timeout });
  await expect(page.getByRole("heading", { name: /Masuk ke Rimbawan|Siapkan usaha Anda/ })).toHaveCount(0);
}

test("sign-up is confirmed through the mailed link, and the new account creates its company", async ({ page, backend }) => {
  const email = emailBaru("daftar");
  await page.goto(`${backend.url}/?daftar`);
  await expect(page.getByRole("heading", { name: "Daftar akun baru" })).toBeVisible();
  expect(new URL(page.url()).search).toBe("");

  await page.getByLabel("Nama usaha").fill("  UD Kayu Makmur ");
  await page.getByLabel("Email").fill(`  ${email.toUpperCase()} `);
  await page.getByLabel("Kata sandi baru").fill(SANDI);
  await page.getByLabel("Ulangi kata sandi").fill(SANDI + "x");
  await page.getByRole("button", { name: "Daftar", exact: true }).click();
  await expect(page.getByText("Kedua kata sandi tidak sama.")).toBeVisible();
  expect(jumlahSurat(backend)).toBe(0);

  await page.getByLabel("Ulangi kata sandi").fill(SANDI);
  await page.getByRole("button", { name: "Daftar", exact: true }).click();
  await expect(page.getByRole("heading", { name: "Verifikasi email" })).toBeVisible();
  await expect(page.getByText(`Kode verifikasi dikirim ke ${email}. Cek juga folder Spam.`)).toBeVisible();

  const surat = await suratTerakhir(backend, email, "signup");
  await page.goto(surat.link);
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
  expect(new URL(page.url()).hash).toBe("#/");
  await expect(page.getByText(`Akun ${email} belum tergabung di usaha mana pun.`)).toBeVisible();
  await expect(page.getByLabel("Nama usaha")).toHaveValue("UD Kayu Makmur");

  await buatUsahaLewatLayar(pengemudiPlaywright(page, backend.url), "UD Kayu Makmur");
  await aplikasiTampil(page);

  // The same link a second time is spent: the sign-in screen says so.
  await page.evaluate(() => localStorage.removeItem("rimbawan-web-auth"));
  await page.goto(surat.link);
  await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  await expect(page.getByText("Tautan sudah kedaluwarsa atau sudah dipakai.", { exact: false })).toBeVisible();
});

test("the mailed codes work too: sign-up with a resent code, and a reset by code", async ({ page, backend }) => {
  const email = emailBaru("kode");
  await page.goto(`${backend.url}/`);
  await page.getByRole("button", { name: /Belum punya akun\?/ }).click();
  await page.getByLabel("Nama usaha").fill("UD Kode");
  await page.getByLabel("Email").fill(email);
  await page.getByLabel("Kata sandi baru").fill(SANDI);
  await page.getByLabel("Ulangi kata sandi").fill(SANDI);
  await page.getByRole("button", { name: "Daftar", exact: true }).click();
  await expect(page.getByLabel("Email")).toHaveAttribute("readonly", "");
  const lama = await suratTerakhir(backend, email, "signup");

  const sebelum = jumlahSurat(backend);
  await page.getByRole("button", { name: "Kirim ulang kode" }).click();
  await expect(page.getByText("Kode baru sudah dikirim. Kode lama tidak berlaku lagi.")).toBeVisible();
  const baru = await suratTerakhir(backend, email, "signup", sebelum);
  await page.getByLabel("Kode verifikasi").fill(lama.code === baru.code ? "000000" : lama.code);
  await page.getByRole("button", { name: "Verifikasi", exact: true }).click();
  await expect(page.locator(".akun-kartu").getByRole("alert")).toContainText("Kode salah atau sudah kedaluwarsa");
  await page.getByLabel("Kode verifikasi").fill(` ${baru.code} `);
  await page.getByRole("button", { name: "Verifikasi", exact: true }).click();
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();

  await page.getByRole("button", { name: "Keluar" }).click();
  await page.getByRole("button", { name: "Lupa kata sandi?" }).click();
  await page.getByLabel("Email").fill(email);
  await page.getByRole("button", { name: "Kirim kode" }).click();
  const reset = await suratTerakhir(backend, email, "recovery");
  await page.getByLabel("Kode dari email").fill(reset.code);
  await page.getByLabel("Kata sandi baru").fill("lewat-kode-77");
  await page.getByRole("button", { name: "Simpan kata sandi" }).click();
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
  await expect(page.getByRole("status").filter({ hasText: "Kata sandi diperbarui. Anda sudah masuk." })).toBeVisible();
  // The code signs in before the new password is saved; wait for the save before signing out.
  await expect
    .poll(async () => (await klien(backend).auth.signInWithPassword({ email, password: "lewat-kode-77" })).error)
    .toBeNull();
  await page.getByRole("button", { name: "Keluar" }).click();
  await masukLewatLayar(page, email, "lewat-kode-77");
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
});

test("signing up an address that already has an account is refused", async ({ page, backend }) => {
  const email = emailBaru("ada");
  await akunSiap(backend, email, SANDI);
  await page.goto(`${backend.url}/?daftar`);
  await page.getByLabel("Nama usaha").fill("UD Dua");
  await page.getByLabel("Email").fill(email);
  await page.getByLabel("Kata sandi baru").fill(SANDI);
  await page.getByLabel("Ulangi kata sandi").fill(SANDI);
  await page.getByRole("button", { name: "Daftar", exact: true }).click();
  await expect(page.getByRole("alert").filter({ hasText: "Email ini sudah terdaftar. Silakan masuk." }).first()).toBeVisible();
});

test("a wrong password is told in Indonesian; a reset through the mailed link sets a new one", async ({ page, backend }) => {
  const email = emailBaru("lupa");
  await akunSiap(backend, email, SANDI);
  await page.goto(`${backend.url}/`);
  await masukLewatLayar(page, email, "salah-sekali");
  await expect(page.locator(".akun-kartu").getByText("Email atau kata sandi salah.")).toBeVisible();

  await page.getByRole("button", { name: "Lupa kata sandi?" }).click();
  await page.getByLabel("Email").fill(email);
  await page.getByRole("button", { name: "Kirim kode" }).click();
  await expect(page.getByText("Kode reset dikirim ke email Anda. Masukkan kode dan kata sandi baru.")).toBeVisible();

  const surat = await suratTerakhir(backend, email, "recovery");
  await page.goto(surat.link);
  await expect(page.getByRole("heading", { name: "Buat kata sandi baru" })).toBeVisible();
  await expect(page.getByText(`Untuk akun ${email}.`, { exact: false })).toBeVisible();
  await page.getByLabel("Kata sandi baru", { exact: true }).fill("sandi-baru-99");
  await page.getByLabel("Ulangi kata sandi baru").fill("sandi-baru-99");
  await page.getByRole("button", { name: "Simpan kata sandi" }).click();
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();

  await page.getByRole("button", { name: "Keluar" }).click();
  await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  await masukLewatLayar(page, email, SANDI);
  await expect(page.locator(".akun-kartu").getByText("Email atau kata sandi salah.")).toBeVisible();
  await masukLewatLayar(page, email, "sandi-baru-99");
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
});

test("a second user joins with the owner's code; restricted keys hide pages and the backend refuses them too", async ({ page, backend }) => {
  const pemilik = await akunSiap(backend, emailBaru("pemilik"), SANDI);
  const pid = (await pemilik.rpc("buat_perusahaan", { p_nama: "UD Bersama", p_nama_saya: "Bu Sari" })).data as string;
  const { data: kode, error } = await pemilik.rpc("buat_undangan", { p_perusahaan: pid });
  expect(error).toBeNull();

  const emailStaf = emailBaru("staf");
  const staf = await akunSiap(backend, emailStaf, SANDI);
  await page.goto(`${backend.url}/`);
  await masukLewatLayar(page, emailStaf, SANDI);
  await page.getByRole("button", { name: "Gabung dengan kode" }).click();
  await page.getByLabel("Kode undangan").fill(String(kode).toLowerCase());
  await expect(page.getByLabel("Kode undangan")).toHaveValue(String(kode));
  await page.getByLabel("Nama Anda").fill("Pak Budi");
  await page.getByRole("button", { name: "Gabung", exact: true }).click();
  await aplikasiTampil(page);

  const menu = page.getByRole("navigation", { name: "Menu utama" });
  await expect(menu.getByRole("link", { name: "Kas", exact: true })).toBeVisible();

  const { data: uid } = await staf.auth.getUser();
  const batasi = await pemilik.from("anggota").update({ akses: ["riwayat"] }).eq("perusahaan_id", pid).eq("user_id", uid.user!.id);
  expect(batasi.error).toBeNull();
  // A fresh start reads the membership again.
  await page.goto(`${backend.url}/#/kas`);
  await page.reload();
  await expect(menu.getByRole("link", { name: "Riwayat", exact: true })).toHaveAttribute("aria-current", "page");
  await expect(menu.getByRole("link", { name: "Kas", exact: true })).toHaveCount(0);
  await expect(menu.getByRole("link", { name: "Laporan", exact: true })).toHaveCount(0);
  await expect(menu.getByRole("link", { name: "Riwayat aktivitas" })).toHaveCount(0);
  const kas = await staf
    .from("kas")
    .insert({ perusahaan_id: pid, id: "kas-1", tanggal: new Date().toISOString(), data: {}, diubah: new Date().toISOString() });
  expect(kas.error?.code).toBe("42501");
  // Staff cannot lift their own restriction.
  const naik = await staf.from("anggota").update({ akses: null }).eq("user_id", uid.user!.id).select();
  expect(naik.data ?? []).toEqual([]);
});

test("account settings: password rules and change, signing out other devices, then this one", async ({ page, backend }) => {
  const email = emailBaru("setelan");
  const db = await akunSiap(backend, email, SANDI);
  await db.rpc("buat_perusahaan", { p_nama: "UD Setelan", p_nama_saya: "Rina" });
  const hpLain = klien(backend);
  expect((await hpLain.auth.signInWithPassword({ email, password: SANDI })).error).toBeNull();

  await page.goto(`${backend.url}/#/pengaturan`);
  await masukLewatLayar(page, email, SANDI);
  await aplikasiTampil(page);
  const baru = page.getByLabel("Kata sandi baru", { exact: true });
  const ulang = page.getByLabel("Ulangi kata sandi baru");
  const ubah = page.getByRole("button", { name: "Ubah kata sandi" });
  await baru.fill("pendek");
  await ulang.fill("pendek");
  await ubah.click();
  await expect(page.getByText("Kata sandi minimal 8 karakter.").first()).toBeVisible();
  await baru.fill("sandi-setelan-1");
  await ulang.fill("sandi-setelan-2");
  await ubah.click();
  await expect(page.getByText("Konfirmasi kata sandi tidak sama.").first()).toBeVisible();
  await ulang.fill("sandi-setelan-1");
  await ubah.click();
  await expect(page.getByText("Kata sandi diperbarui.").first()).toBeVisible();
  await expect(baru).toHaveValue("");
  await expect(ulang).toHaveValue("");

  page.once("dialog", (d) => {
    expect(d.message()).toBe("Keluarkan akun ini dari semua perangkat & browser lain? Mereka harus masuk ulang.");
    void d.accept();
  });
  await page.getByRole("button", { name: "Keluar dari semua perangkat lain" }).click();
  await expect(page.getByText("Semua perangkat lain sudah dikeluarkan.").first()).toBeVisible();
  expect((await hpLain.auth.refreshSession()).error).not.toBeNull();
  await page.reload();
  await aplikasiTampil(page);

  const perangkatKetiga = klien(backend);
  expect((await perangkatKetiga.auth.signInWithPassword({ email, password: "sandi-setelan-1" })).error).toBeNull();
  await page.getByRole("button", { name: "Keluar dari browser ini" }).click();
  await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  expect((await perangkatKetiga.auth.refreshSession()).error).toBeNull();
});

test("the header's sign-out that cannot reach the backend still signs out here, and says so", async ({ page, backend }) => {
  const email = emailBaru("keluar");
  const db = await akunSiap(backend, email, SANDI);
  await db.rpc("buat_perusahaan", { p_nama: "UD Keluar", p_nama_saya: "Rina" });
  await page.goto(`${backend.url}/`);
  await masukLewatLayar(page, email, SANDI);
  await aplikasiTampil(page);
  const tertolak: string[] = [];
  page.on("pageerror", (g) => tertolak.push(g.message));

  await page.route((u) => u.pathname === "/auth/v1/logout", (route) => route.abort("internetdisconnected"));
  await page.getByRole("banner").getByRole("button", { name: "Keluar", exact: true }).click();
  await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  // The session on the backend was not ended, so the failure is told rather than dropped.
  await expect(page.getByRole("alert").filter({ hasText: "Tidak ada koneksi internet." })).toBeVisible();
  expect(tertolak).toEqual([]);
});

test("two accounts on one browser keep their own device settings", async ({ page, backend }) => {
  const [a, b] = [emailBaru("a"), emailBaru("b")];
  for (const e of [a, b]) await (await akunSiap(backend, e, SANDI)).rpc("buat_perusahaan", { p_nama: "UD Berbagi", p_nama_saya: "" });
  const tally = () => page.evaluate(() => localStorage.getItem("rimbawan-web-tally"));
  const masukSebagai = async (email: string) => {
    await masukLewatLayar(page, email, SANDI);
    await aplikasiTampil(page);
  };
  const keluar = async () => {
    await page.getByRole("button", { name: "Keluar", exact: true }).first().click();
    await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  };

  await page.goto(`${backend.url}/`);
  await masukSebagai(a);
  await page.evaluate(() => localStorage.setItem("rimbawan-web-tally", "punya-a"));
  await keluar();
  expect(await tally()).toBeNull();
  await masukSebagai(b);
  expect(await tally()).toBeNull();
  await page.evaluate(() => localStorage.setItem("rimbawan-web-tally", "punya-b"));
  await keluar();
  await masukSebagai(a);
  expect(await tally()).toBe("punya-a");
});

// Species and a saved purchase of one company, as the phone app would have written them.
async function usahaDenganPembelian(db: SupabaseClient, nama: string) {
  const pid = (await db.rpc("buat_perusahaan", { p_nama: nama, p_nama_saya: "" })).data as string;
  const { data: cabang } = await db.from("cabang").select("id").eq("perusahaan_id", pid);
  const jam = new Date().toISOString();
  const meranti = { id: "meranti", nama: "Meranti", varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }], dMin: 20, dMax: 40, langkah: 1 };
  const rekap = {
    id: `beli-${pid}`,
    tanggal: jam,
    status: "pembelian",
    judul: "Pembelian Budi",
    jenisId: "meranti",
    tally: { "v1|30": 5 },
    items: [{ id: "meranti-v1-30", metode: "huber", mode: "diameter", tengah: 30, panjang: 1.3, jumlah: 5, volumeSatuan: 0.0919, label: "Meranti", varian: "v1" }],
    nilai: 459458,
    nilaiAkhir: 459458,
    transaksi: { pihak: "Budi", noNota: "RB-P-2612-0001", penyesuaian: [] },
  };
  for (const [tabel, baris] of [
    ["jenis_kayu", { perusahaan_id: pid, id: meranti.id, data: meranti, diubah: jam }],
    ["rekap", { perusahaan_id: pid, id: rekap.id, tanggal: jam, cabang_id: cabang![0]!.id, data: rekap, diubah: jam }],
  ] as const) {
    const { error } = await db.from(tabel).insert(baris);
    if (error) throw error;
  }
  return rekap;
}

for (const desktop of [false, true]) {
  test(`${desktop ? "on the desktop" : "in a browser"}, an account never gets the last account's tally or its unfinished tally edit`, async ({ page, backend }) => {
    const [a, b] = [emailBaru("a"), emailBaru("b")];
    const rekap = await usahaDenganPembelian(await akunSiap(backend, a, SANDI), "UD Satu");
    await usahaDenganPembelian(await akunSiap(backend, b, SANDI), "UD Dua");
    if (desktop) await pasangHostDesktop(page);
    const sel = (label: string) => page.getByLabel(label, { exact: true });
    const banner = page.getByRole("region", { name: "Mengubah hitungan" });
    const keluar = async () => {
      await page.getByRole("button", { name: "Keluar", exact: true }).first().click();
      await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
    };
    const kalkulatorSebagai = async (email: string) => {
      await masukLewatLayar(page, email, SANDI);
      await aplikasiTampil(page);
      await page.goto(`${backend.url}/#/kalkulator`);
      await expect(sel("D 30")).toBeVisible();
    };

    await page.goto(`${backend.url}/`);
    await kalkulatorSebagai(a);
    await sel("D 25").fill("3");
    // A leaves in the middle of changing the tally of a saved purchase: the calculator holds that tally and
    // keeps A's own counts aside until the change is finished.
    await page.getByRole("link", { name: "Riwayat", exact: true }).click();
    await page.getByRole("button", { name: rekap.judul, exact: true }).click();
    await page.getByRole("dialog", { name: rekap.judul }).getByRole("button", { name: "Ubah hitungan" }).click();
    await expect(banner).toBeVisible();
    await sel("D 30").fill("7");
    await expect.poll(() => page.evaluate(() => localStorage.getItem("rimbawan-web-tally"))).toContain('"v1|30":7');
    await keluar();

    await kalkulatorSebagai(b);
    await expect(banner).toHaveCount(0);
    for (const d of ["D 25", "D 30"]) await expect(sel(d)).toHaveValue("");
    await keluar();

    await kalkulatorSebagai(a);
    await expect(banner).toBeVisible();
    await expect(sel("D 30")).toHaveValue("7");
    page.once("dialog", (d) => void d.accept());
    await page.getByRole("button", { name: "Batal ubah" }).click();
    await expect(sel("D 25")).toHaveValue("3");
  });
}

test("QR sign-in: the phone scans, picks the number shown, and the browser is signed in", async ({ page, backend }) => {
  const email = emailBaru("qr");
  const hp = await akunSiap(backend, email, SANDI);
  await page.goto(`${backend.url}/`);
  const dibuat = page.waitForResponse((r) => r.url().endsWith("/functions/v1/login-qr") && r.request().postDataJSON()?.aksi === "buat");
  await page.getByRole("button", { name: "Scan dari HP" }).click();
  const { id } = (await (await dibuat).json()) as { id: string };
  await expect(page.getByRole("img", { name: "QR login" })).toBeVisible();
  await expect(page.getByText(/^Berlaku \d+ detik$/)).toBeVisible();

  const pindai = await hp.rpc("login_qr_pindai", { p_id: id });
  expect(pindai.error).toBeNull();
  expect(pindai.data.perangkat).toBe("Chrome · Linux");
  await expect(page.getByText("Pilih angka ini di HP Anda")).toBeVisible();
  const kode = (await page.locator(".akun-qr-kode").textContent())!;
  expect(pindai.data.pilihan).toContain(kode);
  expect((await hp.rpc("login_qr_jawab", { p_id: id, p_kode: kode })).data).toBe("disetujui");
  await expect(page.getByRole("heading", { name: "Siapkan usaha Anda" })).toBeVisible();
  await expect(page.getByText(`Akun ${email} belum tergabung di usaha mana pun.`)).toBeVisible();
});

test("on the desktop the last account opens from its stored session without a connection", async ({ page, backend }) => {
  const email = emailBaru("desktop");
  const db = await akunSiap(backend, email, SANDI);
  await db.rpc("buat_perusahaan", { p_nama: "UD Desktop", p_nama_saya: "Andi" });
  await pasangHostDesktop(page);
  await page.goto(`${backend.url}/`);
  await masukLewatLayar(page, email, SANDI);
  await aplikasiTampil(page);

  // Offline with an access token that has run out: the session can only be refreshed over the network.
  await putuskanBackend(page, backend.url);
  await page.evaluate(() => {
    const sesi = JSON.parse(localStorage.getItem("rimbawan-web-auth")!);
    sesi.expires_at = Math.floor(Date.now() / 1000) - 60;
    localStorage.setItem("rimbawan-web-auth", JSON.stringify(sesi));
  });
  const mulai = Date.now();
  await page.reload();
  // The session read waits for a refresh that cannot succeed; the stored session takes over at 5 s.
  await aplikasiTampil(page, 9_000);
  expect(Date.now() - mulai).toBeLessThan(9_000);
});
