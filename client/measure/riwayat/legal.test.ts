import { describe, expect, it } from "vitest";
import { rentangPeriode } from "../../books/periode";
import type { Rekap } from "../transaksi/rekap";
import { bacaLegalWajib, legalStatus, LEGAL_WAJIB_AWAL, markPrinted } from "./legal";
import { labelBagikan, teksBagikanRiwayat, teleponTransaksi } from "./bagikan";
import { saringRiwayat } from "./saring";

const rekap = (id: string, status: string, legal?: Record<string, unknown>): Rekap => ({
  id,
  status,
  tanggal: "2026-12-10T03:00:00.000Z",
  judul: id,
  transaksi: legal ? { dokumen: { legal } } : {},
});

describe("legality status", () => {
  it.each([
    ["sale with only a surat jalan", rekap("a", "penjualan", { sj: { ada: true } }), { ada: 1, total: 3, lengkap: false, kurang: ["Nota Angkutan", "DKB"] }],
    ["purchase with an extra paper present", rekap("b", "pembelian", { na: { ada: true }, skshhk: { ada: true } }), { ada: 2, total: 2, lengkap: true, kurang: [] }],
    ["a number without the mark is still missing", rekap("c", "pembelian", { na: { nomor: "NA-1" } }), { ada: 0, total: 1, lengkap: false, kurang: ["Nota Angkutan"] }],
  ])("%s", (_n, r, hasil) => {
    expect(legalStatus(r, LEGAL_WAJIB_AWAL)).toMatchObject(hasil);
  });

  it("lists nothing for drafts, and ignores unknown required ids", () => {
    expect(legalStatus(rekap("d", "draft"), LEGAL_WAJIB_AWAL)).toBeNull();
    expect(bacaLegalWajib({ pembelian: ["xx", "dkb"] })).toEqual({ pembelian: ["dkb"], penjualan: ["sj", "na", "dkb"] });
  });

  it("marks printed printable papers present, keeping an existing number", () => {
    const peta = markPrinted({ dkb: { nomor: "DKB-1" }, sj: { ada: true, nomor: "SJ-0" } }, ["dkb", "sj", "na", "skshhk", "invoice"], (id) => `${id}-9`);
    expect(peta).toEqual({ dkb: { ada: true, nomor: "DKB-1" }, sj: { ada: true, nomor: "SJ-0" }, na: { ada: true, nomor: "na-9" } });
  });
});

describe("history filter", () => {
  const semua = [
    rekap("jual-sj", "penjualan", { sj: { ada: true } }),
    rekap("jual-lengkap", "penjualan", { sj: { ada: true }, na: { ada: true }, dkb: { ada: true } }),
    rekap("draft", "draft"),
  ];
  it("'Dokumen belum lengkap' lists the incomplete sale and never a draft", () => {
    const hasil = saringRiwayat(semua, { jenis: "belumLengkap", rentang: rentangPeriode("semua", new Date()), cari: "", wajib: LEGAL_WAJIB_AWAL });
    expect(hasil.map((r) => r.id)).toEqual(["jual-sj"]);
  });
});

describe("share addressee", () => {
  it.each([
    ["0812 3456 789", "628123456789", "WA PT Kayu"],
    ["+62 812-3456-789", "628123456789", "WA PT Kayu"],
    ["1234567", undefined, "WhatsApp"],
  ])("phone %s", (telepon, no, label) => {
    const r: Rekap = { id: "s", status: "penjualan", transaksi: { pihak: "PT Kayu" } };
    const master = { buyer: [{ nama: "pt   KAYU", telepon }], supplier: [{ nama: "PT Kayu", telepon: "081299990000" }] };
    const hasil = teleponTransaksi(r, master);
    // A buyer without a usable phone falls back to a supplier of the same name.
    expect(hasil).toBe(no ?? "6281299990000");
    expect(labelBagikan(r, teleponTransaksi(r, { ...master, supplier: [] }))).toBe(label);
  });
});

describe("share text", () => {
  it("a sawn-timber record lists its parts, the transaction total and the company", () => {
    const tab = { id: "balok-1", nama: "Meranti", harga: 1_000_000, ukuran: [{ id: "uk-1", panjang: 400, tebal: 5, lebar: [10] }] };
    const r = {
      id: "s",
      status: "penjualan",
      judul: "Balok ke PT Kayu",
      items: [],
      nilai: 600_000,
      nilaiAkhir: 550_000,
      transaksi: { pihak: "PT Kayu", noNota: "RB-J-2612-0001" },
      // The part's own price counts, not the one its tab carried.
      balok: [{ tab, isian: { "uk-1|10": 12 }, harga: 2_500_000 }],
    };
    expect(teksBagikanRiwayat(r, { namaUsaha: "CV Jati" }, 4)).toBe(
      [
        "*Balok ke PT Kayu*",
        "RB-J-2612-0001 · PT Kayu",
        "",
        "*Kalkulator Balok — Meranti*",
        "",
        "_ P 400 × T 5 cm_",
        "L 10: 12 btg = 0,2400 m³",
        "Subtotal: 12 btg · 0,2400 m³",
        "",
        "*Total: 12 btg · 0,2400 m³*",
        "Harga Rp 2.500.000/m³ → *Rp 600.000*",
        "",
        "*Total transaksi: Rp 550.000*",
        "",
        "_ CV Jati_",
      ].join("\n"),
    );
  });

  it("a log record keeps the calculator's share text", () => {
    const r: Rekap = { id: "l", status: "draft", judul: "Sengon", items: [] };
    expect(teksBagikanRiwayat(r, { namaUsaha: "CV Jati" }, 4)).toContain("_Dihitung dengan Rimbawan_");
  });
});
