import { describe, expect, it } from "vitest";
import { normaliseKolom, ringkasanKolom } from "../../measure/transaksi/formPembelian";
import { geser } from "../geser";
import { ringkasanBiaya, tarifDariIsian } from "./biayaVolumeSetelan";
import { bacaTarifPph } from "./SetelanPph";

describe("volume cost summary", () => {
  it.each([
    [{ id: "a", nama: "x" }, "Pembelian · Dipotong dari tagihan supplier · tarif belum diisi · tercetak di nota"],
    [
      { id: "a", nama: "x", berlaku: "keduanya", aturan: "tambah", tarif: { m: 2000, j: 0 }, cetak: false, nonaktif: true },
      "Pembelian & penjualan · Ditambahkan ke tagihan supplier / buyer · 1 jenis kayu · tidak tercetak (struk terpisah) · nonaktif",
    ],
    [{ id: "a", nama: "x", berlaku: "penjualan", aturan: "pabrik", tarif: { m: 1, j: 2 } }, "Penjualan · Ditanggung pabrik · 2 jenis kayu · tercetak di nota"],
  ] as const)("%j", (biaya, teks) => expect(ringkasanBiaya(biaya)).toBe(teks));

  it("reads typed rates as rounded amounts, drops empty ones and keeps rates of species no longer shown", () => {
    expect(tarifDariIsian({ gone: 5000, m: 100, j: 7 }, { m: "2.500,6", j: "", k: "abc", l: "0" })).toEqual({ gone: 5000, m: 2501 });
  });
});

describe("purchase form layout editor", () => {
  it.each([
    [normaliseKolom([]), "10 tampil · tanpa kolom wajib"],
    [normaliseKolom([{ id: "sopir", tampil: false, wajib: true }, { id: "supplier", wajib: true }, { id: "noNota", wajib: true }]), "9 tampil · 1 wajib"],
  ])("summary %#", (kolom, teks) => expect(ringkasanKolom(kolom)).toBe(teks));

  it.each([
    [1, -1, ["b", "a", "c"]],
    [1, 1, ["a", "c", "b"]],
    [0, -1, ["a", "b", "c"]],
    [2, 1, ["a", "b", "c"]],
  ] as const)("moving item %i by %i", (i, arah, hasil) => expect(geser(["a", "b", "c"], i, arah)).toEqual(hasil));
});

describe("default tax rate input", () => {
  it.each([
    ["0,25", 0.25],
    ["1.5", 1.5],
    ["0", 0],
    ["100", 100],
    ["100,1", null],
    ["-1", null],
    ["", null],
    ["1e2", null],
  ])("%s", (teks, n) => expect(bacaTarifPph(teks)).toBe(n));
});
