import { describe, expect, it } from "vitest";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../jenisKayu";
import { tallyVolume } from "../rumus";
import { bangunRekaman, jenisSimpan, kunciUlangHargaManual } from "./serahan";
import { isiUntukUbah, judulBannerUbah } from "./ubahHitungan";

const jati: JenisKayu = {
  id: "jati",
  nama: "Jati",
  varian: [{ id: "v1", label: "", panjang: 130, harga: 2000000 }],
  harga: 2000000,
  dMin: 10,
  dMax: 40,
  langkah: 1,
  hargaKelas: [
    { dMin: 10, dMax: 19, harga: 1000000 },
    { dMin: 20, dMax: 999, harga: 3000000 },
  ],
};
const sengon: JenisKayu = {
  id: "sengon",
  nama: "Sengon",
  varian: [
    { id: "a", label: "Super", panjang: 200, harga: 900000 },
    { id: "b", label: "Standar", panjang: 200, harga: 700000 },
  ],
  harga: 900000,
};
const tab = [jati, sengon];
const baru = () => ({ stempel: { cabangId: "c1", dibuatOleh: "u1" }, id: "id-1", tanggal: "2026-12-20T01:00:00.000Z" });

describe("record handed to the form", () => {
  it("one species: its lines, price, normalised tally, value and class rows with logs", () => {
    const r = bangunRekaman({ tab, isi: { jati: { "30": 2, "v1|30": 1, "v1|15": 1, "v9|20": 5 } }, baru })!;
    expect(r).toMatchObject({
      cabangId: "c1",
      dibuatOleh: "u1",
      id: "id-1",
      tanggal: "2026-12-20T01:00:00.000Z",
      status: "draft",
      judul: "",
      harga: 2000000,
      jenisId: "jati",
      tally: { "v1|30": 3, "v1|15": 1 },
    });
    expect((r.items as { id: string }[]).map((g) => g.id)).toEqual(["jati-v1-30", "jati-v1-15"]);
    const nilai = 3 * tallyVolume(30, 130) * 3000000 + tallyVolume(15, 130) * 1000000;
    expect(r.nilai).toBeCloseTo(nilai, 6);
    expect((r.rincian as { label: string }[]).map((x) => x.label)).toEqual(["D 10–19", "D ≥ 20"]);
    expect(r.bagian).toBeUndefined();
  });

  it("two species: one combined record with two parts and price 0", () => {
    const r = bangunRekaman({ tab, isi: { jati: { "v1|30": 1 }, sengon: { "a|25": 2, "b|25": 1 } }, baru })!;
    expect(r.harga).toBe(0);
    expect(r.jenisId).toBeUndefined();
    expect(r.bagian).toEqual([
      { jenisId: "jati", tally: { "v1|30": 1 } },
      { jenisId: "sengon", tally: { "a|25": 2, "b|25": 1 } },
    ]);
    expect((r.items as unknown[]).length).toBe(3);
    const nilai = tallyVolume(30, 130) * 3000000 + tallyVolume(25, 200) * (2 * 900000 + 700000);
    expect(r.nilai).toBeCloseTo(nilai, 6);
  });

  it("nothing counted gives no record", () => {
    expect(bangunRekaman({ tab, isi: { jati: { "v1|30": 0 } }, baru })).toBeNull();
  });

  it("an edit keeps the transaction without its old tally fields, and moves manual prices to the new shape", () => {
    const ubah: Rekaman = {
      id: "r1",
      status: "penjualan",
      judul: "Jual",
      jenisId: "jati",
      tally: { "v1|30": 9 },
      transaksi: { pihak: "Toko", hargaManual: { v1: 2500000 } },
    };
    const r = bangunRekaman({ tab, isi: { jati: { "v1|30": 1 }, sengon: { "a|25": 1 } }, ubah, baru })!;
    expect(r).toMatchObject({ id: "r1", status: "penjualan", judul: "Jual", harga: 0 });
    expect(r.jenisId).toBeUndefined();
    expect(r.tally).toBeUndefined();
    expect(r.transaksi).toEqual({ pihak: "Toko", hargaManual: { "jati|v1": 2500000 } });
  });

  it.each([
    [{ v1: 5 }, "jati", null, { "jati|v1": 5 }],
    [{ "jati|v1": 5, "sengon|a": 6 }, null, "jati", { v1: 5 }],
    [{ "jati|v1": 5 }, null, null, { "jati|v1": 5 }],
    [{ v1: 5 }, "jati", "jati", { v1: 5 }],
  ])("manual prices %j from %s to %s", (manual, dari, ke, hasil) => {
    expect(kunciUlangHargaManual(manual, dari, ke)).toEqual(hasil);
  });

  it("an edited purchase or sale keeps its kind; drafts and new tallies offer both", () => {
    expect(jenisSimpan({ id: "x", status: "penjualan" })).toEqual(["penjualan"]);
    expect(jenisSimpan({ id: "x", status: "draft" })).toEqual(["pembelian", "penjualan"]);
    expect(jenisSimpan()).toEqual(["pembelian", "penjualan"]);
  });
});

describe("edit of a saved tally", () => {
  it("loads the legacy single tally or the parts", () => {
    expect(isiUntukUbah({ id: "r", jenisId: "jati", tally: { "30": 2 } }, tab)).toEqual({ jati: { "30": 2 } });
    expect(isiUntukUbah({ id: "r", jenisId: "jati", tally: {}, bagian: [{ jenisId: "sengon", tally: { "a|20": 1 } }] }, tab)).toEqual({
      sengon: { "a|20": 1 },
    });
  });

  it.each([
    ["a deleted species", { id: "r", bagian: [{ jenisId: "jati", tally: { "v1|30": 1 } }, { jenisId: "ulin", tally: { "v1|30": 1 } }] }],
    ["a hidden species", { id: "r", jenisId: "disembunyikan", tally: { "v1|30": 1 } }],
    ["a removed variant", { id: "r", jenisId: "sengon", tally: { "a|30": 1, "c|30": 4 } }],
    ["no tally at all", { id: "r" }],
  ])("is refused for %s", (_kasus, r) => {
    const disembunyikan: JenisKayu = { id: "disembunyikan", nama: "X", tersembunyi: true };
    expect(isiUntukUbah(r as Rekaman, [...tab, disembunyikan])).toBeNull();
  });

  it.each([
    [{ id: "r", status: "pembelian", transaksi: { noNota: "RB-P-2612-0001", pihak: "Pak Budi" } }, "Mengubah hitungan pembelian RB-P-2612-0001 · Pak Budi"],
    [{ id: "r", status: "penjualan", judul: "Kirim" }, "Mengubah hitungan penjualan Kirim"],
    [{ id: "r", status: "draft" }, "Mengubah hitungan draft Draft"],
    [{ id: "r", status: "pembelian" }, "Mengubah hitungan pembelian Transaksi"],
  ])("banner %#", (r, teks) => expect(judulBannerUbah(r as Rekaman)).toBe(teks));
});
