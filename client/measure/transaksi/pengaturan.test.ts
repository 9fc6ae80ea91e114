import { describe, expect, it } from "vitest";
import { bacaKasOtomatis, bacaPengaturan, ingatKasOtomatis, KUNCI_KAS_OTOMATIS, KUNCI_PROFIL } from "./pengaturan";

function penyimpan(isi: Record<string, string> = {}) {
  const m = new Map(Object.entries(isi));
  return { getItem: (k: string) => m.get(k) ?? null, setItem: (k: string, v: string) => void m.set(k, v), m };
}

describe("per-browser choices of the form", () => {
  it.each<[string, string | undefined, Partial<ReturnType<typeof bacaPengaturan>>]>([
    ["nothing stored: the defaults, commission offered", undefined, { crossCheck: true, aturanBm: "potong", pphOtomatis: "tidak", pphUmum: true, komisiMakelar: true }],
    ["unreadable JSON reads as nothing", "{oops", { crossCheck: true, komisiMakelar: true }],
    [
      "stored choices",
      JSON.stringify({ crossCheck: false, aturanBm: "pabrik", pphOtomatis: "keduanya", pphUmum: false, tarifPph: 1.5, prefiksPembelian: "ab" }),
      { crossCheck: false, aturanBm: "pabrik", pphOtomatis: "keduanya", pphUmum: false, tarifPph: 1.5, prefiksPembelian: "ab" },
    ],
    ["an unknown tax mode reads as off", JSON.stringify({ pphOtomatis: "selalu" }), { pphOtomatis: "tidak" }],
    ["a business profile without brokers hides the commission", JSON.stringify({ profilUsaha: { kegiatan: ["beli_log"] } }), { komisiMakelar: undefined }],
    ["one with brokers shows it", JSON.stringify({ profilUsaha: { kegiatan: ["beli_log"], makelar: true } }), { komisiMakelar: true }],
    ["a profile of no known activity counts as none", JSON.stringify({ profilUsaha: { kegiatan: ["x"] } }), { komisiMakelar: true }],
  ])("%s", (_, profil, harap) => {
    const p = bacaPengaturan(penyimpan(profil === undefined ? {} : { [KUNCI_PROFIL]: profil }));
    for (const [k, v] of Object.entries(harap)) expect(p[k as keyof typeof p]).toEqual(v);
  });

  it("the automatic cash entry is on unless stored as 0", () => {
    const s = penyimpan();
    expect(bacaKasOtomatis(s)).toBe(true);
    ingatKasOtomatis(false, s);
    expect(s.m.get(KUNCI_KAS_OTOMATIS)).toBe("0");
    expect(bacaKasOtomatis(s)).toBe(false);
  });
});
