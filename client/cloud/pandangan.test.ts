import { describe, expect, it } from "vitest";
import { bangunPandangan, penandaBaru, type Akses } from "./pandangan";
import { snapshotKosong } from "./snapshot";

const semua = {
  ...snapshotKosong(),
  riwayat: [
    { id: "utama-tanpa-cabang", dibuatOleh: "lain" },
    { id: "cabang-b-milik-saya", cabangId: "B", dibuatOleh: "saya" },
    { id: "cabang-b-orang-lain", cabangId: "B", dibuatOleh: "lain" },
    { id: "cabang-b-tanpa-pembuat", cabangId: "B" },
    { id: "koreksi-b", cabangId: "B", status: "koreksi" },
  ],
  kas: [{ id: "kas-a", cabangId: "A" }, { id: "kas-tanpa" }, { id: "kas-b", cabangId: "B" }],
  master: { ...snapshotKosong().master, supplier: [{ id: "s", cabangId: "B" }] },
};

const ids = (d: { id: string }[]) => d.map((r) => r.id);

describe("the screens' view", () => {
  it.each<[string, Akses, string[], string[]]>([
    ["all branches", { cabangUtama: "A" }, ["utama-tanpa-cabang", "cabang-b-milik-saya", "cabang-b-orang-lain", "cabang-b-tanpa-pembuat"], ["kas-a", "kas-tanpa", "kas-b"]],
    ["the main branch takes records without a branch", { cabangAktif: "A", cabangUtama: "A" }, ["utama-tanpa-cabang"], ["kas-a", "kas-tanpa"]],
    ["branch B", { cabangAktif: "B", cabangUtama: "A" }, ["cabang-b-milik-saya", "cabang-b-orang-lain", "cabang-b-tanpa-pembuat"], ["kas-b"]],
    [
      "staff without the transaksi key see their own and creator-less records",
      { uid: "saya", peran: "petugas", akses: ["kas"], cabangAktif: "B", cabangUtama: "A" },
      ["cabang-b-milik-saya", "cabang-b-tanpa-pembuat"],
      ["kas-b"],
    ],
    [
      "staff with the key list absent have every key",
      { uid: "saya", peran: "petugas", akses: null, cabangAktif: "B", cabangUtama: "A" },
      ["cabang-b-milik-saya", "cabang-b-orang-lain", "cabang-b-tanpa-pembuat"],
      ["kas-b"],
    ],
    [
      "a branch head is not restricted",
      { uid: "saya", peran: "petugas", kepala: true, akses: [], cabangAktif: "B", cabangUtama: "A" },
      ["cabang-b-milik-saya", "cabang-b-orang-lain", "cabang-b-tanpa-pembuat"],
      ["kas-b"],
    ],
  ])("%s", (_nama, akses, riwayat, kas) => {
    const p = bangunPandangan(semua, akses);
    expect(ids(p.data.riwayat)).toEqual(riwayat);
    expect(ids(p.data.kas)).toEqual(kas);
    expect(ids(p.data.master.supplier)).toEqual(["s"]);
  });

  it("keeps stock corrections out of riwayat and hands them over branch-filtered", () => {
    expect(ids(bangunPandangan(semua, {}).semua.riwayat)).not.toContain("koreksi-b");
    expect(ids(bangunPandangan(semua, { cabangAktif: "B" }).koreksiStok)).toEqual(["koreksi-b"]);
    expect(bangunPandangan(semua, { cabangAktif: "A", cabangUtama: "A" }).koreksiStok).toEqual([]);
  });
});

describe("penandaBaru", () => {
  it.each<[string, Akses, string | undefined, object]>([
    ["the given branch wins", { uid: "u", cabangAktif: "B", cabangUtama: "A" }, "C", { cabangId: "C", dibuatOleh: "u" }],
    ["else the active branch", { uid: "u", cabangAktif: "B", cabangUtama: "A" }, undefined, { cabangId: "B", dibuatOleh: "u" }],
    ["else the first branch", { uid: "u", cabangUtama: "A" }, undefined, { cabangId: "A", dibuatOleh: "u" }],
    ["no branch and no user: nothing", {}, undefined, {}],
  ])("%s", (_nama, akses, cabang, hasil) => {
    expect(penandaBaru(akses, cabang)).toEqual(hasil);
  });
});
