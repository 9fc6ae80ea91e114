import { describe, expect, it } from "vitest";
import { DASAR_Y, susunGrafik } from "./geometriGrafik";
import { maksSumbu, uangSingkat } from "./skala";

describe("chart scale", () => {
  it.each([
    [0, 1],
    [-5, 1],
    [1, 1],
    [1.5, 2],
    [2.2, 2.5],
    [3, 5],
    [7, 10],
    [999, 1000],
    [1_000_000, 1_000_000],
    [1_000_001, 2_000_000],
    [37_000_000, 50_000_000],
    [0.3, 0.5],
  ])("largest %d gives an axis of %d", (terbesar, maks) => {
    expect(maksSumbu(terbesar)).toBeCloseTo(maks, 9);
  });

  it("labels 37 jt on an axis 0, 25 jt and 50 jt", () => {
    const g = susunGrafik(600, [[37_000_000]]);
    expect(g.garis.filter((x) => x.berlabel).map((x) => uangSingkat(x.nilai))).toEqual(["0", "25 jt", "50 jt"]);
  });

  it.each([
    [1_500_000_000, "1,5 M"],
    [2_000_000, "2 jt"],
    [12_345, "12,3 rb"],
    [999.999, "1.000"],
    [12.345, "12,35"],
    [-2_500_000, "−2,5 jt"],
  ])("%d in short money is %s", (n, teks) => {
    expect(uangSingkat(n)).toBe(teks);
  });
});

describe("chart geometry", () => {
  it("is 640 wide before measuring and never narrower than 280", () => {
    expect(susunGrafik(undefined, []).lebar).toBe(640);
    expect(susunGrafik(200, []).lebar).toBe(280);
    expect(susunGrafik(1000, []).lebar).toBe(968);
  });

  it("sizes bars within their month and keeps small values visible", () => {
    const g = susunGrafik(1000, [
      [100, 1],
      [0, 50],
    ]);
    const [a, b] = g.kelompok;
    // Six months would give narrower groups; two groups over 916 units give bars of the 26 maximum.
    expect(a!.batang[0]!.lebar).toBe(26);
    expect(a!.batang[1]!.x - (a!.batang[0]!.x + 26)).toBe(3);
    expect(a!.batang[0]).toMatchObject({ y: DASAR_Y - 182, tinggi: 182 });
    expect(a!.batang[1]!.tinggi).toBe(2);
    expect(b!.batang[0]!.tinggi).toBe(0);
    const g6 = susunGrafik(400, Array.from({ length: 6 }, () => [1, 2]));
    expect(g6.kelompok[0]!.batang[0]!.lebar).toBeCloseTo((0.7 * (368 - 52)) / 6 / 2, 9);
  });
});
