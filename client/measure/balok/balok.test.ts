import { describe, expect, test } from "vitest";
import { DRAFT_MAKS, bacaDraft, simpanKeDaftar, type DraftBalok } from "./draft";
import { aturSel, bacaIsian, isianSetelahUbah, isianTanpaUkuran, kunciSel } from "./isian";
import { PESAN_KIND_DITOLAK, pesanGagalTab } from "./pesan";
import { bacaTeksLebar, daftarTab, teksKolomLebar, teksUkuran, urutBerikut, type TabBalok } from "./tab";
import { teksBagikanBalok } from "./teksBagikan";
import { bagianTerpilih, rekamanBalok, tanyaHargaKosong } from "./transaksi";
import { ukuranRekap } from "../ukuranRekap";
import { barisHargaBagian, barisProduk, totalBagian, totalTab, totalUkuran, volumeSel, type BagianBalok } from "./volume";

const usuk: TabBalok = {
  id: "balok-1",
  nama: "Usuk",
  harga: 2_500_000,
  ukuran: [
    { id: "uk-a", panjang: 400, tebal: 5, lebar: [7.5, 10] },
    { id: "uk-b", panjang: 300, tebal: 4, lebar: [6] },
  ],
};

describe("volumes", () => {
  test.each([
    [400, 10, 5, 12, 0.24],
    [130, 8, 6, 1, 0.00624],
    [100, 7.5, 2.5, 3, 0.005625],
    [400, 10, 5, 0, 0],
    [600, 20, 20, 99_999, 23999.76],
  ])("P %d × L %d × T %d × %d btg = %d m³", (p, l, t, n, v) => {
    expect(volumeSel(p, l, t, n)).toBeCloseTo(v, 9);
  });

  test("a tab's total and value: 12 pieces of 400 × 10 × 5 at 2.500.000/m³ are 0,24 m³ worth 600.000", () => {
    const isian = { [kunciSel("uk-a", 10)]: 12 };
    expect(totalUkuran(usuk.ukuran[0]!, isian)).toEqual({ batang: 12, volume: expect.closeTo(0.24, 9) });
    expect(totalTab(usuk, isian)).toEqual({ batang: 12, volume: expect.closeTo(0.24, 9), nilai: 600_000 });
    expect(totalTab({ ...usuk, harga: undefined }, isian).nilai).toBe(0);
  });

  test("parts are valued once at the end; rows keep the unrounded value per size", () => {
    const palet: TabBalok = { id: "palet", nama: "Palet", ukuran: [{ id: "p", panjang: 130, tebal: 6, lebar: [8] }] };
    const bagian: BagianBalok[] = [
      { tab: usuk, isian: { "uk-a|7.5": 1, "uk-b|6": 2 }, harga: 1_000_001 },
      { tab: palet, isian: { "p|8": 3 }, harga: 333_333 },
    ];
    const t = totalBagian(bagian);
    const mentah = (0.015 + 0.0144) * 1_000_001 + 0.01872 * 333_333;
    expect(t.batang).toBe(6);
    expect(t.volume).toBeCloseTo(0.04812, 9);
    expect(t.nilai).toBe(Math.round(mentah));
    const baris = barisHargaBagian(bagian);
    expect(baris.map((b) => [b.label, b.batang])).toEqual([
      ["Usuk · P 400 × T 5 cm", 1],
      ["Usuk · P 300 × T 4 cm", 2],
      ["Palet · P 130 × T 6 cm", 3],
    ]);
    expect(baris[0]!.nilai).toBeCloseTo(0.015 * 1_000_001, 6);
  });

  // Exact halves of a rupiah round up, though in floating point the product lands just under the half.
  test.each([
    [100, 3, 7.5, 1, 1_350_000, 3038], // 0,00225 m³ × 1.350.000 = 3.037,5
    [100, 3, 7.5, 1, 750_000, 1688],
    [400, 5, 7.5, 19, 2_500_100, 712_529],
    [100, 10, 5, 29, 1_500_300, 217_544],
    [400, 5, 10, 12, 2_500_000, 600_000],
  ])("P %d × T %d, L %d × %d btg at %d/m³ is worth %d, as a tab and as a part", (panjang, tebal, lebar, n, harga, nilai) => {
    const tab: TabBalok = { id: "balok-2", nama: "Reng", harga, ukuran: [{ id: "u", panjang, tebal, lebar: [lebar] }] };
    const isian = { [kunciSel("u", lebar)]: n };
    expect(totalTab(tab, isian).nilai).toBe(nilai);
    expect(totalBagian([{ tab, isian, harga }]).nilai).toBe(nilai);
  });

  test("product rows list each counted width", () => {
    expect(barisProduk(usuk, { "uk-a|7.5": 4, "uk-b|6": 1 })).toEqual([
      { produk: "Usuk", tebal: 5, lebar: 7.5, panjang: 400, batang: 4 },
      { produk: "Usuk", tebal: 4, lebar: 6, panjang: 300, batang: 1 },
    ]);
  });
});

describe("tabs", () => {
  test("a company without tabs sees the built-in pallet tab", () => {
    const [palet, ...lain] = daftarTab([{ id: "x", _deleted: true, nama: "", ukuran: [] }]);
    expect(lain).toEqual([]);
    expect(palet!.id).toBe("palet");
    expect(palet!.ukuran.map((u) => [u.id, teksUkuran(u), u.lebar.join(",")])).toEqual([
      ["palet-130x6", "P 130 × T 6 cm", "8,10,12,14,16"],
      ["palet-100x6", "P 100 × T 6 cm", "8,10,12,14,16"],
      ["palet-130x5", "P 130 × T 5 cm", "8,10,12,14,16"],
      ["palet-100x5", "P 100 × T 5 cm", "8,10,12,14,16"],
    ]);
  });

  test("stored tabs are read defensively and ordered by urut, missing last, ties in stored order", () => {
    const tab = daftarTab([
      { id: "b", nama: "Tanpa urut", ukuran: [{ id: "u", panjang: 100, tebal: 2, lebar: [3] }] },
      { id: "c", nama: "  ", ukuran: [{ id: "u", panjang: 0, tebal: 2, lebar: [3] }, { id: "v", panjang: 200, tebal: 2.345, lebar: [5, 3, 5, -1] }], urut: 2 },
      { id: "d", nama: "", ukuran: [] },
      { id: "a", nama: "Reng", harga: 0, urut: 1 },
      { id: "e", nama: "Papan", urut: 1 },
    ]);
    expect(tab.map((t) => [t.id, t.nama])).toEqual([["a", "Reng"], ["e", "Papan"], ["c", "Tanpa nama"], ["b", "Tanpa urut"]]);
    expect(tab[2]!.ukuran).toEqual([{ id: "v", panjang: 200, tebal: 2.345, lebar: [3, 5] }]);
    expect(teksUkuran(tab[2]!.ukuran[0]!)).toBe("P 200 × T 2,35 cm");
    expect(tab[0]!.harga).toBeUndefined();
    expect(urutBerikut(tab)).toBe(3);
  });

  test.each([
    ["7.5, 8 ,8; 10/12", "7,5 · 8 · 10 · 12"],
    ["16 8\t10", "8 · 10 · 16"],
    ["0, -2, abc, 7,5", "5 · 7"],
  ])("widths %j give the columns %s", (teks, kolom) => {
    const h = bacaTeksLebar(teks);
    expect("lebar" in h && teksKolomLebar(h.lebar)).toBe(kolom);
  });

  test("widths: none or more than 30 are refused", () => {
    expect(bacaTeksLebar("0 x")).toEqual({ galat: "Isi minimal satu lebar, mis. 8, 10, 12." });
    expect(bacaTeksLebar(Array.from({ length: 31 }, (_, i) => i + 1).join(","))).toEqual({ galat: "Maksimal 30 lebar per ukuran." });
    expect(bacaTeksLebar(Array.from({ length: 30 }, (_, i) => i + 1).join(","))).toHaveProperty("lebar");
  });
});

describe("counts", () => {
  test("stored counts are rounded down and non-positive ones dropped", () => {
    expect(bacaIsian({ "a|8": 3.9, "a|10": 0, "a|12": -2, "a|14": "5", "a|16": 7 })).toEqual({ "a|8": 3, "a|16": 7 });
    expect(bacaIsian([1, 2])).toEqual({});
    expect(aturSel({ "a|8": 3 }, "a", 8, 0)).toEqual({});
    expect(kunciSel("a", 7.5)).toBe("a|7.5");
  });

  test("editing a size keeps the widths that remain; deleting it drops its counts", () => {
    const isian = { "uk-a|8": 1, "uk-a|10": 2, "uk-a|12": 3, "uk-b|10": 4 };
    expect(isianSetelahUbah(isian, { id: "uk-a", panjang: 400, tebal: 5, lebar: [8, 12, 14] })).toEqual({ "uk-a|8": 1, "uk-a|12": 3, "uk-b|10": 4 });
    expect(isianTanpaUkuran(isian, "uk-a")).toEqual({ "uk-b|10": 4 });
  });
});

describe("drafts", () => {
  const draft = (i: number): DraftBalok => ({ id: `draft-${i}`, tanggal: "2026-12-20T07:00:00.000Z", tab: usuk, isian: { "uk-a|10": i + 1 } });

  test("the 51st draft pushes the oldest out; saving again moves a draft to the front", () => {
    let daftar: DraftBalok[] = [];
    for (let i = 0; i < DRAFT_MAKS + 1; i++) daftar = simpanKeDaftar(daftar, draft(i));
    expect(daftar).toHaveLength(50);
    expect(daftar[0]!.id).toBe("draft-50");
    expect(daftar.at(-1)!.id).toBe("draft-1");
    daftar = simpanKeDaftar(daftar, { ...draft(10), isian: { "uk-a|10": 99 } });
    expect(daftar).toHaveLength(50);
    expect(daftar[0]).toMatchObject({ id: "draft-10", isian: { "uk-a|10": 99 } });
    expect(daftar.filter((d) => d.id === "draft-10")).toHaveLength(1);
  });

  test("unreadable drafts are dropped when read", () => {
    expect(bacaDraft([draft(1), { id: "x", tanggal: "t", tab: null, isian: { a: 1 } }, { ...draft(2), isian: { a: 0 } }, 7]).map((d) => d.id)).toEqual(["draft-1"]);
    expect(bacaDraft("rusak")).toEqual([]);
  });
});

describe("saving as a transaction", () => {
  const palet = daftarTab([])[0]!;
  test("two tabs sold together store two parts, no log lines, and the parts' totals", () => {
    const bagian = bagianTerpilih([
      { tab: usuk, isian: { "uk-a|10": 12 }, harga: 2_500_000 },
      { tab: palet, isian: { "palet-130x6|8": 10 }, harga: 0 },
      { tab: { ...usuk, id: "kosong" }, isian: {}, harga: 5 },
    ]);
    const r = rekamanBalok(bagian, { stempel: { cabangId: "c1", dibuatOleh: "u1" }, id: "r1", tanggal: "2026-12-20T07:00:00.000Z" });
    expect(r).toMatchObject({ id: "r1", cabangId: "c1", dibuatOleh: "u1", judul: "", status: "draft", items: [], harga: 0, nilai: 600_000 });
    expect((r.balok as unknown[]).length).toBe(2);
    expect((r.rincian as unknown[]).length).toBe(2);
    expect(tanyaHargaKosong(bagian)).toBe("Harga per m³ Palet masih kosong (nilai Rp 0). Lanjutkan?");
    expect(tanyaHargaKosong(bagian.slice(0, 1))).toBeNull();
  });
});

describe("pieces and volume of a stored record", () => {
  const bagian = [{ tab: usuk, isian: { "uk-a|10": 12 }, harga: 2_500_000 }];
  const log = { id: "g", metode: "sni", mode: "diameter", tengah: 30, panjang: 1.3, jumlah: 5, volumeSatuan: 0.1 };
  test.each([
    ["logs only", { items: [log] }, 5, 0.5],
    ["sawn-timber parts only", { items: [], balok: bagian }, 12, 0.24],
    ["both", { items: [log], balok: bagian }, 17, 0.74],
    ["unreadable parts are left out", { balok: [null, { tab: "x" }, ...bagian] }, 12, 0.24],
    ["nothing", {}, 0, 0],
  ])("%s", (_nama, r, batang, volume) => {
    const u = ukuranRekap(r as Parameters<typeof ukuranRekap>[0]);
    expect(u.batang).toBe(batang);
    expect(u.volume).toBeCloseTo(volume, 9);
  });
});

test("share text", () => {
  const teks = teksBagikanBalok(usuk, { "uk-a|7.5": 2, "uk-a|10": 12 }, "CV Kayu", 4);
  expect(teks.split("\n")).toEqual([
    "*Kalkulator Balok — Usuk*",
    "CV Kayu",
    "",
    "_ P 400 × T 5 cm_",
    "L 7,5: 2 btg = 0,0300 m³",
    "L 10: 12 btg = 0,2400 m³",
    "Subtotal: 14 btg · 0,2700 m³",
    "",
    "*Total: 14 btg · 0,2700 m³*",
    "Harga Rp 2.500.000/m³ → *Rp 675.000*",
    "",
    "_Dihitung dengan Rimbawan_",
  ]);
  expect(teksBagikanBalok({ ...usuk, harga: undefined }, {}, "", 2)).not.toContain("Harga");
});

test.each([
  [new Error('new row for relation "master" violates check constraint "master_jenis_check"'), PESAN_KIND_DITOLAK],
  [{ message: "violates check constraint" }, PESAN_KIND_DITOLAK],
  [new Error("Gagal terhubung"), "Gagal terhubung"],
])("a refused tab save reads %o as the right message", (galat, pesan) => {
  expect(pesanGagalTab(galat)).toBe(pesan);
});
