import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { amatiPengaturan, bacaPengaturan, KUNCI_PREFIKS_PEMBELIAN, KUNCI_PROFIL, simpanPengaturan } from "./pengaturan";

class Simpanan {
  isi = new Map<string, string>();
  getItem(k: string) {
    return this.isi.get(k) ?? null;
  }
  setItem(k: string, v: string) {
    this.isi.set(k, v);
  }
}

describe("document settings", () => {
  let simpanan: Simpanan;
  beforeEach(() => {
    simpanan = new Simpanan();
    vi.stubGlobal("localStorage", simpanan);
  });
  afterEach(() => vi.unstubAllGlobals());

  it.each([["{tidak json"], ["[1,2]"], ["null"]])("an unreadable object %s gives the defaults", (teks) => {
    simpanan.setItem(KUNCI_PROFIL, teks);
    expect(bacaPengaturan()).toMatchObject({ kertasNota: "a4", templatePembelian: "turus", desimal: 4, notaPenyesuaian: true });
  });

  it("merges stored fields over the defaults, drops wrong kinds and keeps other pages' fields", () => {
    simpanan.setItem(KUNCI_PROFIL, JSON.stringify({ kertasNota: "thermal58", desimal: 9, templatePembelian: "x", label: { a: 1 } }));
    expect(bacaPengaturan()).toMatchObject({ kertasNota: "thermal58", desimal: 4, templatePembelian: "turus", label: { a: 1 } });
  });

  it("saving merges the change, copies the prefixes and tells every listener", () => {
    simpanan.setItem(KUNCI_PROFIL, JSON.stringify({ telepon: "0812" }));
    const dengar = vi.fn();
    const lepas = amatiPengaturan(dengar);
    simpanPengaturan({ prefiksPembelian: "NB" });
    lepas();
    simpanPengaturan({ email: "a@b.id" });
    expect(JSON.parse(simpanan.getItem(KUNCI_PROFIL)!)).toMatchObject({ telepon: "0812", prefiksPembelian: "NB", email: "a@b.id" });
    expect(simpanan.getItem(KUNCI_PREFIKS_PEMBELIAN)).toBe("NB");
    expect(dengar).toHaveBeenCalledTimes(1);
  });
});
