import { describe, expect, it } from "vitest";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { entriAktif, halamanDariFragmen, tabAktif, tabTerlihat, tujuanKembali } from "./navigasi";

const pemilik: KonteksMenu = { pengguna: { uid: "u", peran: "pemilik" } };
const staf = (...akses: string[]): KonteksMenu => ({ pengguna: { uid: "u", peran: "petugas", akses } });
const kepala = (...akses: string[]): KonteksMenu => ({ pengguna: { uid: "u", peran: "petugas", kepala: true, akses } });

describe("bottom tabs", () => {
  it.each([
    ["an owner", pemilik, ["dashboard", "catat", "kalkulator", "laporan", "menu"]],
    ["four allowed tabs besides the calculator", staf("dashboard", "calculator", "laporan"), ["dashboard", "catat", "kalkulator", "laporan", "menu"]],
    ["three besides the calculator", staf("calculator", "laporan"), ["catat", "laporan", "kalkulator", "menu"]],
    ["two besides the calculator", staf("calculator"), ["catat", "kalkulator", "menu"]],
    ["no calculator", staf("dashboard"), ["dashboard", "catat", "menu"]],
  ])("%s", (_nama, k, tab) => {
    expect(tabTerlihat(k)).toEqual(tab);
  });

  it.each([
    ["riwayat", "catat"],
    ["kas", "catat"],
    ["jenis", "menu"],
    ["kalkulator", "kalkulator"],
    ["menu", "menu"],
    ["balok", undefined],
  ] as const)("on %s the active tab is %s", (halaman, tab) => {
    expect(tabAktif(halaman)).toBe(tab);
  });
});

describe("the page from the address", () => {
  it.each([
    ["#/kas", pemilik, "kas"],
    ["#/kas?x=1", pemilik, "kas"],
    ["#/tidak-ada", pemilik, "dashboard"],
    ["", pemilik, "dashboard"],
    ["#kamera-abc", pemilik, "dashboard"],
    ["#/catat", pemilik, "catat"],
    ["#/menu", staf(), "menu"],
    ["#/catat", staf(), "catat"],
    ["#/kas", staf("dashboard", "calculator", "riwayat", "kendaraan"), "dashboard"],
    ["#/kas", staf("calculator"), "kalkulator"],
    ["#/", staf("riwayat"), "riwayat"],
    ["#/gaji", kepala(), "dashboard"],
    ["#/gaji", staf("gaji"), "gaji"],
    ["#/jejak", staf("dashboard"), "dashboard"],
    ["#/jejak", kepala(), "jejak"],
    ["#/notifikasi", kepala(), "notifikasi"],
    ["#/admin", pemilik, "dashboard"],
  ] as const)("%s", (fragmen, k, halaman) => {
    expect(halamanDariFragmen(fragmen, k)).toBe(halaman);
  });

  it("follows the business profile for module pages and keeps wages reachable when wage records exist", () => {
    const profil = { kegiatan: ["beli_log"] };
    expect(halamanDariFragmen("#/makelar", { ...pemilik, profil })).toBe("dashboard");
    expect(halamanDariFragmen("#/upah", { ...pemilik, profil })).toBe("dashboard");
    expect(halamanDariFragmen("#/upah", { ...pemilik, profil, adaUpah: true })).toBe("upah");
    expect(halamanDariFragmen("#/makelar", pemilik)).toBe("makelar");
  });
});

describe("markers and the way back", () => {
  it.each([
    ["catat", "riwayat"],
    ["menu", "pengaturan"],
    ["kas", "kas"],
  ] as const)("the sidebar marks %s as %s", (halaman, entri) => {
    expect(entriAktif(halaman)).toBe(entri);
  });

  it.each([
    ["kas", "catat"],
    ["tim", "menu"],
    ["balok", "dashboard"],
    ["catat", "dashboard"],
  ] as const)("without history Kembali leaves %s for %s", (halaman, tujuan) => {
    expect(tujuanKembali(halaman)).toBe(tujuan);
  });
});
