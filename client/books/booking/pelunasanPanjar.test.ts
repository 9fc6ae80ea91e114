import { describe, expect, it } from "vitest";
import { lunasiPanjar, type TransaksiPemotong } from "./pelunasanPanjar";
import type { Utang } from "./utang";

const panjar = (pembayaran: Utang["pembayaran"] = []): Utang => ({
  id: "dp1",
  arah: "piutang",
  tipePihak: "supplier",
  pihak: "Budi",
  jumlah: 2000000,
  tanggal: "2026-03-01T00:00:00.000Z",
  catatan: "",
  pembayaran,
  panjar: true,
});

function beli(id: string, jumlah: number, waktu: string, lain: Partial<TransaksiPemotong> = {}): TransaksiPemotong {
  return {
    id,
    status: "pembelian",
    waktuTransaksi: waktu,
    judul: `Pembelian ${id}`,
    transaksi: { noNota: `RB-P-2603-${id}`, penyesuaian: [{ jenis: "potongan", jumlah, panjarId: "dp1" }] },
    ...lain,
  };
}

const tunai = { id: "tunai", tanggal: "2026-03-02T00:00:00.000Z", jumlah: 100000, catatan: "Kembali" };

describe("settling advances", () => {
  it("one generated payment per deducting transaction, after the ordinary ones, by date", () => {
    const [u] = lunasiPanjar(
      [panjar([tunai])],
      [beli("b", 500000, "2026-03-05T00:00:00.000Z"), beli("a", 1500000, "2026-03-04T00:00:00.000Z")],
    );
    expect(u!.pembayaran).toEqual([
      tunai,
      { id: "panjar-a", tanggal: "2026-03-04T00:00:00.000Z", jumlah: 1500000, catatan: "Dipotong di nota RB-P-2603-a" },
      { id: "panjar-b", tanggal: "2026-03-05T00:00:00.000Z", jumlah: 500000, catatan: "Dipotong di nota RB-P-2603-b" },
    ]);
  });

  it("deleting a transaction removes its payment; an unchanged advance is not written", () => {
    const a = beli("a", 1500000, "2026-03-04T00:00:00.000Z");
    const b = beli("b", 500000, "2026-03-05T00:00:00.000Z");
    const [u] = lunasiPanjar([panjar()], [a, b]);
    expect(lunasiPanjar([u!], [a, b])).toEqual([]);
    expect(lunasiPanjar([u!], [a, b], { tanpa: "b" })[0]!.pembayaran.map((p) => p.id)).toEqual(["panjar-a"]);
  });

  it("a saved version replaces the stored one; rows of several lines add up; drafts and surcharges do not count", () => {
    const a = beli("a", 1, "2026-03-04T00:00:00.000Z");
    const ganti = beli("a", 0, "2026-03-04T00:00:00.000Z", {
      transaksi: {
        noNota: "",
        penyesuaian: [
          { jenis: "potongan", jumlah: 300000, panjarId: "dp1" },
          { jenis: "potongan", jumlah: 200000, panjarId: "dp1" },
          { jenis: "tambahan", jumlah: 999, panjarId: "dp1" },
        ],
      },
    });
    const draf = beli("d", 700000, "2026-03-06T00:00:00.000Z", { status: "draft" });
    const [u] = lunasiPanjar([panjar()], [a, draf], { ganti });
    expect(u!.pembayaran).toEqual([
      { id: "panjar-a", tanggal: "2026-03-04T00:00:00.000Z", jumlah: 500000, catatan: "Dipotong di nota Pembelian a" },
    ]);
  });

  it("keeps the deductions of transactions this device cannot see", () => {
    const lain = { id: "panjar-lain", tanggal: "2026-03-03T00:00:00.000Z", jumlah: 250000, catatan: "Dipotong di nota X" };
    const [u] = lunasiPanjar([panjar([lain])], [beli("a", 1000, "2026-03-04T00:00:00.000Z")]);
    expect(u!.pembayaran.map((p) => p.id)).toEqual(["panjar-lain", "panjar-a"]);
  });

  it("does nothing without an advance", () => {
    const biasa = { ...panjar(), panjar: undefined };
    expect(lunasiPanjar([biasa], [beli("a", 1000, "2026-03-04T00:00:00.000Z")])).toEqual([]);
  });
});
