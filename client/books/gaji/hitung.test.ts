import { describe, expect, test } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import { bersihAtur, geserPeriode, namaPeriode, tanggalGajianSlip, totalBulan, totalSlip } from "./hitung";
import { atur, slip } from "./uji/contoh";

describe("slip totals", () => {
  test.each([
    {
      kasus: "base, allowance, deduction and an advance",
      isi: { kasbon: [{ utangId: "k1", jumlah: 500_000, keterangan: "" }] },
      hasil: { pendapatan: 3_500_000, potongan: 100_000, kasbon: 500_000, bersih: 2_900_000 },
    },
    {
      kasus: "extras count as income",
      isi: { tambahan: [{ id: "x", nama: "Lembur", jumlah: 250_000 }] },
      hasil: { pendapatan: 3_750_000, potongan: 100_000, kasbon: 0, bersih: 3_650_000 },
    },
    {
      kasus: "amounts are rounded before summing; non-numbers count 0",
      isi: {
        gajiPokok: 1000.5,
        tunjangan: [{ id: "t", nama: "a", jumlah: 0.4 }, { id: "u", nama: "b", jumlah: "9" as unknown as number }],
        potongan: [{ id: "p", nama: "c", jumlah: 0.5 }],
      },
      hasil: { pendapatan: 1001, potongan: 1, kasbon: 0, bersih: 1000 },
    },
    {
      kasus: "a net below 0 is reported as it is",
      isi: { gajiPokok: 0, tunjangan: [], kasbon: [{ utangId: "k1", jumlah: 50, keterangan: "" }] },
      hasil: { pendapatan: 0, potongan: 100_000, kasbon: 50, bersih: -100_050 },
    },
  ])("$kasus", ({ isi, hasil }) => {
    expect(totalSlip(slip(isi))).toEqual(hasil);
  });

  test("setup net ignores advances and extras", () => {
    expect(bersihAtur(atur())).toBe(3_400_000);
  });

  test("month totals split paid and unpaid", () => {
    const t = totalBulan([
      slip({ id: "s1", dibayar: { tanggal: "2026-02-28T05:00:00.000Z" } }),
      slip({ id: "s2", kasbon: [{ utangId: "k1", jumlah: 400_000, keterangan: "" }] }),
    ]);
    expect(t).toEqual({
      jumlah: 2,
      pendapatan: 7_000_000,
      potongan: 200_000,
      kasbon: 400_000,
      bersih: 6_400_000,
      dibayar: 3_400_000,
      belum: 3_000_000,
    });
  });
});

describe("periods", () => {
  test.each([
    ["2026-01", 1, "2026-02"],
    ["2026-12", 1, "2027-01"],
    ["2026-01", -1, "2025-12"],
  ])("%s moved by %i is %s", (p, n, hasil) => expect(geserPeriode(p, n)).toBe(hasil));

  test("month names are Indonesian", () => expect(namaPeriode("2026-08")).toBe("Agustus 2026"));
});

diSetiapZona(() => {
  test.each([
    { periode: "2026-02", tgl: 31, lokal: "2026-02-28 12:00" },
    { periode: "2028-02", tgl: 31, lokal: "2028-02-29 12:00" },
    { periode: "2026-03", tgl: 28, lokal: "2026-03-28 12:00" },
    { periode: "2026-03", tgl: 0, lokal: "2026-03-01 12:00" },
    { periode: "2026-03", tgl: -5, lokal: "2026-03-01 12:00" },
    { periode: "2026-03", tgl: 15.9, lokal: "2026-03-15 12:00" },
  ])("payday $tgl of $periode is $lokal local", ({ periode, tgl, lokal: waktu }) => {
    expect(tanggalGajianSlip(periode, tgl)).toBe(lokal(waktu).toISOString());
  });
});
