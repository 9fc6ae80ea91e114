import { describe, expect, it } from "vitest";
import { kataGalatPortal } from "./galatPortal";
import { bacaTautan, GALAT_TAUTAN_KEDALUWARSA } from "./tautanPortal";

describe("the portal's wording of failures", () => {
  it.each([
    [{ message: "Email not confirmed" }, "Email belum diverifikasi. Buka email Anda dan klik tautan verifikasi, atau kirim ulang tautannya."],
    [{ message: "Invalid login credentials" }, "Email atau kata sandi salah."],
    [new Error("User already registered"), 'Email ini sudah punya akun. Silakan masuk, atau pakai "Lupa kata sandi".'],
    [{ message: "Password should be at least 8 characters" }, "Kata sandi terlalu lemah: minimal 8 karakter, campur huruf dan angka."],
    [{ message: "For security purposes, you can only request this after 40 seconds." }, "Terlalu sering mencoba. Tunggu sebentar lalu coba lagi."],
    [{ message: "Token has expired or is invalid" }, "Tautan atau kode sudah kedaluwarsa / tidak berlaku. Kirim ulang tautan verifikasi."],
    [{ message: "invalid OTP" }, "Tautan atau kode sudah kedaluwarsa / tidak berlaku. Kirim ulang tautan verifikasi."],
    [{ code: "PGRST202", message: "Could not find the function public.klaim_akun_supplier" },
      "Portal supplier belum siap di server. Pihak usaha kayu perlu menjalankan pembaruan server (portal-supplier-1.0.95.sql)."],
    [new TypeError("Failed to fetch"), "Tidak ada koneksi internet. Periksa jaringan lalu coba lagi."],
    [{ message: "Sesuatu yang lain" }, "Sesuatu yang lain"],
    [{}, "Terjadi kesalahan. Coba lagi."],
  ])("%o", (galat, pesan) => {
    expect(kataGalatPortal(galat)).toBe(pesan);
  });
});

describe("the e-mail link the portal opens with", () => {
  const di = (rest: string) => `https://app.test/supplier/${rest}`;
  it.each([
    [di("#error=access_denied&error_description=Email+link+is+invalid+or+has+expired"), { jenis: "galat", galat: GALAT_TAUTAN_KEDALUWARSA }],
    [di("?error_description=Akun+dibekukan"), { jenis: "galat", galat: "Akun dibekukan" }],
    [di("#access_token=a&refresh_token=r&type=recovery"), { jenis: "token", accessToken: "a", refreshToken: "r", tipe: "recovery" }],
    [di("#access_token=a&refresh_token=r"), { jenis: "token", accessToken: "a", refreshToken: "r", tipe: "signup" }],
    [di("?code=abc"), { jenis: "kode", kode: "abc", tipe: "signup" }],
    [di(""), undefined],
    [di("#access_token=a"), undefined],
  ])("%s", (alamat, hasil) => {
    expect(bacaTautan(alamat)).toEqual(hasil);
  });
});
