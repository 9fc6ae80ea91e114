// Stored report choices are normalised on every read, so whatever the browser holds draws a valid report.
import { describe, expect, it } from "vitest";
import { ukuranKanvas, type IdRasio } from "./kolom";
import { normalisasiPeta, TAUTAN_AWAL, UBIN_AWAL } from "./peta";
import { normalisasiSetelan } from "./setelan";

const AWAL = {
  template: "stempel",
  rasio: "asli",
  kolom: ["waktu", "lokasi", "kendaraan", "jenis", "batang", "volume"],
  custom: [],
  judul: "",
  peta: false,
};

describe("report settings", () => {
  it.each([
    ["nothing stored", undefined, AWAL],
    ["not an object", "stempel", AWAL],
    ["unknown template and ratio", { template: "neon", rasio: "3:2" }, AWAL],
    ["map only when exactly true", { peta: "true" }, AWAL],
    ["fields in canonical order, unknown ones dropped", { kolom: ["volume", "x", "waktu", "nota", "volume"] }, { ...AWAL, kolom: ["waktu", "nota", "volume"] }],
    ["no fields chosen stays empty", { kolom: [] }, { ...AWAL, kolom: [] }],
    ["title cut to 50", { judul: "J".repeat(60), template: "blueprint", peta: true }, { ...AWAL, judul: "J".repeat(50), template: "blueprint", peta: true }],
    [
      "custom fields: at most 6, texts cut, ids filled in",
      { custom: [{ label: "L".repeat(40), nilai: "N".repeat(90) }, { id: "a", label: 5, nilai: "x" }, ...Array(6).fill({ id: "z" })] },
      {
        ...AWAL,
        custom: [
          { id: "c0", label: "L".repeat(30), nilai: "N".repeat(80) },
          { id: "a", label: "", nilai: "x" },
          ...Array(4).fill({ id: "z", label: "", nilai: "" }),
        ],
      },
    ],
  ])("%s", (_, mentah, harapan) => expect(normalisasiSetelan(mentah)).toEqual(harapan));
});

describe("canvas size", () => {
  it.each<[IdRasio, { width: number; height: number } | undefined, number]>([
    ["asli", { width: 4000, height: 1000 }, 608],
    ["asli", { width: 1000, height: 4000 }, 1920],
    ["asli", { width: 480, height: 360 }, 810],
    ["asli", undefined, 1350],
    ["1:1", { width: 4000, height: 1000 }, 1080],
    ["4:5", undefined, 1350],
    ["9:16", { width: 480, height: 360 }, 1920],
  ])("%s %o → 1080 × %d", (rasio, foto, tinggi) => expect(ukuranKanvas(rasio, foto)).toEqual({ width: 1080, height: tinggi }));
});

describe("map addresses", () => {
  it.each([
    [undefined, { ubin: UBIN_AWAL, tautan: TAUTAN_AWAL }],
    [{ ubin: "http://127.0.0.1:8080/{z}/{x}/{y}.png" }, { ubin: "http://127.0.0.1:8080/{z}/{x}/{y}.png", tautan: TAUTAN_AWAL }],
    [{ ubin: "https://ubin.contoh/{z}/{x}.png" }, { ubin: UBIN_AWAL, tautan: TAUTAN_AWAL }],
    [{ ubin: "javascript:alert(1)//{z}{x}{y}" }, { ubin: UBIN_AWAL, tautan: TAUTAN_AWAL }],
    [{ ubin: "file:///{z}/{x}/{y}" }, { ubin: UBIN_AWAL, tautan: TAUTAN_AWAL }],
    [{ tautan: "https://peta.contoh/?q={lat},{lon}" }, { ubin: UBIN_AWAL, tautan: "https://peta.contoh/?q={lat},{lon}" }],
    [{ tautan: "data:text/html,{lat}{lon}" }, { ubin: UBIN_AWAL, tautan: TAUTAN_AWAL }],
  ])("%o", (mentah, harapan) => expect(normalisasiPeta(mentah)).toEqual(harapan));
});
