import { describe, expect, it } from "vitest";
import { parseAngka, parseHarga, parseJumlah, parseUkuran } from "./masukan";

describe("parseUkuran", () => {
  it.each([
    ["12,5", 12.5],
    [" 30 ", 30],
    ["30.5", 30.5],
    ["0", 0],
    ["-4", -4],
    ["", null],
    ["   ", null],
    ["1,2,5", null],
    ["abc", null],
    ["0x1A", null],
    ["1e3", null],
    ["Infinity", null],
    ["12 5", null],
  ])("%j → %s", (teks, n) => {
    expect(parseUkuran(teks)).toBe(n);
  });
});

describe("parseJumlah", () => {
  it.each([
    ["150.000", 150000],
    ["150.000,5", 150000.5],
    ["Rp 1.250.000", 1250000],
    ["12,5", 12.5],
    ["0.125", 125],
    ["-2.500", -2500],
    ["Rp 150.000,-", 150000],
    ["150.000.-", 150000],
    ["", 0],
    ["abc", 0],
    ["1-2", 0],
    ["1,2,5", 0],
    ["1e3", 13],
  ])("%j → %s", (teks, n) => {
    expect(parseJumlah(teks)).toBe(n);
  });
});

describe("parseHarga", () => {
  it.each([
    ["150.000,9", 150000],
    ["1.250.000", 1250000],
    ["-5", 0],
    ["", 0],
    ["tanpa", 0],
  ])("%j → %s", (teks, n) => {
    expect(parseHarga(teks)).toBe(n);
  });
});

describe("parseAngka", () => {
  it.each([
    ["1.234.567", 1234567],
    ["1.234.567,5", 1234567.5],
    ["150.000,5", 150000.5],
    ["12,5", 12.5],
    ["1.5", 1.5],
    ["0.125", 0.125],
    ["012.500", 12.5],
    ["1.000", 1000],
    ["-1.000", -1000],
    ["1.2345", 1.2345],
    [" 2 500 ", 2500],
    ["1,2,5", null],
    ["1.2.3", null],
    ["", null],
    ["-", null],
    ["0x1A", null],
    ["1e3", null],
    ["12a", null],
  ])("%j → %s", (teks, n) => {
    expect(parseAngka(teks)).toBe(n);
  });
});
