import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../../measure/jenisKayu";
import { bacaItem, barisDariJenis, barisKosong, kelasKolom, periksaPo } from "./isianPo";

const meranti: JenisKayu = {
  id: "m",
  nama: "Meranti",
  dMin: 10,
  dMax: 60,
  varian: [
    { id: "a", label: "Super", panjang: 130, harga: 0, spek: "rotary" },
    { id: "b", label: "Standar", panjang: 130, harga: 500000 },
  ],
  hargaKelas: [
    { dMin: 30, dMax: 999, harga: 1200000, hargaVarian: { b: 0 } },
    { dMin: 10, dMax: 29, harga: 1000000, hargaVarian: { b: 800000 } },
  ],
};

describe("purchase-order rows", () => {
  it("a species row takes the lowest priced class, the first variant's spek text and the first column's classes", () => {
    const b = barisDariJenis("1", meranti);
    expect(b).toMatchObject({ nama: "Meranti", harga: "1000000", spek: "rotary", perKelas: true });
    expect(b.kelas).toEqual([
      { label: "D 10–29", harga: "1000000", volume: "" },
      { label: "D ≥ 30", harga: "1200000", volume: "" },
    ]);
    // Switching to the second column keeps the volume typed for the same class and drops unpriced rows.
    expect(kelasKolom(meranti, 1, [{ label: "D 10–29", harga: "1", volume: "2,5" }])).toEqual([
      { label: "D 10–29", harga: "800000", volume: "2,5" },
    ]);
  });

  it("reads prices down, volumes by the size rule, priced classes only, the column label before the note", () => {
    const b = { ...barisDariJenis("1", meranti), ket: " kering ", kelas: [
      { label: "D 10–29", harga: "1.000.000,9", volume: "1,5" },
      { label: "", harga: "5", volume: "1" },
      { label: "D ≥ 30", harga: "0", volume: "2" },
    ] };
    expect(bacaItem(b, "Super")).toEqual({
      id: "1", nama: "Meranti", spek: "rotary", volume: 0, harga: 1000000, ket: "Super · kering",
      kelas: [{ label: "D 10–29", harga: 1000000, volume: 1.5 }],
    });
    expect(bacaItem({ ...barisKosong("2"), nama: " Kayu campur ", volume: "abc", harga: "-5" })).toEqual({
      id: "2", nama: "Kayu campur", volume: 0, harga: 0, ket: "",
    });
  });

  it.each([
    ["", [], "Isi nama supplier tujuan PO."],
    ["Pak Darto", [{ id: "1", nama: "Jabon", volume: 0, harga: 1, ket: "" }], "Isi perkiraan volume (m³) untuk Jabon."],
    ["Pak Darto", [{ id: "1", nama: "Jabon", volume: 5, harga: 1, ket: "", kelas: [] }], "Jabon: isi minimal satu kelas diameter dengan harga."],
    ["Pak Darto", [{ id: "1", nama: "Jabon", volume: 0, harga: 0, ket: "", kelas: [{ label: "D 10–19", harga: 1, volume: 0 }] }], null],
  ])("checks before printing (%s)", (supplier, item, pesan) => {
    expect(periksaPo(supplier, item)).toBe(pesan);
  });
});
