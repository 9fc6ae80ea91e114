import { describe, expect, it } from "vitest";
import type { Supplier } from "../../cloud/master/rekamanMaster";
import { cariBuyer, gantiNamaPenjual, keteranganSupplier, resolveSupplier } from "./pihak";

const suppliers: Supplier[] = [
  { id: "2", nama: "Budi", kode: "SUP-0002" },
  { id: "1", nama: "SUP-0002", kode: "SUP-0001" },
  { id: "3", nama: "Andi", kode: "SUP-0003", nonaktif: true },
];

describe("supplier resolution", () => {
  it.each<[string, string, string, string | undefined]>([
    ["sup-0002 · budi ", "Budi", "SUP-0002", undefined],
    ["SUP-0002", "Budi", "SUP-0002", undefined],
    ["  budi", "Budi", "SUP-0002", undefined],
    ["Andi", "UMUM", "UMUM", "Andi"],
    ["Pak Budi", "UMUM", "UMUM", "Pak Budi"],
    ["umum", "UMUM", "UMUM", undefined],
    ["", "UMUM", "UMUM", undefined],
  ])("%j", (teks, pihak, kode, namaPenjual) => {
    const p = resolveSupplier(suppliers, teks);
    expect([p.pihak, p.kodePihak, p.namaPenjual]).toEqual([pihak, kode, namaPenjual]);
  });

  it("explains the match", () => {
    expect(keteranganSupplier(resolveSupplier(suppliers, "budi"), false)).toBe("✓ SUP-0002 · Budi");
    expect(keteranganSupplier(resolveSupplier(suppliers, "Pak Budi"), false)).toBe(
      "Disimpan sebagai supplier UMUM (nama penjual: Pak Budi). Daftarkan supplier baru di Data master.",
    );
    expect(keteranganSupplier(resolveSupplier(suppliers, ""), false)).toBe(
      "Disimpan sebagai supplier UMUM. Daftarkan supplier baru di Data master.",
    );
    expect(keteranganSupplier(resolveSupplier(suppliers, "x"), true)).toBe(
      "Supplier wajib terdaftar: pilih dari daftar, atau daftarkan dulu di Data master.",
    );
  });

  it("replaces the seller's name in the extra information", () => {
    const info = [{ label: "Nama penjual", nilai: "Lama" }, { label: "Asal", nilai: "Garut" }];
    expect(gantiNamaPenjual(info, "Pak Budi")).toEqual([{ label: "Asal", nilai: "Garut" }, { label: "Nama penjual", nilai: "Pak Budi" }]);
    expect(gantiNamaPenjual(info, undefined)).toEqual([{ label: "Asal", nilai: "Garut" }]);
  });

  it("matches a buyer by trimmed name in any case", () => {
    expect(cariBuyer([{ nama: "PT Kayu " }, { nama: "CV Jati" }], " pt kayu")).toEqual({ nama: "PT Kayu " });
    expect(cariBuyer([{ nama: "PT Kayu" }], " ")).toBeUndefined();
  });
});
