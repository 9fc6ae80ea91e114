import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../../measure/garis";
import type { RekamanProduksi } from "../produksi/rekaman";
import { tanpaRekaman } from "../produksi/stokOlahan";
import { angkaVeneer, susutPengeringan, warnaSusut } from "./angkaVeneer";
import { susunLembarBasah, barisDariLembar, barisLembarBaru, lembarDariBaris } from "./barisLembar";
import { barisBasah, isianDariKering, stokUntukUbahKering, susunKering } from "./kering";
import { bacaDaftarLembar, formatVolumeVeneer, kunciLembar, labelLembar, labelUkuranLembar, totalLembar, volumeLembar } from "./lembar";
import { hitungStokVeneer } from "./stokVeneer";
import { formatPersen } from "../produksi/rekaman";

const log = (m3: number): GarisUkur => ({ id: "kor-Sengon", metode: "huber", mode: "diameter", panjang: 0, jumlah: 1, volumeSatuan: m3, volumeSaja: true, label: "Sengon" });
const basah = (lembar: number, tebal = 1.5) => ({ tebal, lebar: 130, panjang: 260, lembar, tahap: "basah" });
const kering = (grade: string, lembar: number, tebal = 1.5) => ({ tebal, lebar: 130, panjang: 260, lembar, tahap: "kering", grade });

const kupas: RekamanProduksi = { id: "k1", modul: "veneer", jenis: "produksi", masuk: [log(1)], hasil: [], lembar: [basah(100)] };
const kering1: RekamanProduksi = { id: "d1", modul: "veneer", jenis: "kering", hasil: [], ambil: [basah(100)], lembar: [kering("A", 60), kering("B", 30), kering("R", 5)] };

describe("sheet lines", () => {
  it("100 sheets of 1,5 mm × 130 × 260 cm are 0,507 m³, and from 1 m³ of logs the peeling yield is 50,7 %", () => {
    const [l] = bacaDaftarLembar(kupas, "lembar");
    expect(volumeLembar(l!)).toBe(0.507);
    const a = angkaVeneer([kupas]);
    expect(formatPersen(a.rendemenKupas)).toBe("50,7%");
    expect(formatVolumeVeneer(0.507, 1)).toBe("0,507");
  });

  it("reads stored lines defensively, with ids that stay the same on every read", () => {
    const r = {
      id: "r9",
      lembar: [
        { tebal: 1.5, lebar: 130, panjang: 260, lembar: 10.8, tahap: "kering", grade: "Z" },
        { id: "tetap", tebal: 1, lebar: 100, panjang: 200, lembar: 3 },
        { tebal: 1, lebar: 100, panjang: 200, lembar: 0.4 },
        { tebal: 0, lebar: 100, panjang: 200, lembar: 3 },
        "x",
      ],
    };
    const a = bacaDaftarLembar(r, "lembar");
    expect(a).toEqual([
      { id: "v-r9-lembar-0", tebal: 1.5, lebar: 130, panjang: 260, lembar: 10, tahap: "kering", grade: "A" },
      { id: "tetap", tebal: 1, lebar: 100, panjang: 200, lembar: 3, tahap: "basah" },
    ]);
    expect(bacaDaftarLembar(structuredClone(r), "lembar")).toEqual(a);
    expect(bacaDaftarLembar({ id: "r9", ambil: r.lembar }, "ambil")[0]!.id).toBe("v-r9-ambil-0");
  });

  it.each([
    [basah(1), "basah||1.5x130x260", "Basah · 1,5 mm · 130×260"],
    [kering("R", 1, 0.3), "kering|R|0.3x130x260", "Kering Reject · 0,3 mm · 130×260"],
    [{ ...kering("A", 1), grade: undefined }, "kering|A|1.5x130x260", "Kering A · 1,5 mm · 130×260"],
  ] as const)("key and label of %o", (l, kunci, label) => {
    expect(kunciLembar(l as never)).toBe(kunci);
    expect(labelLembar(l as never)).toBe(label);
  });
});

describe("veneer stock", () => {
  const keluar: RekamanProduksi = { id: "j1", modul: "veneer", jenis: "keluar", hasil: [], lembar: [kering("A", 20)] };
  const koreksi: RekamanProduksi = { id: "c1", modul: "veneer", jenis: "koreksi", arah: "tambah", hasil: [], lembar: [basah(7, 2)] };
  const gergaji: RekamanProduksi = { id: "s1", jenis: "produksi", hasil: [], lembar: [basah(999)] };

  it("drying 100 wet sheets into 60 A, 30 B and 5 Reject moves the wet line out and three dry lines in", () => {
    const stok = hitungStokVeneer([kupas, kering1, keluar, koreksi, gergaji]);
    expect(stok.map((b) => [b.kunci, b.masuk, b.keluar, b.sisa])).toEqual([
      ["basah||1.5x130x260", 100, 100, 0],
      ["basah||2x130x260", 7, 0, 7],
      ["kering|A|1.5x130x260", 60, 20, 40],
      ["kering|B|1.5x130x260", 30, 0, 30],
      ["kering|R|1.5x130x260", 5, 0, 5],
    ]);
    expect(stok[2]!.volume).toBe(0.2028);
    const a = angkaVeneer([kupas, kering1]);
    expect(a.perGrade.map((g) => [g.grade, formatPersen(g.persen)])).toEqual([["A", "63,2%"], ["B", "31,6%"], ["R", "5,3%"]]);
  });

  it("deleting a peeling whose sheets were dried drives the wet line below zero, as the page shows in red", () => {
    expect(hitungStokVeneer([kering1]).find((b) => b.tahap === "basah")!.sisa).toBe(-100);
  });
});

describe("drying figures", () => {
  it.each([
    [4.5, 4.8, "6,3%", "aksen"],
    [4.0, 4.8, "16,7%", "bahaya"],
    [4.4, 4.8, "8,3%", "peringatan"],
    [5, 4.8, "0,0%", "redup"],
    [1, 0, "0,0%", "redup"],
  ])("%f m³ dry from %f m³ taken shrinks %s (%s)", (k, d, teks, warna) => {
    const s = susutPengeringan(k, d);
    expect(formatPersen(s)).toBe(teks);
    expect(warnaSusut(s)).toBe(warna);
  });

  it("the final yield leaves Reject out: 4,5 m³ dry of which 0,2 m³ Reject from 10 m³ logs is 43 %", () => {
    // 2 mm × 100 × 250 cm sheets are 0,005 m³: 860 A sheets are 4,3 m³, 40 Reject sheets 0,2 m³.
    const k: RekamanProduksi = { id: "p", modul: "veneer", jenis: "produksi", masuk: [log(10)], hasil: [], lembar: [{ tebal: 2, lebar: 100, panjang: 250, lembar: 1000 }] };
    const d: RekamanProduksi = {
      id: "d",
      modul: "veneer",
      jenis: "kering",
      hasil: [],
      ambil: [{ tebal: 2, lebar: 100, panjang: 250, lembar: 900 }],
      lembar: [
        { tebal: 2, lebar: 100, panjang: 250, lembar: 860, tahap: "kering", grade: "A" },
        { tebal: 2, lebar: 100, panjang: 250, lembar: 40, tahap: "kering", grade: "R" },
      ],
    };
    const a = angkaVeneer([k, d]);
    expect(a.keringVolume).toBeCloseTo(4.5, 9);
    expect(a.rendemenAkhir).toBeCloseTo(43, 9);
  });
});

describe("drying run", () => {
  const stokTanpa = hitungStokVeneer(tanpaRekaman([kupas, kering1], "d1"));
  const isi = (diambil: string, grade: Record<string, string>) => ({ "basah||1.5x130x260": { diambil, grade } });

  it("editing a run offers its own wet sheets again", () => {
    expect(barisBasah(hitungStokVeneer([kupas, kering1]), {})).toEqual([]);
    const isian = isianDariKering(kering1);
    expect(isian).toEqual(isi("100", { A: "60", B: "30", R: "5" }));
    expect(barisBasah(stokTanpa, isian).map((b) => b.sisa)).toEqual([100]);
    const h = susunKering(stokTanpa, isian, () => "id");
    expect("galat" in h).toBe(false);
    if (!("galat" in h)) expect([totalLembar(h.ambil).lembar, totalLembar(h.lembar).lembar]).toEqual([100, 95]);
  });

  it("an edit after its peeling was deleted refuses the size it can no longer take, instead of dropping it", () => {
    const kupasLain: RekamanProduksi = { id: "k2", modul: "veneer", jenis: "produksi", masuk: [log(1)], hasil: [], lembar: [basah(50, 2)] };
    const duaUkuran: RekamanProduksi = { ...kering1, ambil: [basah(100), basah(50, 2)], lembar: [kering("A", 95), kering("B", 50, 2)] };
    const stok = stokUntukUbahKering(hitungStokVeneer(tanpaRekaman([kupasLain, duaUkuran], "d1")), duaUkuran);
    const isian = isianDariKering(duaUkuran);
    expect(barisBasah(stok, isian).map((b) => [b.tebal, b.sisa])).toEqual([[2, 50], [1.5, 0]]);
    const ukuran15 = labelUkuranLembar({ tebal: 1.5, lebar: 130, panjang: 260 });
    expect(susunKering(stok, isian, () => "id")).toEqual({ galat: `Sisa veneer basah ${ukuran15} hanya 0 lembar.` });
  });

  const ukuran = labelUkuranLembar({ tebal: 1.5, lebar: 130, panjang: 260 });
  it.each([
    ["nothing taken", {}, "Isi jumlah lembar veneer basah yang dikeringkan."],
    ["more than the wet stock", isi("101", { A: "1" }), `Sisa veneer basah ${ukuran} hanya 100 lembar.`],
    ["graded more than taken", isi("50", { A: "40", B: "11" }), `${ukuran}: hasil grading 51 lembar melebihi yang dikeringkan (50 lembar).`],
    ["taken but not graded", isi("50", {}), `Isi jumlah lembar per grade untuk ${ukuran}.`],
    ["a grade count that is no whole number", isi("50", { A: "40", B: "5,5" }), "Jumlah lembar harus angka bulat."],
  ])("%s is refused", (_n, isian, galat) => {
    expect(susunKering(stokTanpa, isian, () => "id")).toEqual({ galat });
  });
});

describe("peeling rows", () => {
  const baris = (isi: object) => ({ ...barisLembarBaru("r"), ...isi });
  it.each([
    ["only an untouched row", [baris({})], "Isi minimal satu baris veneer: tebal, ukuran, dan jumlah lembar."],
    ["thickness without sheets", [baris({ tebal: "1,5" })], "Ada baris veneer yang tebal atau jumlah lembarnya belum diisi. Lengkapi atau hapus barisnya."],
    ["a complete row", [baris({ tebal: "1,5", lembar: "100" })], undefined],
  ])("%s", (_n, rows, galat) => {
    expect(susunLembarBasah(rows).galat).toBe(galat);
  });

  it.each([
    ["a 10 m long sheet", { id: "v", tebal: 1.5, lebar: 130, panjang: 1000, lembar: 20, tahap: "basah" as const }],
    ["a thin sheet", { id: "v", tebal: 0.3, lebar: 127, panjang: 254, lembar: 100, tahap: "basah" as const }],
  ])("%s opened for editing reads back unchanged", (_n, l) => {
    expect(lembarDariBaris(barisDariLembar(l))).toEqual(l);
  });
});
