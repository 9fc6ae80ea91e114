import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../../measure/garis";
import type { Rekaman } from "../../cloud/tabel";
import { hitungStok, volumeBaris, type GerakStok, type StokJenis } from "./hitungStok";
import { susunKoreksi, type IsianKoreksi } from "./koreksi";

function garis(label: string | undefined, tengah: number | undefined, jumlah: number, volumeSatuan: number, lain: Partial<GarisUkur> = {}): GarisUkur {
  return { id: `g-${label}-${tengah}`, metode: "huber", mode: "diameter", tengah, panjang: 4, jumlah, volumeSatuan, label, ...lain };
}

const meranti30 = (n: number) => garis("Meranti · Super", 30, n, 0.2827);
const beli = (...items: GarisUkur[]): GerakStok => ({ status: "pembelian", items });
const jual = (...items: GarisUkur[]): GerakStok => ({ status: "penjualan", items });

function satu(stok: StokJenis[], jenis: string): StokJenis {
  const s = stok.find((x) => x.jenis === jenis);
  if (!s) throw new Error(`tidak ada stok ${jenis}`);
  return s;
}

describe("hitungStok", () => {
  it("buying 10 of D 30 and selling 4 leaves 6 in the row and 6 × its volume", () => {
    const [s] = hitungStok([beli(meranti30(10)), jual(meranti30(4))], [], []);
    expect(s).toMatchObject({ jenis: "Meranti", masukBtg: 10, keluarBtg: 4, sisaBtg: 6 });
    expect(s!.sisaVol).toBeCloseTo(6 * 0.2827, 12);
    expect(s!.rows).toHaveLength(1);
    expect(s!.rows[0]).toMatchObject({ kunci: "Super|30", varian: "Super", d: 30, masuk: 10, keluar: 4, sisa: 6 });
    expect(volumeBaris(s!.rows[0]!)).toBeCloseTo(6 * 0.2827, 12);
  });

  it.each([
    ["a draft", { status: "draft", items: [meranti30(5)] }],
    ["a record without status", { items: [meranti30(5)] }],
    ["a deleted purchase", { status: "pembelian", dihapus: "2026-01-01T00:00:00.000Z", items: [meranti30(5)] }],
  ])("%s never changes the stock", (_n, r) => {
    expect(hitungStok([r as GerakStok], [], [])).toEqual([]);
  });

  it("a volume-only purchase line adds volume but no pieces, and selling it leaves no phantom logs", () => {
    const bulk = garis("Sengon", undefined, 3, 1.5, { volumeSaja: true, panjang: 0 });
    const [s] = hitungStok([beli(bulk), jual(garis("Sengon", undefined, 1, 1.5, { volumeSaja: true, panjang: 0 }))], [], []);
    expect(s).toMatchObject({ masukBtg: 0, keluarBtg: 0, sisaBtg: 0, rows: [] });
    expect(s!.masukVol).toBeCloseTo(4.5, 12);
    expect(s!.sisaVol).toBeCloseTo(3, 12);
  });

  it("a lot bought whole and sold in parts is empty, not below zero", () => {
    // 10 × 0,2827 bought, then 9 and 1 sold: the float sums differ in the last bit and would show a red 0,0000.
    const [s] = hitungStok([beli(meranti30(10)), jual(meranti30(9)), jual(meranti30(1))], [], []);
    expect(s).toMatchObject({ sisaBtg: 0, sisaVol: 0 });
  });

  it("a sale without a purchase goes negative", () => {
    const [s] = hitungStok([jual(meranti30(2))], [], []);
    expect(s!.sisaBtg).toBe(-2);
    expect(s!.sisaVol).toBeLessThan(0);
    expect(s!.rows[0]!.sisa).toBe(-2);
  });

  it("production consumption is out and counted in pakai; deleted or non-production records are not", () => {
    const produksi: Rekaman[] = [
      { id: "p1", jenis: "produksi", masuk: [meranti30(2)] },
      { id: "p2", jenis: "produksi", masuk: [meranti30(7)], dihapus: "2026-01-02T00:00:00.000Z" },
      { id: "p3", jenis: "penjualan", masuk: [meranti30(7)] },
    ];
    const [s] = hitungStok([beli(meranti30(10))], [], produksi);
    expect(s).toMatchObject({ keluarBtg: 2, pakaiBtg: 2, sisaBtg: 8 });
    expect(s!.pakaiVol).toBeCloseTo(2 * 0.2827, 12);
    expect(s!.rows[0]).toMatchObject({ keluar: 2, sisa: 8 });
  });

  it("a line without variant keys its row by length in cm; a missing label is Manual and has no row", () => {
    const stok = hitungStok([beli(garis("Jati", 25, 3, 0.1, { panjang: 2.6 }), garis(undefined, 20, 2, 0.05))], [], []);
    expect(satu(stok, "Jati").rows.map((b) => b.kunci)).toEqual(["260 cm|25"]);
    expect(satu(stok, "Manual")).toMatchObject({ masukBtg: 2, rows: [] });
  });

  it("orders species by remaining volume and rows by variant then diameter", () => {
    const stok = hitungStok(
      [beli(garis("Jati · A", 40, 1, 0.5), garis("Jati · A", 20, 1, 0.1), garis("Jati · B", 10, 1, 0.05), garis("Sengon · A", 30, 10, 0.3))],
      [],
      [],
    );
    expect(stok.map((s) => s.jenis)).toEqual(["Sengon", "Jati"]);
    expect(satu(stok, "Jati").rows.map((b) => b.kunci)).toEqual(["A|20", "A|40", "B|10"]);
  });
});

describe("koreksi stok", () => {
  const dasar = hitungStok([beli(meranti30(10))], [], []);
  const stok = satu(dasar, "Meranti");

  function koreksiDari(isian: IsianKoreksi): GerakStok {
    const h = susunKoreksi(stok, isian, 4);
    if ("galat" in h) throw new Error(h.galat);
    return { status: "koreksi", items: h.items, koreksi: h.koreksi };
  }

  it("a volume-only correction of −0,5 m³ lowers the volume only", () => {
    const k = koreksiDari({ arah: "kurang", alasan: "Susut", catatan: "", cara: { volume: 0.5 } });
    const [s] = hitungStok([beli(meranti30(10))], [k], []);
    expect(s!.sisaVol).toBeCloseTo(stok.sisaVol - 0.5, 12);
    expect(s).toMatchObject({ sisaBtg: 10, koreksiBtg: 0 });
    expect(s!.rows[0]).toMatchObject({ koreksi: 0, sisa: 10 });
  });

  it("pieces 3 with 0,9 m³ store jumlah 3 and volumeSatuan 0,3", () => {
    const h = susunKoreksi(stok, { arah: "tambah", alasan: "Kayu ditemukan", catatan: "  opname ", cara: { volume: 0.9, batang: 3 } }, 4);
    expect(h).toMatchObject({ judul: "Koreksi stok: Kayu ditemukan", koreksi: { arah: "tambah", alasan: "Kayu ditemukan", catatan: "opname" } });
    const items = (h as { items: GarisUkur[] }).items;
    expect(items).toHaveLength(1);
    expect(items[0]).toMatchObject({ id: "kor-Meranti", label: "Meranti", jumlah: 3, panjang: 0 });
    expect(items[0]!.volumeSatuan).toBeCloseTo(0.3, 12);
    expect(items[0]!.volumeSaja).toBeUndefined();
  });

  it("a per-diameter correction moves the row, and without it the stock is exactly as before", () => {
    const k = koreksiDari({ arah: "kurang", alasan: "Rusak / pecah", catatan: "", cara: { perDiameter: { "Super|30": 3 } } });
    const [s] = hitungStok([beli(meranti30(10))], [k], []);
    expect(s).toMatchObject({ koreksiBtg: -3, sisaBtg: 7 });
    expect(s!.rows[0]).toMatchObject({ koreksi: -3, sisa: 7 });
    expect(hitungStok([beli(meranti30(10))], [], [])).toEqual(dasar);
  });

  it.each<[string, IsianKoreksi["cara"], string]>([
    ["no count", { perDiameter: { "Super|30": 0 } }, "Isi jumlah batang yang dikoreksi minimal pada satu diameter."],
    ["more than the row holds", { perDiameter: { "Super|30": 11 } }, "Sisa D 30 (Super) hanya 10 batang."],
    ["no volume", { volume: 0 }, "Isi volume (m³) yang dikoreksi. Jumlah batang boleh dikosongkan."],
    ["more volume than remains", { volume: 3 }, "Sisa stok Meranti hanya 2,8270 m³."],
    ["more pieces than remain", { volume: 1, batang: 11 }, "Sisa stok Meranti hanya 10 batang."],
  ])("reducing with %s is refused", (_n, cara, galat) => {
    expect(susunKoreksi(stok, { arah: "kurang", alasan: "Susut", catatan: "", cara }, 4)).toEqual({ galat });
  });

  it("reducing exactly the remaining volume passes within the tolerance", () => {
    expect("items" in susunKoreksi(stok, { arah: "kurang", alasan: "Hilang", catatan: "", cara: { volume: 2.827 } }, 4)).toBe(true);
  });
});
