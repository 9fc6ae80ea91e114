import { describe, expect, it } from "vitest";
import type { Pengguna } from "./hak";
import { halamanDari, menuTampil, type KonteksMenu } from "./menu";
import { bacaProfilUsaha, profilSah } from "./modul";

const halaman = (k: KonteksMenu) => menuTampil(k).map((m) => m.entri.halaman);
const pemilik: Pengguna = { peran: "pemilik" };
const MODUL_HALAMAN = ["upah", "muatan", "makelar", "armada", "produksi", "veneer"];

describe("menu", () => {
  it("without a profile every module page shows; group headings sit on the first visible entry", () => {
    const m = menuTampil({ pengguna: pemilik });
    expect(m.map((x) => x.entri.halaman)).toEqual(expect.arrayContaining(MODUL_HALAMAN));
    expect(m.filter((x) => x.judulGrup).map((x) => [x.judulGrup, x.entri.halaman])).toEqual([
      ["Transaksi", "dashboard"],
      ["Keuangan", "kas"],
      ["Operasional", "muatan"],
      ["Data", "stok"],
      ["Usaha", "tim"],
    ]);
  });

  it("a profile of only log buying hides the module pages; wage records keep the wage page", () => {
    const profil = profilSah({ kegiatan: ["beli_log"] });
    expect(halaman({ pengguna: pemilik, profil }).filter((h) => MODUL_HALAMAN.includes(h))).toEqual([]);
    expect(halaman({ pengguna: pemilik, profil, adaUpah: true }).filter((h) => MODUL_HALAMAN.includes(h))).toEqual(["upah"]);
  });

  it("a heading moves to the first entry the user may see", () => {
    const staf: Pengguna = { peran: "petugas", akses: ["utang", "kendaraan"] };
    const m = menuTampil({ pengguna: staf });
    expect(m.map((x) => x.entri.halaman)).toEqual(["foto", "utang", "master", "tim", "pengaturan"]);
    expect(m.find((x) => x.entri.halaman === "utang")?.judulGrup).toBe("Keuangan");
  });

  it("a branch head without gaji has no salary page; granting gaji adds it", () => {
    expect(halaman({ pengguna: { peran: "petugas", kepala: true, akses: null } })).not.toContain("gaji");
    expect(halaman({ pengguna: { peran: "petugas", kepala: true, akses: ["gaji"] } })).toContain("gaji");
  });

  it.each<[string, string, Pengguna, string]>([
    ["an allowed page", "#/kas", pemilik, "kas"],
    ["an unknown page", "#/tidak-ada", pemilik, "dashboard"],
    ["no fragment", "", pemilik, "dashboard"],
    ["a forbidden page goes to the first visible entry", "#/kas", { peran: "petugas", akses: ["riwayat"] }, "riwayat"],
    ["the admin page for a non-administrator", "#/admin", { peran: "petugas", akses: ["stok"] }, "foto"],
  ])("page from the address: %s", (_n, fragmen, pengguna, hasil) => expect(halamanDari(fragmen, { pengguna })).toBe(hasil));

  it("a stored profile naming no known activity counts as none", () => {
    const simpanan = (isi: unknown) => ({ getItem: () => JSON.stringify(isi) });
    expect(bacaProfilUsaha(simpanan({ profilUsaha: { kegiatan: ["lain"] } }))).toBeUndefined();
    expect(bacaProfilUsaha(simpanan({ profilUsaha: { kegiatan: ["veneer", "x"] } }))?.kegiatan).toEqual(["veneer"]);
    expect(bacaProfilUsaha({ getItem: () => "{rusak" })).toBeUndefined();
  });
});
