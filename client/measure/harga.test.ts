import { describe, expect, it } from "vitest";
import type { JenisKayu } from "./jenisKayu";
import type { GarisUkur } from "./garis";
import { price, priceLines, priceParts, pricePerM3 } from "./harga";
import { tallyVolume } from "./rumus";
import { tallyLines } from "./tally";

const V = (d: number, p = 130) => tallyVolume(d, p);

const satuHarga: JenisKayu = { id: "a", nama: "Akasia", varian: [{ id: "v1", label: "", panjang: 130, harga: 800000 }] };

const berkelas: JenisKayu = {
  id: "m",
  nama: "Meranti",
  varian: [
    { id: "v1", label: "Super", panjang: 130, harga: 500000 },
    { id: "v2", label: "Standar", panjang: 130, harga: 400000 },
  ],
  hargaKelas: [
    { dMin: 15, dMax: 19, harga: 900000, hargaVarian: { v2: 700000 } },
    { dMin: 20, dMax: 999, harga: 1200000 },
  ],
};

describe("price", () => {
  it("flat prices: one price per variant, no breakdown", () => {
    expect(price(satuHarga, { "v1|30": 2, "v1|20": 1 })).toEqual({
      total: (V(30) * 2 + V(20)) * 800000,
      rincian: [],
    });
  });

  it("D 19 falls in 15–19, D 19.5 outside every class at the variant's own price", () => {
    const { rincian, total } = price(berkelas, { "v1|19": 2, "v1|19.5": 1 });
    expect(rincian.map((r) => [r.label, r.batang, r.harga])).toEqual([
      ["D 15–19 · Super", 2, 900000],
      ["D ≥ 20 · Super", 0, 1200000],
      ["Di luar kelas · Super", 1, 500000],
      ["D 15–19 · Standar", 0, 700000],
      ["D ≥ 20 · Standar", 0, 1200000],
    ]);
    expect(rincian[0]!.nilai).toBe(V(19) * 2 * 900000);
    expect(total).toBe(rincian.reduce((t, r) => t + r.nilai, 0));
  });

  it("only out-of-class logs still lists every class row with zeros", () => {
    const { rincian } = price(berkelas, { "v2|10": 3 });
    expect(rincian.map((r) => [r.label, r.batang, r.volume, r.nilai])).toEqual([
      ["D 15–19 · Super", 0, 0, 0],
      ["D ≥ 20 · Super", 0, 0, 0],
      ["D 15–19 · Standar", 0, 0, 0],
      ["D ≥ 20 · Standar", 0, 0, 0],
      ["Di luar kelas · Standar", 3, V(10) * 3, V(10) * 3 * 400000],
    ]);
  });

  it("manual prices ignore classes: no breakdown, one price per variant, missing is 0", () => {
    expect(price(berkelas, { "v1|30": 1, "v2|16": 2 }, { v1: 1000 })).toEqual({ total: V(30) * 1000, rincian: [] });
  });

  it("a removed variant's key adds nothing", () => {
    expect(price(satuHarga, { "v7|30": 5 }).total).toBe(0);
  });
});

describe("priceParts", () => {
  const semua = [satuHarga, berkelas];

  it("adds the parts, keeps class rows with logs only, prefixed with the species", () => {
    const hasil = priceParts(semua, [
      { jenisId: "m", tally: { "v1|25": 1, "v2|16": 2 } },
      { jenisId: "a", tally: { "v1|30": 1 } },
      { jenisId: "hilang", tally: { "v1|30": 9 } },
    ]);
    expect(hasil.rincian.map((r) => [r.label, r.batang, r.harga])).toEqual([
      ["Meranti · D ≥ 20 · Super", 1, 1200000],
      ["Meranti · D 15–19 · Standar", 2, 700000],
      ["Akasia", 1, 800000],
    ]);
    expect(hasil.total).toBe(V(25) * 1200000 + V(16) * 2 * 700000 + V(30) * 800000);
  });

  it("manual prices are keyed by species and variant", () => {
    const hasil = priceParts(semua, [{ jenisId: "m", tally: { "v1|25": 1, "v2|16": 2 } }], { "m|v2": 100 });
    expect(hasil.rincian.map((r) => [r.label, r.harga])).toEqual([
      ["Meranti · Super", 0],
      ["Meranti · Standar", 100],
    ]);
    expect(hasil.total).toBe(V(16) * 2 * 100);
  });

  it("uses the adjusted copy of a species", () => {
    const murah = { ...satuHarga, varian: [{ ...satuHarga.varian![0]!, harga: 1 }] };
    expect(priceParts(semua, [{ jenisId: "a", tally: { "30": 1 } }], undefined, { a: murah }).total).toBe(V(30));
  });
});

describe("lines worked out by the caller", () => {
  // A tally with counts in two classes, outside the classes and in both variants.
  const tally = { "v1|16": 2, "v1|25": 1, "v2|16": 3, "v2|5": 1 };
  const lines = tallyLines(berkelas, tally);
  it.each([
    ["classes", undefined],
    ["manual prices", { v1: 1000000, v2: 0 }],
  ])("price with %s values them as from the tally", (_, manual) => {
    expect(priceLines(berkelas, lines, manual)).toEqual(price(berkelas, tally, manual));
  });
  it("priceParts takes them in place of the tally, with special prices too", () => {
    const khusus = { m: { ...berkelas, hargaKelas: [{ dMin: 15, dMax: 999, harga: 2000000 }] } };
    for (const disesuaikan of [undefined, khusus]) {
      expect(priceParts([berkelas, satuHarga], [{ jenisId: "m", lines }, { jenisId: "a", tally: { "v1|30": 1 } }], undefined, disesuaikan)).toEqual(
        priceParts([berkelas, satuHarga], [{ jenisId: "m", tally }, { jenisId: "a", tally: { "v1|30": 1 } }], undefined, disesuaikan),
      );
    }
  });
});

describe("class sums", () => {
  const garis = (varian: string, tengah: number, volumeSatuan: number): GarisUkur => ({
    id: `${varian}-${tengah}`,
    metode: "huber",
    mode: "diameter",
    tengah,
    panjang: 1.3,
    jumlah: 1,
    volumeSatuan,
    varian,
  });
  // 0.1 + 0.2 + 0.3 in this order is 0.6000000000000001; another order gives 0.6. The other variant's lines
  // and a line of another class sit between them.
  const lines = [garis("v1", 16, 0.1), garis("v2", 16, 5), garis("v1", 25, 7), garis("v1", 17, 0.2), garis("v1", 18, 0.3)];

  it("a class row sums its lines in line order", () => {
    const [kelas15] = priceLines(berkelas, lines).rincian;
    expect([kelas15!.label, kelas15!.volume, kelas15!.batang]).toEqual(["D 15–19 · Super", 0.1 + 0.2 + 0.3, 3]);
  });
});

describe("pricePerM3", () => {
  it.each([
    [1000, 2, 500],
    [1000, 0, null],
    [0, 0, null],
  ])("%s over %s m³", (nilai, volume, hasil) => {
    expect(pricePerM3(nilai, volume)).toBe(hasil);
  });
});
