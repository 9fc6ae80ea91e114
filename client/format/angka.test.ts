import { describe, expect, it } from "vitest";
import { formatJumlah, formatMaks, formatTetap } from "./angka";
import { formatRupiah } from "./uang";
import { bacaDesimal, formatVolume, formatVolumeBatang, labelPilihanDesimal } from "./volume";
import { formatDiameter, formatDimensi, formatPanjangGaris } from "./ukuran";

describe("number text", () => {
  it.each([
    [1234567.891, 2, "1.234.567,89"],
    [0.0918916, 4, "0,0919"],
    [999.99995, 4, "1.000,0000"],
    [-1234.5, 1, "-1.234,5"],
    [-0.00004, 4, "0,0000"],
    [12, 0, "12"],
  ])("formatTetap(%s, %s) = %s", (n, d, teks) => {
    expect(formatTetap(n, d)).toBe(teks);
  });

  it.each([
    [30, 1, "30"],
    [30.5, 1, "30,5"],
    [30.25, 1, "30,3"],
    [5.499, 2, "5,5"],
    [-0.001, 2, "0"],
  ])("formatMaks(%s, %s) = %s", (n, d, teks) => {
    expect(formatMaks(n, d)).toBe(teks);
  });

  it.each([NaN, Infinity, -Infinity])("%s shows nothing anywhere", (n) => {
    expect([formatTetap(n, 2), formatMaks(n, 1), formatRupiah(n), formatVolume(n, 4), formatDiameter(n)]).toEqual(
      ["", "", "", "", ""],
    );
    expect(formatPanjangGaris(n)).toBe("");
  });

  it("groups counts", () => {
    expect(formatJumlah(1204)).toBe("1.204");
  });
});

describe("formatRupiah", () => {
  it.each([
    [1234.5, "Rp 1.235"],
    [1250000, "Rp 1.250.000"],
    [0.4, "Rp 0"],
    [-0.5, "Rp 0"],
    [-0.4, "Rp 0"],
    [-1234.5, "Rp -1.234"],
    [-1234.6, "Rp -1.235"],
    [999999.5, "Rp 1.000.000"],
  ])("%s → %s", (n, teks) => {
    expect(formatRupiah(n)).toBe(teks);
  });
});

describe("volume", () => {
  const v = (Math.PI / 4) * 30 * 30 * 130 / 1e6;
  it.each([
    [4, "0,0919", "0,0919"],
    [3, "0,092", "0,092"],
    [2, "0,09", "0,092"],
    [1, "0,1", "0,092"],
  ] as const)("D30 P130 with desimal %s", (d, volume, batang) => {
    expect(formatVolume(v, d)).toBe(volume);
    expect(formatVolumeBatang(v, d)).toBe(batang);
  });

  it.each([
    [2, 2],
    [4, 4],
    [0, 4],
    [5, 4],
    ["2", 4],
    [undefined, 4],
  ])("setting %s reads as %s", (stored, d) => {
    expect(bacaDesimal(stored)).toBe(d);
  });

  it("labels the choices", () => {
    expect(labelPilihanDesimal(3)).toBe("3 angka");
  });
});

describe("sizes", () => {
  it.each([
    [1.3, "130 cm"],
    [2.6, "260 cm"],
    [0, "0 cm"],
  ])("line length %s m → %s", (m, teks) => {
    expect(formatPanjangGaris(m)).toBe(teks);
  });

  it("sawn dimensions keep two digits at most", () => {
    expect(formatDimensi(2.54)).toBe("2,54");
    expect(formatDimensi(10)).toBe("10");
  });
});
