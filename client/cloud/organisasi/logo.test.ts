import { describe, expect, it } from "vitest";
import { perkecilLogo, ukuranLogo, type PenggambarLogo } from "./logo";

function penggambar(panjangPerSisi: (lebar: number) => number, ukuran = { lebar: 1000, tinggi: 500 }) {
  const dicoba: string[] = [];
  const g: PenggambarLogo = {
    buka: async () => ({ ...ukuran, gambar: null }),
    kodekan: (_g, lebar, tinggi) => {
      dicoba.push(`${lebar}x${tinggi}`);
      return "d".repeat(panjangPerSisi(lebar));
    },
  };
  return { g, dicoba };
}

const png = new Blob(["x"], { type: "image/png" });

describe("logo shrinking", () => {
  it("scales the longer side down, never up, and never below one pixel", () => {
    expect(ukuranLogo(1000, 500, 320)).toEqual({ lebar: 320, tinggi: 160 });
    expect(ukuranLogo(100, 50, 320)).toEqual({ lebar: 100, tinggi: 50 });
    expect(ukuranLogo(5000, 1, 160)).toEqual({ lebar: 160, tinggi: 1 });
  });

  it("tries 320, 240 and 160 until the data URL fits, else refuses", async () => {
    const cocok = penggambar((l) => (l > 240 ? 200_000 : 180_000));
    expect(await perkecilLogo(png, cocok.g)).toHaveLength(180_000);
    expect(cocok.dicoba).toEqual(["320x160", "240x120"]);

    const besar = penggambar(() => 180_001);
    await expect(perkecilLogo(png, besar.g)).rejects.toThrow("Logo terlalu rumit untuk diperkecil. Coba gambar lain.");
    expect(besar.dicoba).toEqual(["320x160", "240x120", "160x80"]);
  });

  it("refuses what is no image before decoding, and what does not decode", async () => {
    await expect(perkecilLogo(new Blob(["x"], { type: "text/plain" }), penggambar(() => 1).g)).rejects.toThrow(
      "Pilih file gambar (PNG, JPG, atau WebP).",
    );
    const rusak: PenggambarLogo = { buka: () => Promise.reject(new Error("decode")), kodekan: () => "" };
    await expect(perkecilLogo(png, rusak)).rejects.toThrow("Gambar tidak bisa dibaca.");
  });
});
