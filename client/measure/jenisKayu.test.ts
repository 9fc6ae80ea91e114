import { describe, expect, it } from "vitest";
import { classLabel, classPrice, sortSpecies, variantLabel, variants, type Varian } from "./jenisKayu";

const v = (id: string, label: string, panjang: number): Varian => ({ id, label, panjang, harga: 0 });

describe("variants", () => {
  it("reads a record written before variants as one variant v1", () => {
    expect(variants({ id: "j", nama: "Sengon", panjang: 130, harga: 900000 })).toEqual([
      { id: "v1", label: "", panjang: 130, harga: 900000 },
    ]);
  });
});

describe("variantLabel", () => {
  it.each<[string, Varian[], string[]]>([
    ["unlabelled lengths", [v("a", "", 130), v("b", "", 260)], ["130 cm", "260 cm"]],
    ["grades of one length", [v("a", "Super", 130), v("b", " Standar ", 130)], ["Super", "Standar"]],
    ["one grade at two lengths", [v("a", "Super", 130), v("b", "Super", 260)], ["Super 130", "Super 260"]],
    ["mixed", [v("a", "", 130), v("b", "Super", 200)], ["130 cm", "Super 200"]],
  ])("%s", (_n, vs, labels) => {
    expect(vs.map((x) => variantLabel(x, vs))).toEqual(labels);
  });
});

describe("classes", () => {
  it.each([
    [{ dMin: 15, dMax: 19 }, "D 15–19"],
    [{ dMin: 40, dMax: 999 }, "D ≥ 40"],
    [{ dMin: 40, dMax: 1200 }, "D ≥ 40"],
  ])("classLabel %j", (k, teks) => {
    expect(classLabel(k)).toBe(teks);
  });

  it("a variant without its own class price takes the class price", () => {
    const k = { dMin: 15, dMax: 19, harga: 100, hargaVarian: { v2: 80 } };
    expect([classPrice(k, "v1"), classPrice(k, "v2"), classPrice(k, "v3")]).toEqual([100, 80, 100]);
  });

  it("orders species by name the Indonesian way", () => {
    expect(sortSpecies([{ nama: "meranti" }, { nama: "Akasia" }, { nama: "Jati" }]).map((j) => j.nama)).toEqual([
      "Akasia",
      "Jati",
      "meranti",
    ]);
  });
});
