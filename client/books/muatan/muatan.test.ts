import { describe, expect, it } from "vitest";
import type { EntriKas } from "../booking/kas";
import type { Rekap } from "../../measure/transaksi/rekap";
import { rentangPeriode } from "../periode";
import { angkaMuatan, kandidatSumber, ringkasanMuatan } from "./labaMuatan";
import { bacaTautan, denganTautan } from "./tautanMuatan";

const JT = 1_000_000;

function rekap(id: string, status: string, tanggal: string, volume: number, isi: Partial<Rekap> = {}): Rekap {
  return {
    id,
    status,
    tanggal,
    items: [{ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah: 10, volumeSatuan: volume / 10 }],
    ...isi,
  } as Rekap;
}

const jual = (isi: Partial<Rekap> = {}) => rekap("j", "penjualan", "2026-12-10T10:00:00.000Z", 9.5, { nilaiAkhir: 19 * JT, ...isi });
const beli1 = rekap("b1", "pembelian", "2026-12-09T10:00:00.000Z", 5, { nilaiAkhir: 8 * JT });
const beli2 = rekap("b2", "pembelian", "2026-12-08T10:00:00.000Z", 5, { nilai: 8 * JT });

describe("load link", () => {
  it.each([
    ["drops empties, non-texts and duplicates; cleans costs", { sumber: ["a", "", 3, "a", "b"], biaya: [{ id: "x", label: " ", jumlah: 1000.4 }, { id: "", jumlah: 5 }, { id: "y", jumlah: 0 }] }, { sumber: ["a", "b"], biaya: [{ id: "x", label: "Biaya", jumlah: 1000 }] }],
    ["both lists empty: no link", { sumber: [], biaya: [{ id: "y", jumlah: -4 }] }, undefined],
    ["keeps the first 30 sources", { sumber: Array.from({ length: 35 }, (_, i) => `s${i}`) }, { sumber: Array.from({ length: 30 }, (_, i) => `s${i}`), biaya: [] }],
    ["not an object", "x", undefined],
  ])("%s", (_n, nilai, harap) => {
    expect(bacaTautan(nilai)).toEqual(harap);
  });

  it("saving keeps the sale's other fields and empty lists remove the link", () => {
    const sale = jual({ transaksi: { pihak: "PT A", revisiHasil: [{ id: "r" }], muatan: { sumber: ["b1"], biaya: [] } } });
    expect(denganTautan(sale, { sumber: ["b2"], biaya: [] }).transaksi).toEqual({ pihak: "PT A", revisiHasil: [{ id: "r" }], muatan: { sumber: ["b2"], biaya: [] } });
    expect(denganTautan(sale, { sumber: [], biaya: [] }).transaksi).toEqual({ pihak: "PT A", revisiHasil: [{ id: "r" }] });
  });
});

describe("load figures", () => {
  it("19 jt against 2 × 8 jt and 1 jt of load costs: profit 2 jt, margin 10,5 %, 0,5 m³ lost worth 0,8 jt", () => {
    const a = angkaMuatan(jual(), [jual(), beli1, beli2], { sumber: ["b1", "b2"], biaya: [{ id: "c", label: "Solar", jumlah: JT }] }, []);
    expect(a.laba).toBe(2 * JT);
    expect(a.margin.toFixed(1)).toBe("10.5");
    expect(a.selisih).toBeCloseTo(0.5, 9);
    expect(a.selisihPersen.toFixed(1)).toBe("5.0");
    expect(a.selisihNilai).toBe(800_000);
    expect(a.beli).toEqual({ nilai: 16 * JT, volume: 10, batang: 20 });
  });

  it("a down payment deducted on a note was paid earlier: the load is still worth its full value", () => {
    const dp = (jumlah: number) => ({ penyesuaian: [{ id: "dp", label: "Potong uang muka (DP)", jumlah, jenis: "potongan" as const, panjarId: "u-dp" }] });
    const sale = jual({ nilai: 19 * JT, nilaiAkhir: 14 * JT, transaksi: dp(5 * JT) });
    const sumber = { ...beli1, nilaiAkhir: 5 * JT, transaksi: dp(3 * JT) } as Rekap;
    const a = angkaMuatan(sale, [sale, sumber, beli2], { sumber: ["b1", "b2"], biaya: [{ id: "c", label: "Solar", jumlah: JT }] }, []);
    expect([a.jual.nilai, a.beli.nilai, a.laba]).toEqual([19 * JT, 16 * JT, 2 * JT]);
  });

  it("counts business-borne charges, commissions and truck costs tied to the sale or a source", () => {
    const sumber = { ...beli1, transaksi: { penyesuaian: [{ id: "p", label: "BM", jumlah: 300, jenis: "potongan", pabrik: true }, { id: "q", label: "x", jumlah: 99, jenis: "potongan" }], makelar: { nama: "Budi", cara: "nota", tarif: 50 } } } as Rekap;
    const sale = jual({ nilaiAkhir: 10_000, transaksi: { makelar: { nama: "Sari", cara: "nota", tarif: 20 } } });
    const kas: EntriKas[] = [
      { id: "k1", tanggal: "", jenis: "keluar", jumlah: 7, kategori: "Biaya armada", catatan: "", armada: { noMobil: "K 1", jenis: "solar", rekapId: "b1" } },
      { id: "k2", tanggal: "", jenis: "keluar", jumlah: 3, kategori: "Biaya armada", catatan: "", armada: { noMobil: "K 1", jenis: "tol", rekapId: "j" } },
    ];
    const a = angkaMuatan(sale, [sale, { ...sumber, nilaiAkhir: 1000 }], { sumber: ["b1"], biaya: [] }, kas);
    expect([a.bebanPabrik, a.komisi, a.biayaTruk, a.laba]).toEqual([300, 70, 10, 10_000 - 1000 - 300 - 70 - 10]);
  });

  it("the same logs bought on two notes and sold on one lose nothing, however the lines add up", () => {
    const logs = (jumlah: number) => [{ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah, volumeSatuan: 0.2827 }] as Rekap["items"];
    const sale = jual({ items: logs(10), transaksi: { muatan: { sumber: ["b1", "b2"] } } });
    const riwayat = [sale, { ...beli1, items: logs(1) }, { ...beli2, items: logs(9) }];
    const a = angkaMuatan(sale, riwayat, { sumber: ["b1", "b2"], biaya: [] }, []);
    expect([a.selisih, a.selisihPersen, a.selisihNilai]).toEqual([0, 0, 0]);
    expect(ringkasanMuatan(riwayat, [], rentangPeriode("semua", new Date())).selisih).toBe(0);
  });

  it("drops deleted sources and warns about a source another sale also names", () => {
    const lain = rekap("j2", "penjualan", "2026-12-11T00:00:00.000Z", 1, { transaksi: { muatan: { sumber: ["b1"] } } });
    const hapus = { ...beli2, dihapus: "2026-12-12T00:00:00.000Z" };
    const a = angkaMuatan(jual(), [jual(), beli1, hapus, lain], { sumber: ["b1", "b2"], biaya: [] }, []);
    expect(a.sumber.map((s) => s.id)).toEqual(["b1"]);
    expect(a.ganda).toEqual(["b1"]);
    expect(a.selisih).toBeCloseTo(-4.5, 9);
  });
});

describe("period summary and candidate sources", () => {
  it("counts unlinked sales and sums the linked ones", () => {
    const linked = jual({ transaksi: { muatan: { sumber: ["b1", "b2"] } } });
    const rugi = rekap("j3", "penjualan", "2026-12-11T00:00:00.000Z", 1, { nilaiAkhir: 100, transaksi: { muatan: { sumber: ["b9"], biaya: [{ id: "c", jumlah: 500 }] } } });
    const polos = rekap("j4", "penjualan", "2026-12-12T00:00:00.000Z", 1, { transaksi: { muatan: { biaya: [{ id: "c", jumlah: 500 }] } } });
    const r = ringkasanMuatan([linked, rugi, polos, beli1, beli2], [], rentangPeriode("semua", new Date()));
    expect(r.baris.map((b) => b.sale.id)).toEqual(["j4", "j3", "j"]);
    expect([r.belumDihubungkan, r.muatan, r.laba, r.rugi]).toEqual([1, 2, 3 * JT - 400, 1]);
  });

  it("offers purchases no other sale uses, newest first, suggesting those near the sale with a shared species", () => {
    const sale = jual({ jenisId: "meranti" });
    const riwayat = [
      sale,
      rekap("dekat", "pembelian", "2026-12-08T10:00:00.000Z", 1, { jenisId: "meranti" }),
      rekap("sesudah", "pembelian", "2026-12-10T12:00:00.000Z", 1, { jenisId: "meranti" }),
      rekap("lain-jenis", "pembelian", "2026-12-09T10:00:00.000Z", 1, { bagian: [{ jenisId: "jati" }] }),
      rekap("bagian", "pembelian", "2026-12-09T11:00:00.000Z", 1, { bagian: [{ jenisId: "jati" }, { jenisId: "meranti" }] }),
      rekap("dipakai", "pembelian", "2026-12-09T12:00:00.000Z", 1, { jenisId: "meranti" }),
      rekap("j2", "penjualan", "2026-12-09T00:00:00.000Z", 1, { transaksi: { muatan: { sumber: ["dipakai"] } } }),
    ];
    expect(kandidatSumber(sale, riwayat).map((k) => [k.rekap.id, k.disarankan])).toEqual([
      ["sesudah", false],
      ["bagian", true],
      ["lain-jenis", false],
      ["dekat", true],
    ]);
  });
});
