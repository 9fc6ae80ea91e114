import { describe, expect, test } from "vitest";
import { terbilang } from "./terbilang";

describe("terbilang", () => {
  test.each([
    [0, "Nol rupiah"],
    [1, "Satu rupiah"],
    [10, "Sepuluh rupiah"],
    [11, "Sebelas rupiah"],
    [12, "Dua belas rupiah"],
    [19, "Sembilan belas rupiah"],
    [20, "Dua puluh rupiah"],
    [21, "Dua puluh satu rupiah"],
    [100, "Seratus rupiah"],
    [111, "Seratus sebelas rupiah"],
    [250, "Dua ratus lima puluh rupiah"],
    [1_000, "Seribu rupiah"],
    [1_100, "Seribu seratus rupiah"],
    [1_999, "Seribu sembilan ratus sembilan puluh sembilan rupiah"],
    [2_000, "Dua ribu rupiah"],
    [11_000, "Sebelas ribu rupiah"],
    [100_000, "Seratus ribu rupiah"],
    [700_000, "Tujuh ratus ribu rupiah"],
    [1_000_000, "Satu juta rupiah"],
    [1_001_000, "Satu juta seribu rupiah"],
    [2_500_000, "Dua juta lima ratus ribu rupiah"],
    [1_000_000_000, "Satu miliar rupiah"],
    [12_345_678_901, "Dua belas miliar tiga ratus empat puluh lima juta enam ratus tujuh puluh delapan ribu sembilan ratus satu rupiah"],
    [1_000_000_000_000, "Satu triliun rupiah"],
    [999_000_000_000_001, "Sembilan ratus sembilan puluh sembilan triliun satu rupiah"],
    [1_000_000_000_000_000, "Seribu triliun rupiah"],
  ])("%d → %s", (n, teks) => {
    expect(terbilang(n)).toBe(teks);
  });

  test("amounts are whole rupiah and carry no doubled or trailing blanks", () => {
    expect(terbilang(1_099.6)).toBe("Seribu seratus rupiah");
    for (const n of [10, 101, 1_010, 20_000_020, 3_000_000_000_003]) expect(terbilang(n)).not.toMatch(/\s{2}|\s rupiah$|^\s/);
  });
});
