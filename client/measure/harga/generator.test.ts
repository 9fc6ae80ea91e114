import { describe, expect, it } from "vitest";
import { KELAS_TERBUKA, type JenisKayu } from "../jenisKayu";
import { bulatkanKe } from "./pembulatan";
import { classFormula } from "./rumusKelas";
import { copyPrices } from "./salinHarga";
import { DIAMETER_LAIN, priceTable } from "./tabelHarga";
import { bulkChange, type SetelanMassal } from "./ubahMassal";

const v = (id: string, harga: number, label = "", panjang = 130) => ({ id, label, panjang, harga });

const sengon: JenisKayu = {
  id: "s",
  nama: "Sengon",
  harga: 1250000,
  dMin: 10,
  dMax: 50,
  varian: [v("v1", 1250000, "Super"), v("v2", 0, "Standar")],
  hargaKelas: [
    { dMin: 10, dMax: 19, harga: 0, hargaVarian: { v2: 999 } },
    { dMin: 20, dMax: 999, harga: 2000000 },
  ],
};

describe("rounding to a step", () => {
  it.each([
    [1312500, 1000, 1313000],
    [1312499, 1000, 1312000],
    [-2500, 5000, 0],
    [-7500, 5000, -5000],
    [1234.5, 0, 1235],
    [1234.4, -1, 1234],
    [26000, 50000, 50000],
    [24999, 50000, 0],
  ])("%d to %d → %d", (x, s, hasil) => {
    expect(bulatkanKe(x, s) + 0).toBe(hasil);
  });
});

describe("bulk change", () => {
  const naik5: SetelanMassal = { arah: "naik", mode: "persen", besar: 5, langkah: 1000 };

  it.each<[string, SetelanMassal, number, number]>([
    ["+5 % to Rp 1.000 rounds the half up", naik5, 1250000, 1313000],
    ["+5 % without rounding", { ...naik5, langkah: 0 }, 1250000, 1312500],
    ["+15 % lands exactly on a half and rounds up", { ...naik5, besar: 15 }, 1350000, 1553000],
    ["−7 % lands exactly on a half and rounds up", { arah: "turun", mode: "persen", besar: 7, langkah: 1000 }, 1050000, 977000],
    // 101,1 and 100,1 have no exact binary form, so the product lands below the half in floating point.
    ["+1,1 % without rounding lands exactly on a half and rounds up", { ...naik5, besar: 1.1, langkah: 0 }, 164500, 166310],
    ["+0,1 % without rounding lands exactly on a half and rounds up", { ...naik5, besar: 0.1, langkah: 0 }, 20500, 20521],
    ["+Rp 12.345 to Rp 5.000", { arah: "naik", mode: "rupiah", besar: 12345, langkah: 5000 }, 1000000, 1010000],
    ["−10 %", { arah: "turun", mode: "persen", besar: 10, langkah: 1000 }, 1250000, 1125000],
    ["lowering past zero gives 0", { arah: "turun", mode: "rupiah", besar: 2000000, langkah: 1000 }, 1250000, 0],
    ["−150 % gives 0", { arah: "turun", mode: "persen", besar: 150, langkah: 0 }, 1250000, 0],
  ])("%s", (_nama, s, lama, baru) => {
    const j: JenisKayu = { id: "a", nama: "A", harga: lama, varian: [v("v1", lama)] };
    const hasil = bulkChange(j, s)!;
    expect(hasil.harga).toBe(baru);
    expect(hasil.varian[0]!.harga).toBe(baru);
  });

  it("reaches every variant, class and per-variant class price, and leaves 0 at 0", () => {
    expect(bulkChange(sengon, naik5)).toEqual({
      harga: 1313000,
      varian: [v("v1", 1313000, "Super"), v("v2", 0, "Standar")],
      hargaKelas: [
        { dMin: 10, dMax: 19, harga: 0, hargaVarian: { v2: 1000 } },
        { dMin: 20, dMax: 999, harga: 2100000 },
      ],
    });
  });

  it("changes nothing with a zero amount or on a species without any price", () => {
    expect(bulkChange(sengon, { ...naik5, besar: 0 })).toBeNull();
    expect(bulkChange({ id: "k", nama: "Kosong", varian: [v("v1", 0)], hargaKelas: [{ dMin: 10, dMax: 20, harga: 0 }] }, naik5)).toBeNull();
  });
});

describe("class formula", () => {
  const rumus = { dasar: 1000000, naik: 150000, lebar: 10, selisih: [], langkah: 1000 };
  const batas = (j: JenisKayu, s: Parameters<typeof classFormula>[1]) =>
    classFormula(j, s)!.hargaKelas.map((k) => [k.dMin, k.dMax, k.harga]);
  const satu: JenisKayu = { id: "j", nama: "Jabon", dMin: 10, dMax: 50, varian: [v("v1", 700000)] };

  it.each<[string, JenisKayu, Parameters<typeof classFormula>[1], number[][]]>([
    ["10–50 by 10 from dMin", satu, rumus, [
      [10, 19, 1000000], [20, 29, 1150000], [30, 39, 1300000], [40, 49, 1450000], [50, KELAS_TERBUKA, 1600000],
    ]],
    ["a class reaching dMax opens upwards and ends the list", { ...satu, dMax: 45 }, rumus, [
      [10, 19, 1000000], [20, 29, 1150000], [30, 39, 1300000], [40, KELAS_TERBUKA, 1450000],
    ]],
    ["a negative step never gives a negative price", satu, { ...rumus, naik: -400000, lebar: 15 }, [
      [10, 24, 1000000], [25, 39, 600000], [40, KELAS_TERBUKA, 200000],
    ]],
    ["start and width are floored; rounding applies", satu, { ...rumus, mulai: 12.7, lebar: 20.9, naik: 2500, langkah: 5000 }, [
      [12, 31, 1000000], [32, KELAS_TERBUKA, 1005000],
    ]],
    ["a start above dMax gives no classes", satu, { ...rumus, mulai: 60 }, []],
    ["never more than 40 classes", { ...satu, dMin: 1, dMax: 500 }, { ...rumus, lebar: 1, naik: 0 }, Array.from({ length: 40 }, (_x, k) => [1 + k, 1 + k, 1000000])],
  ])("%s", (_nama, j, s, hasil) => {
    expect(batas(j, s)).toEqual(hasil);
  });

  it("prices the other variants by their difference and keeps the variant prices", () => {
    const dua: JenisKayu = { ...satu, varian: [v("v1", 700000, "Super"), v("v2", 600000, "Standar"), v("v3", 1, "BS")] };
    const hasil = classFormula(dua, { ...rumus, selisih: [-100000, -1200000] })!;
    expect(hasil.varian).toEqual(dua.varian);
    expect(hasil.hargaKelas[1]).toEqual({ dMin: 20, dMax: 29, harga: 1150000, hargaVarian: { v2: 1050000, v3: 0 } });
  });

  it("needs a base price above 0", () => {
    expect(classFormula(satu, { ...rumus, dasar: 0 })).toBeNull();
  });
});

describe("copying prices", () => {
  const tiga: JenisKayu = {
    id: "m",
    nama: "Meranti",
    varian: [v("a", 900000, "Super"), v("b", 800000, "Standar"), v("c", 700000, "BS")],
    hargaKelas: [{ dMin: 15, dMax: 29, harga: 1000000, hargaVarian: { b: 950000, c: 850000 } }],
  };

  it("onto one variant takes only the first column", () => {
    expect(copyPrices(tiga, { id: "x", nama: "X", varian: [v("z", 1)] })).toEqual({
      harga: 900000,
      varian: [v("z", 900000)],
      hargaKelas: [{ dMin: 15, dMax: 29, harga: 1000000 }],
    });
  });

  it("onto more variants than the source repeats the source's last column", () => {
    const dua: JenisKayu = { id: "d", nama: "D", varian: [v("p", 0), v("q", 0)] };
    const lebih: JenisKayu = { id: "e", nama: "E", varian: [v("p", 0), v("q", 0), v("r", 0), v("s", 0)] };
    expect(copyPrices({ ...tiga, varian: tiga.varian!.slice(0, 2) }, lebih)!.varian.map((x) => x.harga)).toEqual([900000, 800000, 800000, 800000]);
    expect(copyPrices(tiga, dua)!.hargaKelas).toEqual([{ dMin: 15, dMax: 29, harga: 1000000, hargaVarian: { q: 950000 } }]);
  });

  it("never onto the source itself", () => {
    expect(copyPrices(tiga, tiga)).toBeNull();
  });
});

describe("price table", () => {
  it("lists classes per column and adds the out-of-class row only where the classes leave a gap", () => {
    const t = priceTable({ ...sengon, hargaKelas: [{ dMin: 20, dMax: 999, harga: 2000000 }, { dMin: 10, dMax: 18, harga: 1000000 }] });
    expect(t.kolom).toEqual(["Super", "Standar"]);
    expect(t.baris).toEqual([
      { label: "D 10–18", harga: [1000000, 1000000] },
      { label: "D ≥ 20", harga: [2000000, 2000000] },
      { label: DIAMETER_LAIN, harga: [1250000, 0] },
    ]);
    expect(priceTable(sengon).baris.map((b) => b.label)).toEqual(["D 10–19", "D ≥ 20"]);
    expect(priceTable({ ...sengon, dMin: 8 }).baris.at(-1)!.label).toBe(DIAMETER_LAIN);
    expect(priceTable({ ...sengon, dMin: 8, varian: [v("v1", 0)] }).baris.map((b) => b.label)).toEqual(["D 10–19", "D ≥ 20"]);
  });

  it("without classes is one range row; all zeros is empty; specifications come along", () => {
    const t = priceTable({ id: "k", nama: "Karet", dMin: 8, dMax: 40, spek: " kulit utuh ", varian: [v("v1", 0, "", 100), v("v2", 0, "Super", 200)] });
    expect(t).toMatchObject({ kolom: ["100 cm", "Super 200"], baris: [{ label: "D 8–40", harga: [0, 0] }], kosong: true, spek: "kulit utuh" });
    expect(t.spekKolom).toBeUndefined();
  });
});
