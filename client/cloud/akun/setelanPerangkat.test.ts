import { describe, expect, it } from "vitest";
import { KUNCI_TAHAN } from "../../measure/kalkulator/simpanan";
import { gantiPemilikSetelan, KUNCI_PEMILIK, KUNCI_SETELAN_AKUN, kunciParkir, type Simpanan } from "./setelanPerangkat";
import { pilihLayar } from "./gerbang";

function simpanan(awal: Record<string, string> = {}) {
  const isi = new Map(Object.entries(awal));
  const s: Simpanan = {
    getItem: (k) => isi.get(k) ?? null,
    setItem: (k, v) => void isi.set(k, v),
    removeItem: (k) => void isi.delete(k),
  };
  return { s, isi };
}

describe("device settings per account", () => {
  it("A, then B, then A again: each gets their own settings back", () => {
    const { s, isi } = simpanan({ "rimbawan-web-tally": "A-tally", "rimbawan-web-tema": "gelap" });
    expect(gantiPemilikSetelan(s, "A")).toBe(true);
    expect(isi.get(KUNCI_PEMILIK)).toBe("A");
    expect(isi.get("rimbawan-web-tally")).toBe("A-tally");

    expect(gantiPemilikSetelan(s, undefined)).toBe(true);
    expect(isi.has("rimbawan-web-tally")).toBe(false);
    expect(isi.has(KUNCI_PEMILIK)).toBe(false);
    expect(JSON.parse(isi.get(kunciParkir("A"))!)).toEqual({ "rimbawan-web-tally": "A-tally" });

    gantiPemilikSetelan(s, "B");
    s.setItem("rimbawan-web-profil", "B-profil");
    gantiPemilikSetelan(s, "A");
    expect(isi.get("rimbawan-web-tally")).toBe("A-tally");
    expect(isi.has("rimbawan-web-profil")).toBe(false);
    expect(isi.has(kunciParkir("A"))).toBe(false);
    expect(JSON.parse(isi.get(kunciParkir("B"))!)).toEqual({ "rimbawan-web-profil": "B-profil" });
    // Settings that are not an account's stay with the machine.
    expect(isi.get("rimbawan-web-tema")).toBe("gelap");
    expect(gantiPemilikSetelan(s, "A")).toBe(false);
  });

  it("counts everything the calculator keeps across reloads as the account's, an unfinished tally change included", () => {
    expect(KUNCI_SETELAN_AKUN).toEqual(expect.arrayContaining([...KUNCI_TAHAN]));
  });

  it("a broken storage changes nothing and does not throw", () => {
    const s: Simpanan = {
      getItem: () => {
        throw new Error("SecurityError");
      },
      setItem: () => undefined,
      removeItem: () => undefined,
    };
    expect(gantiPemilikSetelan(s, "A")).toBe(false);
  });
});

describe("start-up gate order", () => {
  const dasar = { memuat: false, adaSesi: true, pemulihanSandi: false, memuatTim: false, adaPerusahaan: true };
  it.each<[string, Partial<Parameters<typeof pilihLayar>[0]>, string]>([
    ["reading the session", { memuat: true, adaSesi: false }, "memuat"],
    ["no session, even mid-reset", { adaSesi: false, pemulihanSandi: true }, "masuk"],
    ["a reset link before the membership", { pemulihanSandi: true, memuatTim: true }, "sandi-baru"],
    ["membership loading", { memuatTim: true }, "memuat-usaha"],
    ["no company, admin unknown", { adaPerusahaan: false }, "periksa-admin"],
    ["no company, administrator", { adaPerusahaan: false, adminPlatform: true }, "admin"],
    ["no company", { adaPerusahaan: false, adminPlatform: false }, "tanpa-usaha"],
    ["a company", {}, "aplikasi"],
  ])("%s", (_n, ubah, layar) => expect(pilihLayar({ ...dasar, ...ubah })).toBe(layar));
});
