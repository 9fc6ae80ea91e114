import { describe, expect, it } from "vitest";
import { barisPilihan, centangAwal, centangBerubah, terapkanCentang } from "./pilihanCetak";
import type { RekapDokumen } from "./rekapDokumen";
import { totalCetak } from "./totalCetak";

const rekap: RekapDokumen = {
  id: "r",
  status: "pembelian",
  nilai: 1_000_000,
  nilaiAkhir: 880_000,
  transaksi: {
    penyesuaian: [
      { id: "bm", label: "BM", jumlah: 100_000, jenis: "potongan" },
      { id: "lama", label: "Ongkos", jumlah: 20_000, jenis: "potongan", tanpaNota: true },
      { id: "upah", label: "Upah BM", jumlah: 5_000, jenis: "tambahan", pabrik: true },
      { id: "timbang", label: "Timbang", jumlah: 7_000, jenis: "tambahan", pabrik: true, biayaId: "c" },
    ],
  },
};

describe("print choices", () => {
  it("offers every row but the mill-borne ones no cost produced, ticked unless hidden", () => {
    expect(barisPilihan(rekap).map((p) => p.id)).toEqual(["bm", "lama", "timbang"]);
    expect([...centangAwal(rekap)]).toEqual(["bm", "timbang"]);
    expect(centangBerubah(rekap, centangAwal(rekap))).toBe(false);
  });

  it("an unticked row leaves the printed total only, and is stored hidden for the next print", () => {
    const dicetak = terapkanCentang(rekap, new Set(["lama", "timbang"]));
    expect(totalCetak(dicetak, true)).toBe(980_000);
    expect(dicetak.nilaiAkhir).toBe(880_000);
    expect(dicetak.transaksi!.penyesuaian!.map((p) => [p.id, p.tanpaNota ?? false])).toEqual([
      ["bm", true],
      ["lama", false],
      ["upah", false],
      ["timbang", false],
    ]);
    expect(centangBerubah(rekap, new Set(["lama", "timbang"]))).toBe(true);
    expect([...centangAwal(dicetak)]).toEqual(["lama", "timbang"]);
  });
});
