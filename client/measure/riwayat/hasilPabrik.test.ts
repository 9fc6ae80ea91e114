import { describe, expect, it } from "vitest";
import type { Utang } from "../../books/booking/utang";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import { bacaIsian, hargaAcuan, isianAwal, rencanaBatal, rencanaSimpan, tanyaBatal, PESAN_ISIAN_SALAH } from "./hasilPabrik";

const SEKARANG = new Date("2026-12-10T03:00:00.000Z");

function jual(x: Partial<Rekap> = {}): Rekap {
  return {
    id: "s1",
    status: "penjualan",
    judul: "Sengon ke PT Kayu",
    nilai: 10_000_000,
    nilaiAkhir: 10_000_000,
    items: [],
    cabangId: "cab-1",
    transaksi: { pihak: "PT Kayu", noNota: "RB-J-01", jenisHasil: "pabrik" },
    ...x,
  };
}

function piutang(jumlah: number, bayar: number[], x: Partial<Utang> = {}): Utang {
  return {
    id: "p1",
    arah: "piutang",
    tipePihak: "buyer",
    pihak: "PT Kayu",
    jumlah,
    tanggal: "2026-12-01T00:00:00.000Z",
    catatan: "Penjualan: Sengon ke PT Kayu",
    rekapId: "s1",
    pembayaran: bayar.map((b, i) => ({ id: `b${i}`, tanggal: "2026-12-02T00:00:00.000Z", jumlah: b, catatan: "" })),
    ...x,
  };
}

const konteks = (semuaUtang: Utang[]) => ({
  semuaUtang,
  sekarang: SEKARANG,
  id: (b: string) => `id-${b}`,
  stempel: { cabangId: "cab-1", dibuatOleh: "u1" },
});

describe("reading the mill's figures", () => {
  it.each([
    [{ batang: "120", volume: "9,4", nilai: "9.400.000" }, { batang: 120, volume: 9.4, nilai: 9_400_000 }],
    [{ batang: "1.204", volume: "12.345,5", nilai: "Rp 9.400.000" }, { batang: 1204, volume: 12345.5, nilai: 9_400_000 }],
    [{ batang: "0", volume: "0", nilai: "0" }, { batang: 0, volume: 0, nilai: 0 }],
    [{ batang: "12,6", volume: "0.125", nilai: "9400000,6" }, { batang: 13, volume: 0.125, nilai: 9_400_001 }],
  ])("%j reads as %j", (teks, hasil) => {
    expect(bacaIsian(teks)).toEqual(hasil);
  });

  it.each([
    { batang: "120", volume: "9,4", nilai: "" },
    { batang: "120", volume: "9,4", nilai: "   " },
    { batang: "120", volume: "9,4", nilai: "sembilan juta" },
    { batang: "", volume: "9,4", nilai: "9.400.000" },
    { batang: "120", volume: "abc", nilai: "9.400.000" },
    { batang: "-1", volume: "9,4", nilai: "9.400.000" },
    { batang: "120", volume: "9,4", nilai: "-5" },
  ])("%j is refused, never read as 0", (teks) => {
    expect(bacaIsian(teks)).toBeNull();
    expect(PESAN_ISIAN_SALAH).toBe("Isi total batang, volume (m³), dan nominal dengan angka yang benar.");
  });
});

describe("what was shipped", () => {
  it("a sawn-timber sale starts the form from its pieces and volume, priced by them", () => {
    // 12 pieces of 400 × 10 × 5 cm = 0,24 m³ at Rp 2.500.000/m³.
    const tab = { id: "balok-1", nama: "Meranti", ukuran: [{ id: "uk-1", panjang: 400, tebal: 5, lebar: [10] }] };
    const r = { ...jual({ nilai: 600_000, nilaiAkhir: 600_000 }), balok: [{ tab, isian: { "uk-1|10": 12 }, harga: 2_500_000 }] };
    expect(isianAwal(r)).toEqual({ batang: 12, volume: expect.closeTo(0.24, 12), nilai: 600_000 });
    expect(hargaAcuan(r)).toBeCloseTo(2_500_000, 6);
  });
});

describe("saving a mill result", () => {
  const isi = (nilai: number, catatDebt = true) => ({ batang: 118, volume: 9.4, nilai, catatan: " downgrade ", catatDebt });

  it.each([
    // receivable amount, payments, mill value → receivable after, new debt [arah, jumlah] or none
    ["lower, partly paid", 10_000_000, [4_000_000], 9_400_000, 9_400_000, null],
    ["higher, partly paid", 10_000_000, [4_000_000], 10_500_000, 10_500_000, null],
    ["lower, paid in full: the excess becomes a debt to the buyer", 10_000_000, [10_000_000], 9_400_000, 10_000_000, ["utang", 600_000]],
    ["lower than what was paid", 10_000_000, [9_700_000], 9_400_000, 9_700_000, ["utang", 300_000]],
    ["below zero on a small receivable", 1_000_000, [], 8_500_000, 0, ["utang", 500_000]],
  ] as const)("%s", (_n, jumlah, bayar, nilai, jumlahBaru, debt) => {
    const r = jual();
    const semua = [piutang(jumlah, [...bayar])];
    const rencana = rencanaSimpan(r, isi(nilai), konteks(semua));
    expect(nilaiTransaksi(rencana.rekap)).toBe(nilai);
    expect(rencana.piutang?.jumlah ?? jumlah).toBe(jumlahBaru);
    if (debt === null) expect(rencana.utang).toBeUndefined();
    else {
      expect(rencana.utang).toMatchObject({ arah: debt[0], jumlah: debt[1], tipePihak: "buyer", rekapId: "s1" });
    }
  });

  it("without a receivable, writes the ticked difference as a debt with its note", () => {
    const r = jual();
    const lebih = rencanaSimpan(r, isi(9_400_000), konteks([]));
    expect(lebih.d).toBe(-600_000);
    expect(lebih.utang).toEqual({
      id: "id-utang-selisih",
      cabangId: "cab-1",
      dibuatOleh: "u1",
      arah: "utang",
      tipePihak: "buyer",
      pihak: "PT Kayu",
      jumlah: 600_000,
      tanggal: SEKARANG.toISOString(),
      catatan: "Lebih bayar hasil pabrik RB-J-01 · downgrade",
      rekapId: "s1",
      pembayaran: [],
    });
    expect(rencanaSimpan(r, isi(10_200_000), konteks([])).utang).toMatchObject({ arah: "piutang", jumlah: 200_000 });
    expect(rencanaSimpan(r, isi(9_400_000, false), konteks([])).utang).toBeUndefined();
    expect(rencanaSimpan(r, isi(10_000_000), konteks([])).utang).toBeUndefined();
  });

  it("keeps the adjustments the company does not bear in the final value", () => {
    const r = jual({
      transaksi: {
        pihak: "PT Kayu",
        penyesuaian: [
          { id: "a", label: "Potongan", jumlah: 100_000, jenis: "potongan" },
          { id: "b", label: "Bongkar", jumlah: 50_000, jenis: "tambahan", pabrik: true },
        ],
      },
      nilaiAkhir: 9_900_000,
    });
    const rencana = rencanaSimpan(r, isi(9_400_000), konteks([piutang(9_900_000, [])]));
    expect(rencana.rekap.nilaiAkhir).toBe(9_300_000);
    expect(rencana.piutang?.jumlah).toBe(9_300_000);
    expect(rencana.rekap.transaksi?.revisiHasil?.at(-1)).toEqual({
      id: "id-hasil",
      tanggal: SEKARANG.toISOString(),
      batang: 118,
      volume: 9.4,
      nilai: 9_400_000,
      catatan: "downgrade",
    });
  });

  it("moves the form's receivable, never a debt of an earlier difference", () => {
    const lama = piutang(200_000, [], { id: "selisih", tanggal: "2026-11-01T00:00:00.000Z", catatan: "Kurang bayar hasil pabrik RB-J-01" });
    const rencana = rencanaSimpan(jual(), isi(9_400_000), konteks([lama, piutang(10_000_000, [])]));
    expect(rencana.piutang?.id).toBe("p1");
  });
});

describe("undoing the last mill result", () => {
  const hasil = (id: string, nilai: number) => ({ id, tanggal: "2026-12-05T02:00:00.000Z", batang: 1, volume: 1, nilai, catatan: "" });

  it("restores the value from the record when the only result goes, and the receivable follows", () => {
    const r = jual({ nilaiAkhir: 9_400_000, transaksi: { pihak: "PT Kayu", revisiHasil: [hasil("h1", 9_400_000)] } });
    const rencana = rencanaBatal(r, [piutang(9_400_000, [4_000_000])]);
    expect(rencana.rekap.nilaiAkhir).toBe(10_000_000);
    expect(rencana.rekap.transaksi).not.toHaveProperty("revisiHasil");
    expect(rencana.piutang?.jumlah).toBe(10_000_000);
  });

  it("falls back to the previous result, and never takes the receivable below 0", () => {
    const r = jual({ nilaiAkhir: 12_000_000, transaksi: { revisiHasil: [hasil("h1", 2_000_000), hasil("h2", 12_000_000)] } });
    const rencana = rencanaBatal(r, [piutang(3_000_000, [])]);
    expect(rencana.rekap.nilaiAkhir).toBe(2_000_000);
    expect(rencana.rekap.transaksi?.revisiHasil).toHaveLength(1);
    expect(rencana.piutang?.jumlah).toBe(0);
  });

  it("after a save that kept the receivable at what was paid, never lifts it above the sale's value", () => {
    // Paid 10.000.000 in full; the mill's 9.400.000 left the receivable at 10.000.000 and put the 600.000
    // excess in a debt to the buyer. Undoing gives back 10.000.000, which the receivable already holds.
    const r = jual({ nilaiAkhir: 9_400_000, transaksi: { pihak: "PT Kayu", revisiHasil: [hasil("h1", 9_400_000)] } });
    const simpan = rencanaSimpan(jual(), { batang: 1, volume: 1, nilai: 9_400_000, catatan: "", catatDebt: true }, konteks([piutang(10_000_000, [10_000_000])]));
    expect(simpan.piutang).toBeUndefined();
    const rencana = rencanaBatal(r, [piutang(10_000_000, [10_000_000])]);
    expect(rencana.rekap.nilaiAkhir).toBe(10_000_000);
    expect(rencana.piutang?.jumlah ?? 10_000_000).toBe(10_000_000);
  });

  it("warns that an earlier difference debt stays", () => {
    const r = jual({ transaksi: { revisiHasil: [hasil("h1", 9_400_000)] } });
    const waktu = () => "5 Des 2026 09.00";
    expect(tanyaBatal(r, [], waktu)).toBe("Batalkan hasil pabrik terakhir (5 Des 2026 09.00, Rp 9.400.000)?");
    const debt = piutang(600_000, [], { id: "d", arah: "utang", catatan: "Lebih bayar hasil pabrik RB-J-01" });
    expect(tanyaBatal(r, [debt], waktu)).toContain("(utang Rp 600.000) tetap ada");
  });
});
