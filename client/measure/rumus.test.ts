import { describe, expect, it } from "vitest";
import { formatVolume } from "../format/volume";
import { METODE } from "./metode";
import { area, check, tallyVolume, volume, type MasukanUkur } from "./rumus";

describe("tallyVolume", () => {
  // Rows of the published log volume table, four decimals.
  it.each([
    [30, 400, "0,2827"],
    [30, 130, "0,0919"],
    [20, 200, "0,0628"],
    [25, 260, "0,1276"],
    [40, 130, "0,1634"],
    [50, 400, "0,7854"],
    [60, 400, "1,1310"],
    [10, 100, "0,0079"],
  ])("D %s cm, P %s cm → %s m³", (d, p, teks) => {
    expect(formatVolume(tallyVolume(d, p), 4)).toBe(teks);
  });

  it("matches huber with L = P ÷ 100 up to the last bit", () => {
    for (const [d, p] of [[30, 130], [17.5, 260], [44, 200]] as const) {
      const h = volume({ metode: "huber", mode: "diameter", tengah: d, panjang: p / 100 });
      expect(h.ok && h.volume).toBeCloseTo(tallyVolume(d, p), 12);
    }
  });
});

describe("volume by method", () => {
  const ujung = { pangkal: 40, tengah: 36, ujung: 30, panjang: 4 };
  it.each([
    ["brereton", area(35) * 4],
    ["smalian", ((area(40) + area(30)) / 2) * 4],
    ["huber", area(36) * 4],
    ["newton", ((area(40) + 4 * area(36) + area(30)) / 6) * 4],
  ] as const)("%s", (metode, harap) => {
    expect(volume({ metode, mode: "diameter", ...ujung })).toEqual({ ok: true, volume: harap });
  });

  it("smalian exceeds brereton on a tapering log", () => {
    const b = volume({ metode: "brereton", mode: "diameter", ...ujung });
    const s = volume({ metode: "smalian", mode: "diameter", ...ujung });
    expect(b.ok && s.ok && s.volume > b.volume).toBe(true);
  });

  it("a circumference of 30π cm measures as a diameter of 30 cm", () => {
    const k = volume({ metode: "huber", mode: "keliling", tengah: 30 * Math.PI, panjang: 1.3 });
    expect(k.ok && k.volume).toBeCloseTo(area(30) * 1.3, 15);
  });

  it("lists the methods in their fixed order", () => {
    expect(METODE.map((m) => m.id)).toEqual(["brereton", "smalian", "huber", "newton"]);
  });
});

describe("check", () => {
  const semua = { pangkal: 40, tengah: 35, ujung: 30, panjang: 4 };
  it.each<[string, MasukanUkur, string | null]>([
    ["huber without tengah", { metode: "huber", mode: "diameter", pangkal: 40, ujung: 30, panjang: 4 }, "Isi ukuran tengah"],
    ["huber ignores the ends", { metode: "huber", mode: "diameter", tengah: 35, pangkal: -1, ujung: NaN, panjang: 4 }, null],
    ["brereton without pangkal", { metode: "brereton", mode: "diameter", ujung: 30, panjang: 4 }, "Isi ukuran pangkal"],
    ["brereton with a zero ujung", { metode: "brereton", mode: "diameter", pangkal: 40, ujung: 0, panjang: 4 }, "Isi ukuran ujung"],
    ["newton stops at the first gap", { metode: "newton", mode: "diameter", panjang: 0 }, "Isi ukuran pangkal"],
    ["newton missing only tengah", { metode: "newton", mode: "diameter", pangkal: 40, ujung: 30, panjang: 4 }, "Isi ukuran tengah"],
    ["length 0", { metode: "smalian", mode: "diameter", ...semua, panjang: 0 }, "Isi panjang log"],
    ["length infinite", { metode: "newton", mode: "keliling", ...semua, panjang: Infinity }, "Isi panjang log"],
    ["length missing", { metode: "huber", mode: "diameter", tengah: 30 }, "Isi panjang log"],
    ["all valid", { metode: "newton", mode: "diameter", ...semua }, null],
  ])("%s", (_n, masukan, pesan) => {
    expect(check(masukan)).toBe(pesan);
    if (pesan) expect(volume(masukan)).toEqual({ ok: false, pesan });
  });
});
