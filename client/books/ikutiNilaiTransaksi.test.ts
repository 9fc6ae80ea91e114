import { describe, expect, it } from "vitest";
import type { EntriKas } from "./booking/kas";
import type { Utang } from "./booking/utang";
import { kasIkutiNilai, utangIkutiNilai } from "./ikutiNilaiTransaksi";

const kas = (id: string, jumlah: number): EntriKas => ({ id, jumlah, jenis: "keluar", tanggal: "", kategori: "Pembelian kayu", catatan: "", rekapId: "r" });
const utang = (id: string, jumlah: number): Utang => ({ id, jumlah, arah: "utang", tipePihak: "supplier", pihak: "A", tanggal: "", catatan: "", pembayaran: [], rekapId: "r" });
const ringkas = (p: { ubah: { id: string; jumlah: number }[]; tetap: { id: string }[] }) => [
  p.ubah.map((r) => `${r.id}=${r.jumlah}`),
  p.tetap.map((r) => r.id),
];

describe("payment records follow a transaction's new final value", () => {
  it.each([
    ["the single matching entry is rewritten", [kas("a", 1_000_000)], 1_000_000, 1_200_000.4, [["a=1200000"], []]],
    ["an old value with a fraction matches its rounded amount", [kas("a", 1_000_001)], 1_000_000.5, 900_000, [["a=900000"], []]],
    ["an entry of another amount (a down payment) is left and named", [kas("a", 300_000)], 1_000_000, 1_200_000, [[], ["a"]]],
    ["two entries are both left", [kas("a", 1_000_000), kas("b", 1_000_000)], 1_000_000, 1_200_000, [[], ["a", "b"]]],
    ["deductions that push the value below 0 never write a negative amount", [kas("a", 1_000_000)], 1_000_000, -50_000, [[], ["a"]]],
    ["nor a value of 0", [kas("a", 1_000_000)], 1_000_000, 0.4, [[], ["a"]]],
    ["an unchanged value touches nothing", [kas("a", 1_000_000)], 1_000_000, 1_000_000.2, [[], []]],
  ])("cash: %s", (_n, daftar, lama, baru, hasil) => {
    expect(ringkas(kasIkutiNilai(daftar, lama, baru))).toEqual(hasil);
  });

  it("every matching debt follows; a value at or below 0 leaves them all", () => {
    const daftar = [utang("a", 500), utang("b", 500), utang("c", 200)];
    expect(ringkas(utangIkutiNilai(daftar, 500, 700))).toEqual([["a=700", "b=700"], ["c"]]);
    expect(ringkas(utangIkutiNilai(daftar, 500, -1))).toEqual([[], ["a", "b", "c"]]);
  });
});
