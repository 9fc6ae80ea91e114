import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../measure/garis";
import { nomorAntrian } from "./antrian";
import { denganRincianJenis, gabungBarisHarga, hargaGaris } from "./barisHarga";
import { priceLines } from "../measure/harga";
import type { JenisKayu } from "../measure/jenisKayu";
import { tallyLines } from "../measure/tally";
import { esc, escBaris, logoAman } from "./escape";
import { teksIsian } from "./infoTransaksi";
import { judulKelompok } from "./kelompok";
import { kertas } from "./kertas";
import { pilihTemplate } from "./template";
import { benihBaris, svgTurus } from "./turus";
import { totalCetak } from "./totalCetak";
import type { RekapDokumen } from "./rekapDokumen";
import { transactionDocument } from "./dokumenTransaksi";
import type { OpsiDokumen } from "./opsi";

const opsiUji: OpsiDokumen = {
  kertas: kertas("a4"),
  gaya: "lengkap",
  sertakanPenyesuaian: true,
  desimal: 4,
  usaha: { nama: "CV Uji", cabang: "", alamat: "", telepon: "", lokasi: "Jepara, Jawa Tengah" },
  dicetak: new Date(2026, 11, 14, 10, 30),
};

const garis = (d: number | undefined, jumlah = 1, label = "Meranti"): GarisUkur => ({
  id: String(d),
  metode: "huber",
  mode: "diameter",
  tengah: d,
  panjang: 1.3,
  jumlah,
  volumeSatuan: 0.1,
  label,
  varian: "v1",
});

describe("escaping", () => {
  it("turns every markup character into text and keeps line breaks only as <br>", () => {
    expect(esc(`<img src=x onerror="a('b')">&`)).toBe("&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt;&amp;");
    expect(escBaris("a<br>\nb")).toBe("a&lt;br&gt;<br>b");
  });
  it.each([
    ["data:image/png;base64,iVBORw0KGgo=", true],
    ["data:image/jpg;base64,AAAA", true],
    ["data:image/svg+xml;base64,AAAA", false],
    ['data:image/png;base64,AAAA" onload="x', false],
    ["https://example.invalid/logo.png", false],
  ])("logo %s allowed: %s", (logo, sah) => {
    expect(logoAman(logo) !== null).toBe(sah);
  });
});

describe("custom fields on paper", () => {
  // Read as the form checked them: a point groups thousands, a comma marks decimals.
  it.each([
    ["angka", "1.250", "kg", "1.250 kg"],
    ["angka", "1.234,5", "kg", "1.234,5 kg"],
    ["angka", "12,5", "", "12,5"],
    ["angka", "0.125", "m", "0,125 m"],
    ["rupiah", "150000", "", "Rp 150.000"],
  ])("%s %s %s prints %s", (format, nilai, satuan, teks) => {
    expect(teksIsian({ id: "f", label: "Berat", format: format as "angka", nilai, satuan })).toBe(teks);
  });
});

describe("tally marks", () => {
  const paths = (svg: string) => svg.match(/<path /g)?.length ?? 0;
  it("draws 13 as two crossed groups and one of three, identically on reprint", () => {
    const a = svgTurus(13, { tinggi: 12, benih: benihBaris(0, 30, 2) });
    expect(paths(a)).toBe(5 + 5 + 3);
    expect(a).toContain('aria-label="13 batang"');
    expect(svgTurus(13, { tinggi: 12, benih: benihBaris(0, 30, 2) })).toBe(a);
    expect(svgTurus(13, { tinggi: 12, benih: benihBaris(1, 30, 2) })).not.toBe(a);
  });
  it("sizes the picture by groups per row", () => {
    const h = 10;
    const w = 3 * 0.27 * h + 0.4 * h + 0.38 * h;
    const svg = svgTurus(40, { tinggi: h, perBaris: 5 });
    expect(svg).toContain(`width="${Math.round((5 * w + 0.15 * h) * 10) / 10}pt"`);
    expect(svg).toContain(`height="${2 * 1.2 * h}pt"`);
    expect(svgTurus(0, { tinggi: h })).toBe("");
  });
});

describe("template choice", () => {
  const items = [garis(30)];
  it.each([
    ["turus", "a4", "diameterTurus"],
    ["turus", "thermal80", "diameterTurus"],
    ["turus", "thermal58", "diameter"],
    ["samping", "f4", "invoice"],
    ["samping", "thermal80", "diameter"],
    ["samping", "thermal58", "diameter"],
  ] as const)("%s on %s prints %s", (t, k, hasil) => {
    expect(pilihTemplate(t, kertas(k), items)).toBe(hasil);
  });
  it("falls back to the simple note when a line has no middle diameter", () => {
    expect(pilihTemplate("turus", kertas("a4"), [garis(30), garis(undefined)])).toBe("sederhana");
  });
});

describe("queue number", () => {
  const beli = (id: string, jam: string): RekapDokumen => ({ id, status: "pembelian", tanggal: `2026-12-14T${jam}:00.000+07:00` });
  it("orders the purchases of one day by tally time", () => {
    const a = beli("a", "08:00");
    const b = beli("b", "09:00");
    expect([nomorAntrian(a, [a, b]), nomorAntrian(b, [a, b])]).toEqual([1, 2]);
    const c = beli("c", "07:00");
    const semua = [a, b, c, { ...beli("d", "06:00"), dihapus: "x" }, { ...beli("e", "06:00"), status: "penjualan" }];
    expect(semua.slice(0, 3).map((r) => nomorAntrian(r, semua))).toEqual([2, 3, 1]);
  });
});

describe("price rows", () => {
  const baris = (label: string, harga: number, varian: string) => ({ label, varian, batang: 2, volume: 1, harga, nilai: harga });
  it("merges class rows of variants only when they share a price", () => {
    expect(gabungBarisHarga([baris("D 15–19 · A", 100, "a"), baris("D 15–19 · B", 100, "b"), baris("D ≥ 40 · A", 300, "a")]).map((b) => b.label)).toEqual([
      "15–19",
      "≥ 40 · A",
    ]);
    expect(gabungBarisHarga([baris("D 15–19 · A", 100, "a"), baris("D 15–19 · B", 120, "b")]).map((b) => b.label)).toEqual([
      "15–19 · A",
      "15–19 · B",
    ]);
  });
  it("prices an invoice line by the class that holds its diameter", () => {
    const r: RekapDokumen = {
      id: "r",
      rincian: [baris("D 10–19", 1_000_000, "v1"), baris("D ≥ 20", 1_500_000, "v1")],
    };
    expect([hargaGaris(r, garis(15)), hargaGaris(r, garis(19)), hargaGaris(r, garis(25))]).toEqual([1_000_000, 1_000_000, 1_500_000]);
    expect(hargaGaris({ id: "x", items: [garis(20)], nilai: 500, rincian: [] }, garis(20))).toBe(5000);
  });

  it("works an older record's breakdown out again from its species when it still matches the booked value", () => {
    const meranti: JenisKayu = {
      id: "m",
      nama: "Meranti",
      varian: [{ id: "v1", label: "", panjang: 130, harga: 900_000 }],
      hargaKelas: [
        { dMin: 10, dMax: 19, harga: 1_000_000 },
        { dMin: 20, dMax: 99, harga: 1_500_000 },
      ],
    };
    const tally = { "v1|15": 2, "v1|25": 1 };
    const nilai = priceLines(meranti, tallyLines(meranti, tally)).total;
    const lama: RekapDokumen = { id: "r", status: "pembelian", jenisId: "m", tally, items: tallyLines(meranti, tally), nilai };
    const ulang = denganRincianJenis(lama, [meranti]);
    expect([15, 25].map((d) => hargaGaris(ulang, { ...garis(d), label: "Meranti" }))).toEqual([1_000_000, 1_500_000]);
    // A value that no longer matches, manual prices, an unknown species or a stored breakdown: as booked.
    for (const r of [
      { ...lama, nilai: nilai + 2 },
      { ...lama, transaksi: { hargaManual: { v1: 800_000 } } },
      { ...lama, jenisId: "x" },
      { ...lama, rincian: [baris("D ≥ 10", 700_000, "v1")] },
    ]) {
      expect(denganRincianJenis(r, [meranti])).toBe(r);
    }
    // Flat prices: one empty row per variant carrying its price.
    const rata: JenisKayu = { ...meranti, hargaKelas: [] };
    const datar = denganRincianJenis({ ...lama, nilai: priceLines(rata, tallyLines(rata, tally)).total }, [rata]);
    expect(datar.rincian).toEqual([{ label: "Meranti", varian: "v1", batang: 0, volume: 0, harga: 900_000, nilai: 0 }]);
    expect(hargaGaris(datar, { ...garis(25), label: "Meranti" })).toBe(900_000);
  });
});

describe("group titles", () => {
  it.each([
    ["Meranti", "Meranti · 130 cm"],
    ["Meranti · 130", "Meranti · 130"],
    ["Meranti 1300", "Meranti 1300 · 130 cm"],
  ])("%s → %s", (label, judul) => {
    expect(judulKelompok(label, [garis(30, 1, label)])).toBe(judul);
  });
});

describe("printed total", () => {
  const r: RekapDokumen = {
    id: "r",
    status: "pembelian",
    nilai: 10_000_000.4,
    transaksi: {
      penyesuaian: [
        { id: "1", label: "BM", jumlah: 150_000, jenis: "potongan" },
        { id: "2", label: "Timbang", jumlah: 20_000, jenis: "tambahan", pabrik: true, biayaId: "t" },
        { id: "3", label: "Angkut", jumlah: 50_000, jenis: "tambahan", tanpaNota: true },
      ],
    },
  };
  it("leaves out hidden and mill-borne rows, and everything when adjustments are not printed", () => {
    expect(totalCetak(r, true)).toBeCloseTo(9_850_000.4);
    expect(totalCetak(r, false)).toBeCloseTo(10_000_000.4);
  });
});

describe("multi-species purchase note", () => {
  const g = (label: string, varian: string, d: number): GarisUkur => ({ ...garis(d, 2, label), varian, id: `${label}${d}` });
  const r: RekapDokumen = {
    id: "m",
    status: "pembelian",
    tanggal: "2026-12-14T01:00:00.000Z",
    items: [g("Meranti", "m1", 30), g("Keruing", "k1", 40)],
    rincian: [
      { label: "Meranti", varian: "m1", batang: 2, volume: 0.2, harga: 1_000_000, nilai: 200_000 },
      { label: "Keruing · D ≥ 30", varian: "k1", batang: 2, volume: 0.2, harga: 2_000_000, nilai: 400_000 },
    ],
    nilai: 600_000,
    transaksi: { pihak: "UMUM", noNota: "RB-P-2612-0001" },
  };
  it("prints each species with its own price accumulation and a total over all", () => {
    const html = transactionDocument(r, opsiUji, "tanpaTurus");
    const urut = ["1. MERANTI", "AKUMULASI HARGA MERANTI", "Semua diameter", "Jumlah Meranti", "2. KERUING", "≥ 30", "AKUMULASI TOTAL", "TOTAL BAYAR"];
    const posisi = urut.map((t) => html.indexOf(t));
    expect(posisi.every((p) => p >= 0)).toBe(true);
    expect([...posisi].sort((a, b) => a - b)).toEqual(posisi);
  });
});

describe("mill result block", () => {
  const jual = (revisiHasil?: NonNullable<RekapDokumen["transaksi"]>["revisiHasil"]): RekapDokumen => ({
    id: "s",
    status: "penjualan",
    tanggal: "2026-12-14T01:00:00.000Z",
    items: [garis(30, 10)],
    nilai: 1_000_000,
    transaksi: { pihak: "PT Pabrik", noNota: "RB-J-2612-0001", revisiHasil, jenisHasil: "pabrik" },
  });
  const teks = (r: RekapDokumen) => transactionDocument(r, opsiUji, "tanpaTurus").replace(/<[^>]+>/g, " ").replace(/\s+/g, " ");

  it("compares logs, volume and value of what was shipped with the mill's count, signed", () => {
    const t = teks(jual([{ id: "h1", tanggal: "2026-12-15T02:00:00.000Z", batang: 9, volume: 1.25, nilai: 1_100_000 }]));
    expect(t).toContain("Dikirim : 10 btg · 1,0000 m³ · Rp 1.000.000");
    expect(t).toContain("Hasil pabrik : 9 btg · 1,2500 m³ · Rp 1.100.000");
    expect(t).toContain("Selisih : −1 btg · +0,2500 m³ · +Rp 100.000");
  });

  it("marks a sale still waiting for the mill", () => {
    expect(teks(jual())).toContain("Nilai sementara — menunggu hasil checker pabrik tujuan.");
  });
});
