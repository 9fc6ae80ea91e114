import { describe, expect, it } from "vitest";
import type { EntriKas } from "../booking/kas";
import type { Rekap } from "../../measure/transaksi/rekap";
import { rentangPeriode } from "../periode";
import { akunTruk, bacaBiayaTruk, biayaTrukRit, totalArmada, type KendaraanArmada } from "./akunTruk";
import { entriBiayaTruk } from "./catatBiaya";
import { lepasTruk, tambahTruk } from "./tambahTruk";

const semua = rentangPeriode("semua", new Date(2026, 11, 15));

function biaya(id: string, noMobil: string, jumlah: number, armada: Record<string, unknown> = {}, tanggal = "2026-12-05T00:00:00.000Z"): EntriKas {
  return { id, tanggal, jenis: "keluar", jumlah, kategori: "Biaya armada", catatan: "", armada: { noMobil, jenis: "solar", ...armada } };
}

function rit(id: string, noMobil: string, volume: number, isi: Partial<Rekap> = {}): Rekap {
  return {
    id,
    tanggal: `2026-12-0${id.length}T00:00:00.000Z`,
    status: "pembelian",
    items: [{ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah: 1, volumeSatuan: volume }],
    transaksi: { noMobil },
    ...isi,
  } as Rekap;
}

describe("reading a truck cost", () => {
  it.each([
    ["a fuel cost with litres rounded to one decimal", biaya("1", "k 1234  ab", 10, { liter: 45.46 }), "K 1234 AB", "solar", 45.5],
    ["an unknown type reads as lainnya; litres only count for fuel", biaya("1", "K1", 10, { jenis: "bensin", liter: 3 }), "K1", "lainnya", undefined],
    ["litres at 0 are left out", biaya("1", "K1", 10, { liter: 0 }), "K1", "solar", undefined],
  ])("%s", (_n, entri, noMobil, jenis, liter) => {
    const b = bacaBiayaTruk(entri);
    expect([b?.noMobil, b?.jenis, b?.liter]).toEqual([noMobil, jenis, liter]);
  });

  it.each([
    ["a plate of only spaces, points and hyphens", biaya("1", " .- ", 10)],
    ["another category", { ...biaya("1", "K1", 10), kategori: "Solar" }],
    ["cash in", { ...biaya("1", "K1", 10), jenis: "masuk" as const }],
    ["no truck tag", { ...biaya("1", "K1", 10), armada: undefined }],
  ])("%s is not a truck cost", (_n, entri) => {
    expect(bacaBiayaTruk(entri)).toBeNull();
  });
});

describe("truck accounts", () => {
  it("merges two master records of one plate, counts trips by key and divides the cost", () => {
    const kendaraan: KendaraanArmada[] = [
      { id: "v1", noMobil: "K 1234 AB", sopir: "Joko", armada: true },
      { id: "v2", noMobil: "K1234AB", armada: true },
      { id: "v3", noMobil: "B 1 X" },
    ];
    const riwayat = [
      rit("a", "k-1234 ab", 10),
      rit("bb", "K1234AB", 12),
      rit("ccc", "K 1234 AB", 8, { status: "penjualan" }),
      rit("dddd", "K 1234 AB", 5, { status: "draf" }),
      rit("eeeee", "K 1234 AB", 5, { dihapus: "2026-12-09T00:00:00.000Z" }),
    ];
    const akun = akunTruk(kendaraan, riwayat, [biaya("k", "K 1234.AB", 1_000_000)], semua);
    expect(akun).toHaveLength(1);
    expect(akun[0]).toMatchObject({ noMobil: "K 1234 AB", terdaftar: true, sopir: "Joko", volume: 30, total: 1_000_000, perRit: 333_333, perM3: 33_333 });
    expect(akun[0]!.rit.map((r) => r.rekap.id)).toEqual(["ccc", "bb", "a"]);
    expect(totalArmada(akun)).toEqual({ truk: 1, rit: 3, volume: 30, biaya: 1_000_000, perRit: 333_333, perM3: 33_333 });
  });

  it("keeps a released truck with costs as unregistered, with the driver of its first trip naming one", () => {
    const akun = akunTruk(
      [{ id: "v1", noMobil: "K 9 A", armada: true }],
      [rit("a", "B 7 C", 0, { transaksi: { noMobil: "B 7 C", sopir: " Dedi " } })],
      [biaya("k1", "B 7 C", 500, { jenis: "servis" }), biaya("k2", "B 7 C", 700, {}, "2026-12-07T00:00:00.000Z")],
      semua,
    );
    expect(akun.map((a) => [a.noMobil, a.terdaftar, a.sopir, a.perM3])).toEqual([
      ["K 9 A", true, "", 0],
      ["B 7 C", false, "Dedi", 0],
    ]);
    expect(akun[1]!.perJenis).toEqual([
      { jenis: "solar", jumlah: 700 },
      { jenis: "servis", jumlah: 500 },
    ]);
    expect(akun[1]!.terakhir).toBe("2026-12-07T00:00:00.000Z");
  });

  it("sorts registered first, then by trips, cost and number", () => {
    const akun = akunTruk(
      [
        { id: "1", noMobil: "Z 1", armada: true },
        { id: "2", noMobil: "B 2", armada: true },
        { id: "3", noMobil: "A 3", armada: true },
      ],
      [rit("a", "Z 1", 1)],
      [biaya("k1", "B 2", 5), biaya("k2", "C 4", 99)],
      semua,
    );
    expect(akun.map((a) => a.noMobil)).toEqual(["Z 1", "B 2", "A 3", "C 4"]);
  });

  it("sums the costs linked to one trip", () => {
    const kas = [biaya("1", "K1", 100, { rekapId: "r" }), biaya("2", "K1", 50, { rekapId: "r" }), biaya("3", "K1", 7)];
    expect(biayaTrukRit("r", kas)).toBe(150);
  });
});

describe("recording a truck cost", () => {
  const dasar = { id: "e1", tanggal: "2026-12-05T00:00:00.000Z", noMobil: "K 1234 AB", stempel: { cabangId: "c1" } };

  it("writes litres with a decimal comma in the note and as a number in the tag", () => {
    const h = entriBiayaTruk({ ...dasar, biaya: { jenis: "solar", jumlah: "250.000,9", liter: "45,5", catatan: " isi penuh ", rekapId: "r1" } });
    expect(h).toEqual({
      ok: true,
      entri: {
        id: "e1",
        tanggal: dasar.tanggal,
        cabangId: "c1",
        jenis: "keluar",
        jumlah: 250_000,
        kategori: "Biaya armada",
        catatan: "Solar · K 1234 AB · 45,5 L · isi penuh",
        armada: { noMobil: "K 1234 AB", jenis: "solar", rekapId: "r1", liter: 45.5 },
      },
    });
  });

  it("ignores litres for other types and refuses an amount not above 0", () => {
    const h = entriBiayaTruk({ ...dasar, biaya: { jenis: "tol", jumlah: "20.000", liter: "5", catatan: "" } });
    expect(h.ok && [h.entri.catatan, h.entri.armada]).toEqual(["Tol / retribusi · K 1234 AB", { noMobil: "K 1234 AB", jenis: "tol" }]);
    expect(entriBiayaTruk({ ...dasar, biaya: { jenis: "tol", jumlah: "0,9", liter: "", catatan: "" } })).toEqual({ ok: false, pesan: "Isi jumlah biaya." });
  });
});

describe("adding a truck to the fleet", () => {
  const ada: KendaraanArmada[] = [{ id: "v1", noMobil: "K 1234 AB", sopir: "Joko" }];
  it.each([
    ["a known plate written otherwise joins the fleet", "k-1234ab", { id: "v1", noMobil: "K 1234 AB", sopir: "Joko", armada: true }],
    ["a new plate makes a vehicle", "  b  7 c ", { id: "baru", noMobil: "B 7 C", sopir: "Dedi", catatan: "", armada: true }],
  ])("%s", (_n, noMobil, kendaraan) => {
    expect(tambahTruk({ noMobil, sopir: " Dedi ", idBaru: "baru" }, ada)).toEqual({ ok: true, kendaraan });
  });

  it("refuses a plate with nothing but separators and releases by clearing the flag", () => {
    expect(tambahTruk({ noMobil: " - . ", sopir: "", idBaru: "x" }, ada)).toEqual({ ok: false, pesan: "Isi nomor polisi truk, mis. K 1234 AB." });
    expect(lepasTruk({ id: "v1", noMobil: "K 1", armada: true })).toEqual({ id: "v1", noMobil: "K 1", armada: false });
  });
});
