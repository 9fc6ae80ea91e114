import { describe, expect, it } from "vitest";
import { boleh, hakGaji, hakManajer, hakNotifikasi, KUNCI_AKSES, presetDari, type Pengguna } from "./hak";
import { tentukanCabang } from "./cabangAktif";

const staf = (akses: string[] | null, kepala = false): Pengguna => ({ uid: "u", peran: "petugas", kepala, akses });

describe("rights", () => {
  it.each<[string, Pengguna, string, boolean]>([
    ["no membership", {}, "kas", true],
    ["owner with an empty list", { peran: "pemilik", akses: [] }, "kas", true],
    ["branch head with an empty list", staf([], true), "kas", true],
    ["staff without a list", staf(null), "laporan", true],
    ["staff with the key", staf(["kas"]), "kas", true],
    ["staff without the key", staf(["kas"]), "utang", false],
  ])("boleh: %s", (_n, p, kunci, hasil) => expect(boleh(p, kunci)).toBe(hasil));

  it.each<[string, Pengguna, boolean, boolean, boolean]>([
    // name, user, salary, manager, notifications
    ["no membership", {}, true, false, false],
    ["owner", { peran: "pemilik" }, true, true, true],
    ["branch head without gaji", staf(null, true), false, true, true],
    ["staff with all keys", staf(null), false, false, false],
    ["staff granted gaji", staf(["gaji"]), true, false, false],
  ])("salary, manager and notification rights: %s", (_n, p, gaji, manajer, notifikasi) => {
    expect([hakGaji(p), hakManajer(p), hakNotifikasi(p)]).toEqual([gaji, manajer, notifikasi]);
  });

  it("presets match as sets, leaving gaji aside", () => {
    const semua12 = KUNCI_AKSES.map((k) => k.kunci);
    expect(presetDari(null)).toBe("semua");
    expect(presetDari(semua12)).toBe("semua");
    expect(presetDari([...semua12, "gaji"])).toBe("semua");
    expect(hakGaji(staf([...semua12, "gaji"]))).toBe(true);
    expect(presetDari(["kendaraan", "riwayat", "calculator", "dashboard"])).toBe("tally");
    expect(presetDari(semua12.filter((k) => k !== "laporan"))).toBe("admin");
    expect(presetDari(["kas"])).toBe("khusus");
    expect(presetDari([])).toBe("khusus");
  });
});

describe("active branch", () => {
  const A = { id: "a", nama: "Utama", alamat: "" };
  const B = { id: "b", nama: "Kudus", alamat: "" };

  it.each<[string, Parameters<typeof tentukanCabang>, ReturnType<typeof tentukanCabang>]>([
    ["owner chooses a branch", [{ peran: "pemilik", cabangId: "a" }, [A, B], "b"], { cabangAktif: "b", cabangTerkunci: false }],
    ["owner's unknown choice is all branches", [{ peran: "pemilik" }, [A, B], "x"], { cabangAktif: "", cabangTerkunci: false }],
    ["one branch: no choice holds", [{ peran: "pemilik" }, [A], "a"], { cabangAktif: "", cabangTerkunci: false }],
    ["staff pinned to their branch", [{ peran: "petugas", cabangId: "b" }, [A, B], "a"], { cabangAktif: "b", cabangTerkunci: true }],
    ["staff without a branch pinned to the main one", [{ peran: "petugas", cabangId: null }, [A, B], ""], { cabangAktif: "a", cabangTerkunci: true }],
    ["staff whose branch is unknown is not pinned", [{ peran: "petugas", cabangId: "x" }, [A, B], ""], { cabangAktif: "", cabangTerkunci: false }],
    ["no membership", [undefined, [A, B], "b"], { cabangAktif: "b", cabangTerkunci: false }],
  ])("%s", (_n, args, hasil) => expect(tentukanCabang(...args)).toEqual(hasil));
});
