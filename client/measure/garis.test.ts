import { describe, expect, it } from "vitest";
import { labelOrderDiameter, representativeDiameter, sizeText, totals, type GarisUkur } from "./garis";

function garis(isi: Partial<GarisUkur>): GarisUkur {
  return { id: "g", metode: "huber", mode: "diameter", panjang: 1.3, jumlah: 1, volumeSatuan: 0, ...isi };
}

describe("totals", () => {
  const lines = [
    garis({ jumlah: 3, volumeSatuan: 0.1 }),
    garis({ jumlah: 1, volumeSatuan: 2.5, volumeSaja: true, panjang: 0 }),
    garis({ jumlah: 2, volumeSatuan: 0.2 }),
  ];
  it("sums unrounded volumes in line order and counts every jumlah", () => {
    expect(totals(lines)).toEqual({ volume: 0.1 * 3 + 2.5 + 0.2 * 2, batang: 6 });
  });
  it("the stock form adds no logs for a volume-only line", () => {
    expect(totals(lines, { lewatiVolumeSaja: true })).toEqual({ volume: 0.1 * 3 + 2.5 + 0.2 * 2, batang: 5 });
    expect(totals([lines[1]!], { lewatiVolumeSaja: true })).toEqual({ volume: 2.5, batang: 0 });
  });
  it("is zero for no lines", () => {
    expect(totals([])).toEqual({ volume: 0, batang: 0 });
  });
});

describe("representativeDiameter", () => {
  it.each<[string, Partial<GarisUkur>, number | null]>([
    ["tengah wins", { tengah: 30, pangkal: 40, ujung: 20 }, 30],
    ["mean of both ends", { pangkal: 40, ujung: 30 }, 35],
    ["tengah 0 falls back to the ends", { tengah: 0, pangkal: 40, ujung: 30 }, 35],
    ["only pangkal", { pangkal: 40, ujung: 0 }, 40],
    ["only ujung", { ujung: 28 }, 28],
    ["no size", {}, null],
    ["volume-only line", { tengah: 30, volumeSaja: true }, null],
    ["circumference", { mode: "keliling", tengah: 30 * Math.PI }, 30],
  ])("%s", (_n, isi, d) => {
    const hasil = representativeDiameter(garis(isi));
    if (d === null) expect(hasil).toBeNull();
    else expect(hasil).toBeCloseTo(d, 12);
  });

  it("label order uses the plain mean, π ignored", () => {
    expect(labelOrderDiameter(garis({ mode: "keliling", pangkal: 90 }))).toBe(45);
  });
});

describe("sizeText", () => {
  it.each<[Partial<GarisUkur>, string]>([
    [{ tengah: 30 }, "D 30 cm"],
    [{ mode: "keliling", pangkal: 94, ujung: 90 }, "K 94/90 cm"],
    [{ pangkal: 40.25, tengah: 35, ujung: 30.5 }, "D 40,3/35/30,5 cm"],
    [{}, ""],
  ])("%j → %s", (isi, teks) => {
    expect(sizeText(garis(isi))).toBe(teks);
  });
});
