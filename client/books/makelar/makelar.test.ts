import { describe, expect, it } from "vitest";
import type { EntriKas } from "../booking/kas";
import { kaliBulat } from "../../format/uang";
import { bacaMakelar, commission } from "../../measure/transaksi/komisi";
import type { Rekap } from "../../measure/transaksi/rekap";
import { rentangPeriode } from "../periode";
import { akunMakelar, komisiRekap, ringkasanMakelar, teksSisa } from "./akunMakelar";

function nota(id: string, tanggal: string, makelar: unknown, isi: Partial<Rekap> = {}): Rekap {
  return { id, tanggal, status: "penjualan", transaksi: { makelar } as Rekap["transaksi"], ...isi } as Rekap;
}

function bayar(id: string, tanggal: string, makelar: string, jumlah: number): EntriKas {
  return { id, tanggal, jenis: "keluar", jumlah, kategori: "Komisi makelar", catatan: makelar, makelar };
}

const log = (volumeSatuan: number, jumlah = 1) => ({ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah, volumeSatuan });

describe("commission of a transaction", () => {
  it.each([
    ["2,5 % of 40.000.000", { nama: "Budi", cara: "persen", tarif: 2.5 }, { nilai: 40_000_000 }, 1_000_000],
    ["2,5 % of 10.000.001 rounds the half-cent down", { nama: "Budi", cara: "persen", tarif: 2.5 }, { nilai: 10_000_001 }, 250_000],
    ["1,15 % of 1.000 is 11,5 and rounds up, not float's 11,4999…", { nama: "Budi", cara: "persen", tarif: 1.15 }, { nilai: 1000 }, 12],
    ["a stored 80 % reads as 50 %", { nama: "Budi", cara: "persen", tarif: 80 }, { nilai: 1000 }, 500],
    ["per m³ on the unrounded volume", { nama: "Budi", cara: "m3", tarif: 1000 }, { items: [log(1.0005)] }, 1001],
    ["per m³ with the rate's whole part", { nama: "Budi", cara: "m3", tarif: 1000.9 }, { items: [log(0.25, 4)] }, 1000],
    ["per note", { nama: "Budi", cara: "nota", tarif: 75_000 }, { nilai: 5 }, 75_000],
    ["an unknown rule reads as per m³", { nama: "Budi", cara: "truk", tarif: 10 }, { items: [log(2)] }, 20],
    ["no name: no broker", { nama: "  ", cara: "nota", tarif: 5 }, {}, 0],
    ["tariff 0: no broker", { nama: "Budi", cara: "nota", tarif: 0 }, {}, 0],
    ["tariff text: no broker", { nama: "Budi", cara: "nota", tarif: "5" }, {}, 0],
    ["a draft earns nothing", { nama: "Budi", cara: "nota", tarif: 5 }, { status: "draf" }, 0],
    ["timber value before adjustments: nilai wins over nilaiAkhir", { nama: "B", cara: "persen", tarif: 10 }, { nilai: 1000, nilaiAkhir: 500 }, 100],
    ["without nilai the final value counts", { nama: "B", cara: "persen", tarif: 10 }, { nilaiAkhir: 500 }, 50],
  ])("%s", (_n, makelar, isi, komisi) => {
    expect(komisiRekap(nota("1", "2026-12-01T00:00:00.000Z", makelar, isi as Partial<Rekap>))).toBe(komisi);
  });

  it("is the same formula the transaction form previews", () => {
    const m = bacaMakelar({ nama: " pak  budi ", cara: "persen", tarif: 1.15 })!;
    expect(m).toEqual({ nama: "pak budi", cara: "persen", tarif: 1.15 });
    expect(commission(m, 0, 1000)).toBe(12);
  });

  it.each([
    [0.1 + 0.2, 10, 1, 3],
    [1.005, 100, 1, 101],
    [4.35, 100, 1, 435],
    [1e21, 2, 100, 2e19],
  ])("kaliBulat(%d, %d, %d) = %d", (a, b, bagi, hasil) => {
    expect(kaliBulat(a, b, bagi)).toBe(hasil);
  });
});

describe("broker accounts", () => {
  it("merges names written differently, shows the latest name and sorts by remaining", () => {
    const akun = akunMakelar(
      [
        nota("1", "2026-12-02T00:00:00.000Z", { nama: "Pak Budi", cara: "nota", tarif: 500_000 }),
        nota("2", "2026-12-01T00:00:00.000Z", { nama: "pak  budi ", cara: "nota", tarif: 100_000 }),
        nota("3", "2026-12-01T00:00:00.000Z", { nama: "Joko", cara: "nota", tarif: 100_000 }),
      ],
      [bayar("k1", "2026-12-03T00:00:00.000Z", "PAK BUDI", 600_000), bayar("k2", "2026-12-04T00:00:00.000Z", "Sari", 50_000)],
    );
    expect(akun.map((a) => [a.nama, a.nota.length, a.komisi, a.dibayar, a.sisa])).toEqual([
      ["Joko", 1, 100_000, 0, 100_000],
      ["PAK BUDI", 2, 600_000, 600_000, 0],
      ["Sari", 0, 0, 50_000, -50_000],
    ]);
    expect(akun[1]!.nota.map((n) => n.rekap.id)).toEqual(["1", "2"]);
    expect(teksSisa(akun[2]!.sisa)).toBe("+Rp 50.000 lebih");
    expect(teksSisa(0)).toBe("Lunas");
  });

  it("drops a deleted transaction but keeps its payments; only cash-out commission entries are payments", () => {
    const akun = akunMakelar(
      [nota("1", "2026-12-01T00:00:00.000Z", { nama: "Budi", cara: "nota", tarif: 500_000 }, { dihapus: "2026-12-02T00:00:00.000Z" })],
      [
        bayar("k1", "2026-12-03T00:00:00.000Z", "Budi", 600_000),
        { ...bayar("k2", "2026-12-03T00:00:00.000Z", "Budi", 1), jenis: "masuk" },
        { ...bayar("k3", "2026-12-03T00:00:00.000Z", "Budi", 1), kategori: "Lainnya" },
      ],
    );
    expect(akun).toHaveLength(1);
    expect(akun.map((a) => [a.komisi, a.dibayar, a.sisa])).toEqual([[0, 600_000, -600_000]]);
  });

  it("sums the unpaid remaining over all time and commission and payments of the period", () => {
    const sekarang = new Date(2026, 11, 15, 12);
    const akun = akunMakelar(
      [
        nota("1", new Date(2026, 11, 2).toISOString(), { nama: "A", cara: "nota", tarif: 300 }),
        nota("2", new Date(2026, 10, 2).toISOString(), { nama: "A", cara: "nota", tarif: 200 }),
        nota("3", new Date(2026, 11, 3).toISOString(), { nama: "B", cara: "nota", tarif: 100 }),
      ],
      [bayar("k1", new Date(2026, 11, 4).toISOString(), "B", 150), bayar("k2", new Date(2026, 10, 4).toISOString(), "A", 100)],
    );
    expect(ringkasanMakelar(akun, rentangPeriode("bulan", sekarang))).toEqual({
      belumDibayar: 400,
      makelarBelumLunas: 1,
      komisiPeriode: 400,
      dibayarPeriode: 150,
    });
  });
});
