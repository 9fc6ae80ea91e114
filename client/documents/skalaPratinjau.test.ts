import { describe, expect, it } from "vitest";
import { kertas } from "./kertas";
import { skalaPratinjau } from "./Pratinjau";

describe("preview zoom", () => {
  const luas = { lebar: 4000, tinggi: 6000 };
  it.each([
    ["halaman", "a4", luas, 0, 1.5],
    ["lebar", "a4", luas, 0, 3],
    ["lebar", "thermal58", luas, 0, 1.3],
    // A page fits whole: a long receipt shrinks to its own height.
    ["halaman", "thermal80", { lebar: 4000, tinggi: 600 }, 1200, 0.5],
    ["lebar", "a4", { lebar: 397, tinggi: 100 }, 0, 0.5],
  ] as const)("%s on %s", (mode, k, ruang, tinggiIsi, skala) => {
    expect(skalaPratinjau(mode, kertas(k), ruang, tinggiIsi)).toBeCloseTo(skala, 2);
  });
});
