import { describe, expect, it } from "vitest";
import type { JenisKayu } from "./jenisKayu";
import { tallyVolume } from "./rumus";
import { normaliseTally, tallyLines } from "./tally";

const sengon: JenisKayu = {
  id: "sg",
  nama: "Sengon",
  varian: [
    { id: "v1", label: "", panjang: 130, harga: 900000 },
    { id: "vk3x9ab", label: "", panjang: 260, harga: 1000000 },
  ],
};

describe("normaliseTally", () => {
  it.each<[string, Record<string, number>, Record<string, number>]>([
    ["old key and new key merge", { "30": 2, "v1|30": 3 }, { "v1|30": 5 }],
    ["removed variant is ignored", { "v9|30": 4, "v1|20": 1 }, { "v1|20": 1 }],
    ["counts ≤ 0 dropped", { "v1|30": 0, "v1|31": -2, "v1|32": 1 }, { "v1|32": 1 }],
    ["non-numeric diameters dropped", { "v1|abc": 1, "v1|": 2, "x": 3, "v1|31": 1 }, { "v1|31": 1 }],
    ["diameter text is canonical", { "v1|30.50": 1, "v1|30.5": 1, "30.5": 1 }, { "v1|30.5": 3 }],
    ["second variant kept", { "vk3x9ab|22": 4 }, { "vk3x9ab|22": 4 }],
  ])("%s", (_n, tally, hasil) => {
    expect(normaliseTally(sengon, tally)).toEqual(hasil);
  });

  it("drops a count that is not a number, and reads a missing tally as empty", () => {
    expect(normaliseTally(sengon, { "v1|30": "5" as unknown as number })).toEqual({});
    expect(tallyLines(sengon, undefined)).toEqual([]);
  });
});

describe("tallyLines", () => {
  it("orders by variant then diameter descending and labels each variant", () => {
    const lines = tallyLines(sengon, { "vk3x9ab|22": 4, "v1|30": 2, "v1|30.5": 1, "15": 3 });
    expect(lines.map((g) => g.id)).toEqual(["sg-v1-30.5", "sg-v1-30", "sg-v1-15", "sg-vk3x9ab-22"]);
    expect(lines[3]).toEqual({
      id: "sg-vk3x9ab-22",
      metode: "huber",
      mode: "diameter",
      tengah: 22,
      panjang: 2.6,
      jumlah: 4,
      volumeSatuan: tallyVolume(22, 260),
      label: "Sengon · 260 cm",
      varian: "vk3x9ab",
    });
  });

  it("a one-variant species labels lines with its name only", () => {
    const [g] = tallyLines({ id: "m", nama: "Meranti", panjang: 200, harga: 0 }, { "40": 1 });
    expect(g).toMatchObject({ id: "m-v1-40", label: "Meranti", panjang: 2, volumeSatuan: tallyVolume(40, 200) });
  });
});
