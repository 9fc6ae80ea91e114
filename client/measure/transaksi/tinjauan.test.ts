import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../garis";
import type { JenisKayu } from "../jenisKayu";
import { kartuTinjauan, type BahanTinjauan } from "./tinjauan";

const jenis: JenisKayu[] = [
  { id: "m", nama: "Meranti" },
  { id: "s", nama: "Sengon" },
];

const g = (label: string, tengah: number, jumlah: number, panjang = 1.3): GarisUkur => ({
  id: `${label}${tengah}`,
  metode: "huber",
  mode: "diameter",
  tengah,
  panjang,
  jumlah,
  volumeSatuan: 0.1,
  label,
});

function bahan(x: Partial<BahanTinjauan> = {}): BahanTinjauan {
  return {
    jenis: "pembelian",
    lines: [g("Meranti", 30, 2), g("Meranti · A", 22.04, 1, 2.6), g("Sengon", 30, 3)],
    jenisKayu: jenis,
    rincian: [],
    pihak: "Budi",
    kodePihak: "SUP-0001",
    supplierUmum: false,
    noMobil: "b 1 x",
    sopir: "Asep",
    nilaiAkhir: 1000,
    noNota: "RB-P-2611-0001",
    desimal: 2,
    ...x,
  };
}

describe("review cards", () => {
  it("summarise species, logs, volume, diameters, lengths, party, vehicle and total", () => {
    const kartu = kartuTinjauan(bahan());
    expect(kartu.map((k) => [k.judul, k.nilai, k.rincian, k.peringatan])).toEqual([
      ["Jumlah jenis kayu", "2 jenis", ["Meranti", "Sengon"], undefined],
      ["Total batang", "6 btg", ["Meranti: 3 btg", "Sengon: 3 btg"], undefined],
      ["Total volume", "0,60 m³", ["Meranti: 0,30 m³", "Sengon: 0,30 m³"], undefined],
      ["Diameter terbesar", "30 cm", ["2 batang · Meranti", "3 batang · Sengon"], undefined],
      ["Diameter terkecil", "22 cm", ["1 batang · Meranti"], undefined],
      ["Panjang kayu", "130 cm, 260 cm", [], undefined],
      ["Supplier", "Budi", ["SUP-0001"], undefined],
      ["Kendaraan", "B 1 X", ["Sopir: Asep"], undefined],
      ["Total dibayar", "Rp 1.000", ["No. nota RB-P-2611-0001"], undefined],
    ]);
  });

  it("warns about an unregistered supplier, no vehicle, wood without price and a zero total", () => {
    const rincian = Array.from({ length: 6 }, (_, i) => ({ label: `D ${i}`, batang: i + 1, volume: 1, harga: 0, nilai: 0 }));
    const kartu = kartuTinjauan(
      bahan({ pihak: "UMUM", supplierUmum: true, noMobil: " ", sopir: "", rincian, nilaiAkhir: 0, lines: [g("Sengon", 30, 1)] }),
    );
    const peringatan = Object.fromEntries(kartu.filter((k) => k.peringatan).map((k) => [k.judul, k.peringatan]));
    expect(peringatan).toEqual({
      Supplier: "Supplier tidak terdaftar: disimpan sebagai UMUM",
      Kendaraan: "No. mobil & sopir kosong",
      "Kayu tanpa harga": "Harga belum diisi: kayu ini tidak ikut dibayar / ditagih",
      "Total dibayar": "Total Rp 0: harga belum diatur?",
    });
    expect(kartu.find((k) => k.judul === "Kayu tanpa harga")).toMatchObject({
      nilai: "6 baris Rp 0",
      rincian: ["D 0 · 1 btg", "D 1 · 2 btg", "D 2 · 3 btg", "D 3 · 4 btg", "+2 baris lain"],
    });
    expect(kartu.some((k) => k.judul === "Diameter terkecil")).toBe(false);
  });

  it("a sale without a buyer name", () => {
    const kartu = kartuTinjauan(bahan({ jenis: "penjualan", pihak: "", kodePihak: "" }));
    expect(kartu.find((k) => k.judul === "Buyer")).toMatchObject({ nilai: "-", peringatan: "Nama belum diisi" });
    expect(kartu.at(-1)!.judul).toBe("Total tagihan");
  });
  it("a sale from the beam calculator counts its tabs, pieces and volume", () => {
    const tab = (id: string, nama: string) => ({ id, nama, ukuran: [{ id: "u", panjang: 400, tebal: 5, lebar: [10] }] });
    const kartu = kartuTinjauan(
      bahan({ jenis: "penjualan", lines: [], bagian: [{ tab: tab("a", "Usuk"), isian: { "u|10": 12 }, harga: 0 }, { tab: tab("b", "Reng"), isian: { "u|10": 3 }, harga: 0 }] }),
    );
    expect(kartu.slice(0, 3)).toEqual([
      { judul: "Jumlah jenis kayu", nilai: "2 jenis", rincian: ["Usuk", "Reng"] },
      { judul: "Total batang", nilai: "15 btg", rincian: ["Usuk: 12 btg", "Reng: 3 btg"] },
      { judul: "Total volume", nilai: "0,30 m³", rincian: ["Usuk: 0,24 m³", "Reng: 0,06 m³"] },
    ]);
  });
});
