import { describe, expect, it } from "vitest";
import type { JenisKayu } from "./jenisKayu";
import { specText } from "./spek";
import { usageCount } from "./pemakaian";

describe("specText", () => {
  const j: JenisKayu = {
    id: "s",
    nama: "Sengon",
    spek: "kulit utuh",
    varian: [
      { id: "v1", label: "Super", panjang: 130, harga: 0, spek: "rotary" },
      { id: "v2", label: "", panjang: 260, harga: 0, spek: "semua spek" },
      { id: "v3", label: "Afkir", panjang: 130, harga: 0 },
    ],
  };
  it.each<[string[], string]>([
    [["v1", "v2", "v3"], "kulit utuh, Super (rotary), 260 cm (semua spek)"],
    [["v3"], "kulit utuh"],
    [[], "kulit utuh"],
  ])("variants %j", (ids, teks) => {
    expect(specText(j, ids)).toBe(teks);
  });

  it("a single unlabelled variant prints its spek text alone", () => {
    expect(specText({ id: "x", nama: "X", varian: [{ id: "v1", label: "", panjang: 130, harga: 0, spek: "sawmill" }] }, ["v1"])).toBe(
      "sawmill",
    );
  });
});

describe("usageCount", () => {
  it("counts live transactions naming the species directly or in a part", () => {
    const rekap = [
      { jenisId: "a" },
      { bagian: [{ jenisId: "b" }, { jenisId: "a" }] },
      { jenisId: "a", dihapus: "2026-12-01T00:00:00.000Z" },
      { jenisId: "b" },
    ];
    expect(usageCount(rekap, "a")).toBe(2);
    expect(usageCount([{ jenisId: "c", dihapus: "2026-12-01T00:00:00.000Z" }], "c")).toBe(0);
  });
});
