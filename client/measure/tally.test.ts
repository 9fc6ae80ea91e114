import { describe, expect, it } from "vitest";
import type { JenisKayu } from "./jenisKayu";
import { tallyVolume } from "./rumus";
import { normaliseTally, tallyKey, tallyLines, tallyLinesUbah } from "./tally";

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

describe("tallyLinesUbah", () => {
  const awal = { "v1|30": 2, "v1|20": 1, "vk3x9ab|22": 4, "vk3x9ab|10": 1 };
  it.each<[string, string, number, number]>([
    ["a new largest diameter", "v1", 40, 3],
    ["between two rows", "v1", 25, 1],
    ["a decimal diameter", "v1", 20.5, 2],
    ["below the first variant's last row", "v1", 5, 1],
    ["the second variant's first row", "vk3x9ab", 50, 1],
    ["the very last row", "vk3x9ab", 3, 7],
    ["a changed count", "vk3x9ab", 22, 9],
    ["a removed row", "v1", 30, 0],
    ["the last row removed", "vk3x9ab", 10, 0],
    ["removing a row that is not there", "v1", 99, 0],
  ])("%s equals the lines of the changed tally", (_n, varian, diameter, jumlah) => {
    const baru: Record<string, number> = { ...awal, [tallyKey(varian, diameter)]: jumlah };
    if (jumlah === 0) delete baru[tallyKey(varian, diameter)];
    expect(tallyLinesUbah(sengon, tallyLines(sengon, awal), varian, diameter, jumlah)).toEqual(tallyLines(sengon, baru));
  });

  it("starts from no lines and refuses an unknown variant", () => {
    expect(tallyLinesUbah(sengon, [], "v1", 12, 2)).toEqual(tallyLines(sengon, { "v1|12": 2 }));
    expect(() => tallyLinesUbah(sengon, [], "v9", 12, 2)).toThrow();
  });
});
