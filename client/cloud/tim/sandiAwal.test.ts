import { describe, expect, it } from "vitest";
import { buatSandiAwal, wajibGantiSandi } from "./sandiAwal";

describe("initial password", () => {
  it("draws every character from its alphabet by modulo and upper-cases the first", () => {
    const nol = buatSandiAwal((isi) => isi.fill(0));
    expect(nol).toBe("Aa2aa2aa2a");
    const besar = buatSandiAwal((isi) => isi.fill(0xffffffff));
    // 2^32 - 1 modulo 23 is 11 ("n": i and l are left out), modulo 8 is 7 ("9").
    expect(besar).toBe("Nn9nn9nn9n");
  });

  it("takes ten values from the platform's cryptographic source", () => {
    const sandi = buatSandiAwal();
    expect(sandi).toMatch(/^[A-HJKMNP-Z][a-hjkmnp-z]{1}[2-9][a-hjkmnp-z]{2}[2-9][a-hjkmnp-z]{2}[2-9][a-hjkmnp-z]$/);
    expect(new Set(Array.from({ length: 20 }, () => buatSandiAwal())).size).toBeGreaterThan(15);
  });
});

describe("initial password change", () => {
  it.each([
    [{ sandi_awal: true }, true],
    [{ sandi_awal: false }, false],
    [{ sandi_awal: "true" }, false],
    [undefined, false],
  ])("metadata %j must change: %s", (meta, wajib) => {
    expect(wajibGantiSandi(meta)).toBe(wajib);
  });
});
