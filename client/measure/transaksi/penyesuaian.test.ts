import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../garis";
import type { JenisKayu } from "../jenisKayu";
import { barisBawaanBuyer, initialRows, pphIkutSupplier, type KonteksAwal } from "./barisAwal";
import { bmAmount, cekNamaBiaya, costAmount, speciesOfLine, type BiayaVolume } from "./biayaVolume";
import { commission, saranMakelar, syaratTerakhir } from "./komisi";
import { normaliseRows, type BarisIsian } from "./normalisasi";
import { catatanPphSupplier, labelPph, taxAmount, tarifOtomatis } from "./pph";
import { jumlahPotongDp } from "./uangMuka";

const meranti: JenisKayu = { id: "m", nama: "Meranti", biayaBm: 15000 };
const merantiMerah: JenisKayu = { id: "mm", nama: "Meranti Merah", biayaBm: 10000 };
const sengon: JenisKayu = { id: "s", nama: "Sengon" };

function garis(label: string, volume: number): GarisUkur {
  return { id: label, metode: "huber", mode: "diameter", panjang: 1, jumlah: 1, volumeSatuan: volume, label };
}

describe("species of a line", () => {
  it.each<[string, JenisKayu[], string | undefined]>([
    ["Apa saja", [sengon], "s"],
    ["Meranti", [meranti, merantiMerah], "m"],
    ["Meranti Merah · Super 130", [meranti, merantiMerah], "mm"],
    ["Meranti · A1", [meranti, merantiMerah], "m"],
    ["Merantiku", [meranti, merantiMerah], undefined],
  ])("%s", (label, jenis, id) => {
    expect(speciesOfLine({ label }, jenis)?.id).toBe(id);
  });
});

describe("volume costs", () => {
  it("rounds each species' share before summing", () => {
    // 0.00003 m³ × 15,000 = 0.45 → 0 and 0.00005 × 10,000 = 0.5 → 1: the sum of shares is 1, not round(0.95).
    const hasil = bmAmount([garis("Meranti", 0.00003), garis("Meranti Merah", 0.00005)], [meranti, merantiMerah]);
    expect(hasil.rincian.map((r) => r.jumlah)).toEqual([0, 1]);
    expect(hasil.jumlah).toBe(1);
  });

  it("an exact half rupiah rounds up although its floating-point product lies just below", () => {
    // 0,043 × 2.500 = 107,5 (107,4999… in floating point); 0,0045 × 5.000 = 22,5 exactly.
    const biaya: BiayaVolume = { id: "b", nama: "Timbang", tarif: { m: 2500, s: 5000 } };
    const hasil = costAmount([garis("Meranti", 0.043), garis("Sengon", 0.0045)], [meranti, sengon], biaya);
    expect(hasil.rincian.map((r) => r.jumlah)).toEqual([108, 23]);
  });

  it("BM of 10 m³ at 15,000 is 150,000; species without a rate add nothing", () => {
    const lines = [garis("Meranti", 4), garis("Meranti", 6), garis("Sengon", 3)];
    expect(bmAmount(lines, [meranti, sengon]).jumlah).toBe(150000);
  });

  it("a cost uses its own rate per species", () => {
    const biaya: BiayaVolume = { id: "b", nama: "Timbang", tarif: { m: 2000, s: 1000 } };
    const hasil = costAmount([garis("Meranti", 10), garis("Sengon", 2.5)], [meranti, sengon], biaya);
    expect(hasil.jumlah).toBe(22500);
    expect(hasil.rincian.map((r) => r.volume)).toEqual([10, 2.5]);
  });

  it.each<[string, string | null]>([
    ["  ", "Isi nama biaya."],
    ["bm tambahan", "BM sudah diatur sendiri (tarif BM per jenis kayu). Pakai nama lain."],
    ["Bongkar truk", "BM sudah diatur sendiri (tarif BM per jenis kayu). Pakai nama lain."],
    [" timbang ", 'Biaya "timbang" sudah ada.'],
    ["Retribusi", null],
  ])("cost name %j", (nama, pesan) => {
    expect(cekNamaBiaya(nama, [{ id: "t", nama: "Timbang" }])).toBe(pesan);
  });
});

describe("tax", () => {
  it.each<[number, number, number]>([
    [12345678, 0.25, 30864],
    [1000000, 0.5, 5000],
    [1000, 1.5, 15],
    [999, 2.5, 24],
    [-5000, 0.25, 0],
  ])("%d at %d%% is %d", (nilai, tarif, pph) => {
    expect(taxAmount(nilai, tarif)).toBe(pph);
  });

  it("labels the rate with a decimal comma and at most three decimals", () => {
    expect(labelPph({}, 0.25)).toBe("PPh 22 0,25%");
    expect(labelPph({ namaPph: "PPh Final" }, 0.0625)).toBe("PPh Final 0,063%");
  });

  it.each<[string, Parameters<typeof tarifOtomatis>, number | null]>([
    ["not automatic", [{ pphOtomatis: "tidak" }, "pembelian", undefined], null],
    ["only sales taxed", [{ pphOtomatis: "penjualan" }, "pembelian", undefined], null],
    ["unregistered supplier gets the default", [{ pphOtomatis: "pembelian", tarifPph: 0.5 }, "pembelian", undefined], 0.5],
    ["unless turned off", [{ pphOtomatis: "keduanya", pphUmum: false }, "pembelian", undefined], null],
    ["supplier without tax", [{ pphOtomatis: "keduanya" }, "pembelian", { pph: "tidak" }], null],
    ["supplier's own rate", [{ pphOtomatis: "keduanya" }, "pembelian", { pph: "khusus", tarifPph: 1.5 }], 1.5],
    ["registered supplier follows the setting", [{ pphOtomatis: "pembelian" }, "pembelian", {}], 0.25],
    ["a sale takes the default", [{ pphOtomatis: "keduanya", tarifPph: 2.5 }, "penjualan", { pph: "tidak" }], 2.5],
  ])("%s", (_, args, tarif) => {
    expect(tarifOtomatis(...args)).toBe(tarif);
  });
});

describe("the automatic-tax note of a purchase", () => {
  it.each<[Parameters<typeof catatanPphSupplier>, string | null]>([
    [[{ pphOtomatis: "penjualan" }, undefined], null],
    [[{ pphOtomatis: "pembelian" }, { nama: "Budi" }], "PPh otomatis mengikuti aturan supplier (Data master → Supplier)."],
    [[{ pphOtomatis: "pembelian" }, { nama: "Budi", pph: "tidak" }], "Supplier Budi tidak dipotong PPh otomatis (aturan PPh supplier)."],
    [[{ pphOtomatis: "keduanya", pphUmum: false }, undefined], "Supplier UMUM / tidak terdaftar tidak dipotong PPh otomatis (aturan PPh supplier)."],
  ])("%j", (args, teks) => {
    expect(catatanPphSupplier(...args)).toBe(teks);
  });
});

describe("commission and down payments", () => {
  it.each<[Parameters<typeof commission>, number]>([
    [[{ nama: "Ujang", cara: "persen", tarif: 2.5 }, 1, 10000001], 250000],
    [[{ nama: "Ujang", cara: "persen", tarif: 2.5 }, 1, -500], 0],
    [[{ nama: "Ujang", cara: "m3", tarif: 10000 }, 12.34567, 0], 123457],
    [[{ nama: "Ujang", cara: "m3", tarif: 10000 }, -1, 0], 0],
    [[{ nama: "Ujang", cara: "nota", tarif: 150000 }, 50, 1], 150000],
  ])("%j gives %d", (args, komisi) => {
    expect(commission(...args)).toBe(komisi);
  });

  it.each<[number, number, number]>([
    [2000000, 1500000.9, 1500000],
    [500000, 1500000, 500000],
    [500000, -10, 0],
  ])("Potong with %d available on a total of %d deducts %d", (tersedia, total, jumlah) => {
    expect(jumlahPotongDp(tersedia, total)).toBe(jumlah);
  });
});

describe("row normalisation", () => {
  const b = (x: Partial<BarisIsian>): BarisIsian => ({ id: "r", label: "", jumlah: 0, jenis: "potongan", ...x });

  it.each<[string, BarisIsian, Partial<BarisIsian> | null]>([
    ["typed amount is floored", b({ teks: "150.000,9" }), { jumlah: 150000, label: "Potongan" }],
    ["surcharge default label", b({ jenis: "tambahan", teks: "5000" }), { label: "Biaya tambahan" }],
    ["down-payment default label", b({ panjarId: "p", teks: "10" }), { label: "Potong uang muka (DP)" }],
    ["negative reads as 0 and is dropped", b({ teks: "-500" }), null],
    ["zero is dropped", b({ teks: "0" }), null],
    ["tax row is computed from the wood value", b({ pph: 0.25, label: "PPh 22 0,25%" }), { jumlah: 30864 }],
    ["changing the rate relabels a default label", b({ pph: 0.25, label: "PPh 22 0,25%", teks: "0,5" }), { pph: 0.5, label: "PPh 22 0,5%", jumlah: 61728 }],
    ["a typed tax label stays", b({ pph: 0.25, label: "Pajak", teks: "1,5" }), { label: "Pajak", jumlah: 185185 }],
    ["mill-borne rows are never hidden", b({ jumlah: 10, pabrik: true, tanpaNota: true }), { tanpaNota: undefined }],
    ["unless they come from a volume cost", b({ jumlah: 10, pabrik: true, tanpaNota: true, biayaId: "c" }), { tanpaNota: true }],
  ])("%s", (_, baris, harap) => {
    const hasil = normaliseRows([baris], 12345678, {});
    if (harap === null) expect(hasil).toEqual([]);
    else for (const [k, v] of Object.entries(harap)) expect((hasil[0] as unknown as Record<string, unknown>)[k]).toEqual(v);
  });
});

describe("initial rows", () => {
  const biaya: BiayaVolume[] = [
    { id: "c1", nama: "Timbang", aturan: "pabrik", tarif: { m: 2000 } },
    { id: "c2", nama: "Retribusi", berlaku: "penjualan", tarif: { m: 1000 } },
    { id: "c3", nama: "Lama", nonaktif: true, tarif: { m: 1000 } },
    { id: "c4", nama: "Angkut", aturan: "tambah", berlaku: "keduanya", cetak: false, tarif: { s: 1000 } },
  ];
  let n = 0;
  const konteks = (x: Partial<KonteksAwal>): KonteksAwal => ({
    jenis: "pembelian",
    baru: true,
    lines: [garis("Meranti", 10)],
    jenisKayu: [meranti],
    nilaiKayu: 10000000,
    pengaturan: { aturanBm: "pabrik", pphOtomatis: "pembelian" },
    biayaVolume: biaya,
    buatId: () => `id${++n}`,
    ...x,
  });

  it("a new purchase gets BM, the costs that apply and tax", () => {
    const rows = initialRows(konteks({}));
    expect(rows.map((r) => [r.label, r.jumlah, r.jenis, !!r.pabrik])).toEqual([
      ["BM (bongkar muat)", 150000, "tambahan", true],
      ["Timbang", 20000, "tambahan", true],
      ["PPh 22 0,25%", 25000, "potongan", false],
    ]);
  });

  it("a new sale gets no BM and the sale's costs", () => {
    const rows = initialRows(konteks({ jenis: "penjualan", pengaturan: {} }));
    expect(rows.map((r) => r.label)).toEqual(["Retribusi"]);
  });

  it("a tally edit recomputes BM and cost rows; a manual amount is replaced, a row of a deleted cost stays", () => {
    const tersimpan = [
      { id: "bm", label: "BM (bongkar muat)", jumlah: 99, jenis: "potongan" as const, bm: true as const },
      { id: "t", label: "Timbang", jumlah: 5, jenis: "tambahan" as const, biayaId: "c1", pabrik: true as const },
      { id: "x", label: "Hapus", jumlah: 7, jenis: "potongan" as const, biayaId: "hilang" },
      { id: "m", label: "Manual", jumlah: 3, jenis: "potongan" as const },
    ];
    const rows = initialRows(konteks({ baru: false, hitunganUbah: true, tersimpan, lines: [garis("Meranti", 2)] }));
    expect(rows.map((r) => [r.id, r.jumlah, r.jenis])).toEqual([
      ["bm", 30000, "potongan"],
      ["t", 4000, "tambahan"],
      ["x", 7, "potongan"],
      ["m", 3, "potongan"],
    ]);
    expect(initialRows(konteks({ baru: false, tersimpan }))).toEqual(tersimpan);
  });

  it("the tax row follows the supplier", () => {
    const aturan = { pphOtomatis: "pembelian" as const };
    const awal = initialRows(konteks({ pengaturan: aturan, lines: [] }));
    const tanpa = pphIkutSupplier(awal, aturan, { pph: "tidak" }, 1000000, () => "b");
    expect(tanpa).toEqual([]);
    const khusus = pphIkutSupplier(tanpa, aturan, { pph: "khusus", tarifPph: 1.5 }, 1000000, () => "b");
    expect(khusus).toEqual([{ id: "b", label: "PPh 22 1,5%", jumlah: 15000, jenis: "potongan", pph: 1.5 }]);
    const diberiNama = [{ ...khusus[0]!, label: "Pajak kayu" }];
    expect(pphIkutSupplier(diberiNama, aturan, {}, 1000000, () => "c")[0]).toMatchObject({ label: "Pajak kayu", pph: 0.25 });
    expect(pphIkutSupplier(khusus, { pphOtomatis: "penjualan" }, { pph: "tidak" }, 1, () => "c")).toEqual(khusus);
  });

  it("a buyer's defaults replace the previous buyer's", () => {
    const rows = barisBawaanBuyer(
      [{ id: "bawaan-lama", label: "Lama", jumlah: 1, jenis: "potongan" }, { id: "u", label: "Ketik", jumlah: 2, jenis: "potongan" }],
      [
        { id: "a", label: "Sortir", jumlah: 2500, jenis: "potongan", perM3: true },
        { id: "b", label: "Admin", jumlah: 50000, jenis: "tambahan" },
        { id: "c", label: "Nol", jumlah: 0.01, jenis: "tambahan", perM3: true },
      ],
      12.3,
    );
    expect(rows.map((r) => [r.id, r.jumlah])).toEqual([
      ["u", 2],
      ["bawaan-a", 30750],
      ["bawaan-b", 50000],
    ]);
  });

  it.each([
    [2.0475, 1000, 2048],
    [4.5135, 5000, 22568],
    [0.0045, 3000, 14],
  ])("a per-m³ default on %d m³ at %d/m³ rounds an exact half up to %d", (volume, tarif, jumlah) => {
    const [b] = barisBawaanBuyer([], [{ id: "a", label: "Sortir", jumlah: tarif, jenis: "potongan", perM3: true }], volume);
    expect(b!.jumlah).toBe(jumlah);
  });
});

describe("broker suggestions", () => {
  const riwayat = [
    { status: "penjualan", waktuTransaksi: "2026-03-03", transaksi: { makelar: { nama: "Ujang", cara: "nota" as const, tarif: 50000 } } },
    { status: "pembelian", waktuTransaksi: "2026-03-01", transaksi: { makelar: { nama: "ujang ", cara: "persen" as const, tarif: 2 } } },
    { status: "pembelian", waktuTransaksi: "2026-03-02", transaksi: { makelar: { nama: "Dedi", cara: "m3" as const, tarif: 10000 } } },
  ];

  it("names from transactions and commission payments, newest first, once each", () => {
    expect(saranMakelar(riwayat, [{ tanggal: "2026-03-04", makelar: "Asep" }, { tanggal: "2026-01-01", makelar: "DEDI" }])).toEqual([
      "Asep",
      "Ujang",
      "Dedi",
    ]);
  });

  it("a known name takes its latest terms of the same kind, else of any kind", () => {
    expect(syaratTerakhir(riwayat, "UJANG", "pembelian")).toEqual({ nama: "ujang", cara: "persen", tarif: 2 });
    expect(syaratTerakhir(riwayat, "Dedi", "penjualan")).toEqual({ nama: "Dedi", cara: "m3", tarif: 10000 });
    expect(syaratTerakhir(riwayat, "Baru", "penjualan")).toBeUndefined();
  });
});
