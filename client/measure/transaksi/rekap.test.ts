import { describe, expect, it } from "vitest";
import { finalValue, nilaiTransaksi } from "./rekap";

const garis = { id: "g", metode: "huber" as const, mode: "diameter" as const, panjang: 1, jumlah: 2, volumeSatuan: 0.5 };

describe("the value of a transaction", () => {
  it.each<[string, Parameters<typeof nilaiTransaksi>[0], number]>([
    ["the final value when present", { nilaiAkhir: 900, nilai: 1000 }, 900],
    ["a final value of 0 is a value", { nilaiAkhir: 0, nilai: 1000 }, 0],
    ["the wood value without a final value", { nilai: 1000 }, 1000],
    ["a wood value of 0 is a value", { nilai: 0, items: [garis], harga: 10 }, 0],
    ["volume × price for the oldest records", { items: [garis], harga: 10 }, 10],
    ["a non-number final value is absent", { nilaiAkhir: null as unknown as number, nilai: 5 }, 5],
  ])("%s", (_, r, nilai) => {
    expect(nilaiTransaksi(r)).toBe(nilai);
  });

  it("final value leaves out rows the company bears and is not rounded", () => {
    expect(
      finalValue(1000.4, [
        { jenis: "potongan", jumlah: 100 },
        { jenis: "tambahan", jumlah: 50 },
        { jenis: "tambahan", jumlah: 300, pabrik: true },
      ]),
    ).toBeCloseTo(950.4, 9);
  });
});
