import { describe, expect, it } from "vitest";
import { GalatFoto } from "./galatFoto";
import { batasSisi, kompresGambar, ukuranPada, type Pelukis } from "./kompres";

/** An encoder whose output size follows a table of (side, quality) → bytes; it records what it was asked. */
function pelukis(ukuran: (sisi: number, mutu: number) => number) {
  const dipanggil: string[] = [];
  const p: Pelukis<{ w: number; h: number }> = {
    gambar: (w, h) => ({ w, h }),
    enkode: async (k, mutu) => {
      dipanggil.push(`${Math.max(k.w, k.h)}@${mutu}`);
      return new Blob([new Uint8Array(ukuran(Math.max(k.w, k.h), mutu))]);
    },
  };
  return { p, dipanggil };
}

describe("compression", () => {
  it("scales to each limit, never up, keeping at least one pixel", () => {
    expect(ukuranPada(4000, 3000, 1600)).toEqual({ width: 1600, height: 1200 });
    expect(ukuranPada(800, 600, 1600)).toEqual({ width: 800, height: 600 });
    expect(ukuranPada(10000, 2, 1024)).toEqual({ width: 1024, height: 1 });
    expect(batasSisi()).toEqual([1600, 1280, 1024]);
    expect(batasSisi(1400)).toEqual([1400, 1280, 1024]);
    expect(batasSisi(800)).toEqual([800]);
  });

  it("a photo already under the target is still encoded once at 1600 and 0.85", async () => {
    const { p, dipanggil } = pelukis(() => 100_000);
    const hasil = await kompresGambar(800, 600, {}, p);
    expect(dipanggil).toEqual(["800@0.85"]);
    expect(hasil.blob.size).toBe(100_000);
  });

  it("steps quality, then side, and returns the first result within the target", async () => {
    const { p, dipanggil } = pelukis((s, m) => (s === 1280 && m === 0.78 ? 500_000 : 900_000));
    const hasil = await kompresGambar(4000, 3000, {}, p);
    expect(dipanggil).toEqual(["1600@0.85", "1600@0.78", "1600@0.7", "1600@0.62", "1280@0.85", "1280@0.78"]);
    expect([hasil.width, hasil.height, hasil.blob.size]).toEqual([1280, 960, 500_000]);
  });

  it("a limit that cannot make the picture smaller than the best result is skipped", async () => {
    const { p, dipanggil } = pelukis(() => 600_000);
    await kompresGambar(1100, 900, {}, p).catch(() => undefined);
    // 1600 and 1280 both give the full 1100×900; only 1024 is a new size.
    expect(dipanggil.filter((d) => d.endsWith("@0.85"))).toEqual(["1100@0.85", "1024@0.85"]);
  });

  it("a 12 MP photo above the target everywhere is stored at its smallest result; above 1.9 MB it is refused", async () => {
    const bita = (s: number, m: number) => 400 * s + Math.round(m * 1_000_000) - (s === 1280 && m === 0.62 ? 300_000 : 0);
    const hasil = await kompresGambar(4000, 3000, {}, pelukis(bita).p);
    expect([hasil.width, hasil.blob.size]).toEqual([1280, bita(1280, 0.62)]);

    const galat = await kompresGambar(4000, 3000, {}, pelukis(() => 1_900_001).p).catch((g: unknown) => g);
    expect(galat).toBeInstanceOf(GalatFoto);
    expect((galat as Error).message).toBe("Foto terlalu besar meski sudah dikompres.");
  });
});
