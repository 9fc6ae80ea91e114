import { describe, expect, it } from "vitest";
import { pesanPenyimpanan } from "./galatFoto";
import { teksUkuran } from "./teksUkuran";

describe("size texts", () => {
  it.each([
    [0, "0 MB"],
    [-5, "0 MB"],
    [100, "1 KB"],
    [512_000, "500 KB"],
    [1_048_575, "1024 KB"],
    [1_048_576, "1 MB"],
    [3.6 * 1_048_576, "4 MB"],
    [1.54 * 1_073_741_824, "1,5 GB"],
    [2 * 1_073_741_824, "2 GB"],
    [12.6 * 1_073_741_824, "13 GB"],
    [1500 * 1_073_741_824, "1.500 GB"],
  ])("%d bytes → %s", (bita, teks) => expect(teksUkuran(bita)).toBe(teks));
});

describe("storage errors", () => {
  it.each([
    [new Error("Bucket not found"), "Penyimpanan foto belum aktif di server Rimbawan. Coba lagi nanti atau hubungi dukungan Rimbawan."],
    [new Error("Payload too large"), "Foto terlalu besar untuk disimpan."],
    [{ message: "The object exceeded the maximum allowed size" }, "Foto terlalu besar untuk disimpan."],
    ["status 413", "Foto terlalu besar untuk disimpan."],
    [new TypeError("Failed to fetch"), "Koneksi terputus saat mengunggah. Coba lagi."],
    [new Error("NetworkError when attempting to fetch resource."), "Koneksi terputus saat mengunggah. Coba lagi."],
    [new Error("new row violates row-level security policy"), "new row violates row-level security policy"],
  ])("%o", (galat, pesan) => expect(pesanPenyimpanan(galat)).toBe(pesan));
});
