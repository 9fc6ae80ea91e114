import { describe, expect, it } from "vitest";
import { kataGalatTautan, tautanDariHalaman, uraiTautan } from "./tautan";

describe("e-mail links", () => {
  it.each<[string, string, ReturnType<typeof uraiTautan>]>([
    ["not our scheme", "https://x/#access_token=a&refresh_token=b", undefined],
    [
      "recovery tokens",
      "rimbawan://sandi-baru#access_token=a&refresh_token=b&type=recovery",
      { jenis: "sandi-baru", accessToken: "a", refreshToken: "b" },
    ],
    ["type recovery wins over the path", "RIMBAWAN://Verifikasi/#type=recovery&code=1", { jenis: "sandi-baru", kode: "1" }],
    ["a lone access token is no token", "rimbawan://verifikasi#access_token=a", { jenis: "verifikasi", galat: "Tautan tidak lengkap" }],
    ["an unknown path with nothing is no link", "rimbawan://lain?x=1", undefined],
    [
      "query then fragment, the later pair wins, + is a blank, bad escapes stay raw",
      "rimbawan://verifikasi?error=a#error=Email+link%20is%20invalid&x=%E0%A4%A",
      { jenis: "verifikasi", galat: "Email link is invalid" },
    ],
    ["error_description before error", "rimbawan://verifikasi#error=x&error_description=denied", { jenis: "verifikasi", galat: "denied" }],
    ["a value holding =", "rimbawan://verifikasi#code=a=b", { jenis: "verifikasi", kode: "a=b" }],
  ])("%s", (_n, alamat, hasil) => expect(uraiTautan(alamat)).toEqual(hasil));

  it.each([
    ["Email link is invalid or has expired", "Tautan sudah kedaluwarsa atau sudah dipakai. Masuk dengan email & kata sandi, atau minta kode baru."],
    ["User Not Found", "Tautan sudah kedaluwarsa atau sudah dipakai. Masuk dengan email & kata sandi, atau minta kode baru."],
    ["access_denied", "Verifikasi dibatalkan."],
    ["Tautan tidak lengkap", "Tautan tidak lengkap"],
  ])("wording of %s", (galat, teks) => expect(kataGalatTautan(galat)).toBe(teks));

  it("the page address: verification types, recovery otherwise, the portal left alone", () => {
    expect(tautanDariHalaman("/", "#access_token=a&refresh_token=b&type=signup")).toBe(
      "rimbawan://verifikasi#access_token=a&refresh_token=b&type=signup",
    );
    expect(tautanDariHalaman("/", "#access_token=a&refresh_token=b&type=recovery")).toMatch(/^rimbawan:\/\/sandi-baru#/);
    expect(uraiTautan(tautanDariHalaman("/", "#error_code=otp_expired")!)).toEqual({ jenis: "sandi-baru", galat: "Tautan tidak lengkap" });
    expect(tautanDariHalaman("/supplier/", "#access_token=a&refresh_token=b")).toBeUndefined();
    expect(tautanDariHalaman("/", "#/kas")).toBeUndefined();
  });
});
