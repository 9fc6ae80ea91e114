import { describe, expect, it } from "vitest";
import { normaliseKustom } from "../measure/transaksi/formPembelian";
import { potong } from "./teks";

describe("cutting stored text", () => {
  it.each([
    ["abc", 5, "abc"],
    ["abcdef", 3, "abc"],
    ["ab🌳", 3, "ab"],
    ["ab🌳", 4, "ab🌳"],
    ["🌳🌳", 3, "🌳"],
  ])("%j to %d units is %j", (teks, maks, hasil) => {
    expect(potong(teks, maks)).toBe(hasil);
  });

  it("a custom field's label cut at its limit keeps no half emoji", () => {
    const [f] = normaliseKustom([{ id: "a", label: `${"x".repeat(39)}🌳`, format: "teks" }]);
    expect(f?.label).toBe("x".repeat(39));
  });
});
