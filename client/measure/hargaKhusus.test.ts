import { describe, expect, it } from "vitest";
import { applySpecialPrices, entryCounts } from "./hargaKhusus";
import { price } from "./harga";
import type { JenisKayu } from "./jenisKayu";
import { tallyVolume } from "./rumus";
import { classesFromText } from "./teksKelas";

const jati: JenisKayu = {
  id: "j",
  nama: "Jati",
  varian: [
    { id: "v1", label: "", panjang: 130, harga: 500 },
    { id: "v2", label: "", panjang: 260, harga: 400 },
  ],
  panjang: 130,
  harga: 500,
  hargaKelas: [
    { dMin: 15, dMax: 19, harga: 1000, hargaVarian: { v2: 900 } },
    { dMin: 20, dMax: 29, harga: 2000 },
    { dMin: 30, dMax: 999, harga: 3000 },
  ],
};

describe("applySpecialPrices", () => {
  it("a buyer's own bounds take the price of the species class holding their lower bound", () => {
    const batas = classesFromText("15-18, 19-24, 25+");
    if (!batas.ok) throw new Error(batas.pesan);
    const hasil = applySpecialPrices(jati, { jenisId: "j", batasKelas: batas.kelas, kelas: { "25-999|v2": 50 } });
    expect(hasil.hargaKelas).toEqual([
      { dMin: 15, dMax: 18, harga: 1000, hargaVarian: { v1: 1000, v2: 900 } },
      { dMin: 19, dMax: 24, harga: 1000, hargaVarian: { v1: 1000, v2: 900 } },
      { dMin: 25, dMax: 999, harga: 2000, hargaVarian: { v1: 2000, v2: 50 } },
    ]);
  });

  it("entry prices win; a bound outside every species class falls back to the replaced variant price", () => {
    const hasil = applySpecialPrices(jati, {
      jenisId: "j",
      varian: { v1: 600 },
      kelas: { "20-29|v1": 2500 },
      batasKelas: [{ dMin: 10, dMax: 14 }, { dMin: 20, dMax: 29 }],
    });
    expect(hasil.varian!.map((v) => v.harga)).toEqual([600, 400]);
    expect(hasil.harga).toBe(600);
    expect(hasil.hargaKelas).toEqual([
      { dMin: 10, dMax: 14, harga: 600, hargaVarian: { v1: 600, v2: 400 } },
      { dMin: 20, dMax: 29, harga: 2500, hargaVarian: { v1: 2500, v2: 2000 } },
    ]);
    expect(jati.varian![0]!.harga).toBe(500);
  });

  it("without classes or bounds only the variant prices change", () => {
    const polos: JenisKayu = { id: "p", nama: "Pinus", panjang: 200, harga: 700 };
    const hasil = applySpecialPrices(polos, { jenisId: "p", varian: { v1: 650 } });
    expect(hasil.hargaKelas).toEqual([]);
    expect(price(hasil, { "v1|30": 1 }).total).toBe(tallyVolume(30, 200) * 650);
  });

  it.each([
    [{ jenisId: "j" }, false],
    [{ jenisId: "j", varian: {}, kelas: {}, batasKelas: [] }, false],
    [{ jenisId: "j", varian: { v1: 0 } }, true],
    [{ jenisId: "j", batasKelas: [{ dMin: 10, dMax: 20 }] }, true],
  ])("entry %j counts: %s", (e, hasil) => {
    expect(entryCounts(e)).toBe(hasil);
  });
});
