import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../../measure/jenisKayu";
import { bacaLembar, gayaLengkap, normalisasiSetelan, putuskanSinkron } from "./setelan";
import { fieldForm } from "./formLapangan";
import { barisNomor, judulForm, ringkasanJenis, tataTabel } from "./tata";

const meranti: JenisKayu = { id: "m", nama: "Meranti", dMin: 8, dMax: 50, langkah: 1, varian: [{ id: "v1", label: "", panjang: 130, harga: 1 }] };
const setelan = (s: unknown = {}) => normalisasiSetelan(s);

describe("field form table", () => {
  it("one variant 8–50 splits 43 rows into 22 + 21 with one empty padding row", () => {
    const t = tataTabel(meranti, setelan());
    expect(t.tabel.map((x) => x.length)).toEqual([22, 22]);
    expect(t.tabel[0]![21]!.teks).toBe("29");
    expect(t.tabel[1]![0]!.teks).toBe("30");
    expect(t.tabel[1]![21]).toMatchObject({ diameter: null, teks: "" });
  });

  it.each([
    [1, 2],
    [2, 1],
  ])("%i custom table column(s) → %i table(s)", (n, tabel) => {
    const custom = Array.from({ length: n }, (_, i) => ({ id: `c${i}`, label: `Cacat ${i}`, letak: "tabel" }));
    const t = tataTabel(meranti, setelan({ setelan: { custom } }));
    expect(t.tabel).toHaveLength(tabel);
    expect(t.kolomCustom).toHaveLength(n);
  });

  it("several variants keep one table with a column group each", () => {
    const j: JenisKayu = { ...meranti, varian: [{ id: "a", label: "Super", panjang: 130, harga: 1 }, { id: "b", label: "", panjang: 260, harga: 1 }] };
    const t = tataTabel(j, setelan());
    expect(t.tabel).toHaveLength(1);
    expect(t.varian).toEqual(["Super 130", "260 cm"]);
  });

  it("marks class starts with labels and thick rules, never on a table's first row", () => {
    const j: JenisKayu = { ...meranti, dMin: 15, dMax: 30, hargaKelas: [{ dMin: 15, dMax: 19, harga: 1 }, { dMin: 20, dMax: 999, harga: 2 }], varian: [...meranti.varian!, { id: "v2", label: "B", panjang: 200, harga: 1 }] };
    const [rows] = tataTabel(j, setelan()).tabel;
    const bertanda = rows!.filter((b) => b.kelas).map((b) => [b.teks, b.kelas, b.garisTebal]);
    expect(bertanda).toEqual([
      ["15", "D 15–19", false],
      ["20", "D ≥ 20", true],
    ]);
    expect(tataTabel(j, setelan({ setelan: { sembunyi: ["kelas"] } })).tabel[0]!.some((b) => b.kelas)).toBe(false);
  });

  it("a class starting between two rows is marked on the first row inside it", () => {
    const j: JenisKayu = { ...meranti, dMin: 8, dMax: 24, langkah: 2, hargaKelas: [{ dMin: 8, dMax: 14, harga: 1 }, { dMin: 15, dMax: 999, harga: 2 }], varian: [...meranti.varian!, { id: "v2", label: "B", panjang: 200, harga: 1 }] };
    const [rows] = tataTabel(j, setelan()).tabel;
    expect(rows!.filter((b) => b.kelas).map((b) => [b.teks, b.kelas, b.garisTebal])).toEqual([
      ["8", "D 8–14", false],
      ["16", "D ≥ 15", true],
    ]);
  });

  it("writes fractional diameters with a decimal comma", () => {
    const t = tataTabel({ ...meranti, dMin: 10, dMax: 11, langkah: 0.5, varian: [meranti.varian![0]!, { id: "b", label: "B", panjang: 130, harga: 1 }] }, setelan());
    expect(t.tabel[0]!.map((b) => b.teks)).toEqual(["10", "10,5", "11"]);
  });
});

describe("field form texts", () => {
  it.each([
    ["purchase", {}, "BERITA ACARA PEMBELIAN LOG (BAP)", "Nomor: BAP/"],
    ["purchase with a custom title drops the code", { setelan: { judul: { pembelian: "BA TERIMA" } } }, "BA TERIMA", "Nomor: "],
    ["loading has no code", { jenis: "pengiriman" }, "BERITA ACARA PENGIRIMAN LOG", "Nomor: "],
  ])("%s", (_n, s, judul, awal) => {
    expect(judulForm(setelan(s))).toBe(judul);
    expect(barisNomor(setelan(s), 2026)).toEqual({ awal, akhir: "/2026" });
  });

  it.each([
    [meranti, {}, "Meranti · panjang 130 cm · diameter 8–50 cm"],
    [{ ...meranti, langkah: 2, varian: [...meranti.varian!, { id: "b", label: "B", panjang: 260, harga: 1 }], hargaKelas: [{ dMin: 10, dMax: 999, harga: 1 }] }, {}, "Meranti · panjang 130 cm / 260 cm · diameter 8–50 cm, langkah 2 cm · 1 kelas harga (garis tebal)"],
    [{ ...meranti, hargaKelas: [{ dMin: 10, dMax: 999, harga: 1 }] }, { setelan: { sembunyi: ["kelas"] } }, "Meranti · panjang 130 cm · diameter 8–50 cm"],
  ] as [JenisKayu, object, string][])("summary %#", (j, s, teks) => expect(ringkasanJenis(j, setelan(s))).toBe(teks));
});

describe("field form settings", () => {
  it.each([
    [{ ukuran: 30, ukuranJudul: 10.26 }, { ukuran: 14, ukuranJudul: 10.5 }],
    [{ ukuran: 7.74 }, { ukuran: 8 }],
    [{ warna: "ungu", baris: "lega" }, { warna: "coklat", baris: "lega" }],
  ])("style %o clamps to %o", (g, harap) => expect(gayaLengkap(g)).toMatchObject(harap));

  it("stores only the style values that differ from the default", () => {
    expect(setelan({ setelan: { gaya: { ukuran: 10.5, warna: "biru" } } }).setelan.gaya).toEqual({ warna: "biru" });
    expect(setelan({ setelan: { gaya: { ukuran: 10.5 } } }).setelan).not.toHaveProperty("gaya");
  });

  it("reads unknown placements as header fields", () => {
    expect(setelan({ setelan: { custom: [{ id: "x", label: "SPK", letak: "lain" }] } }).setelan.custom[0]!.letak).toBe("info");
  });

  it.each([
    ["abc", 1],
    ["3", 3],
    [0, 1],
    [99, 50],
  ])("copies %o → %i", (v, n) => expect(bacaLembar(v)).toBe(n));

  const pada = (diubah?: string) => setelan(diubah ? { diubah } : {});
  it.each([
    ["account newer", pada("2026-12-20T07:00:00Z"), pada("2026-12-20T07:05:00Z"), "ambil"],
    ["browser empty", null, pada("2026-12-20T07:05:00Z"), "ambil"],
    ["browser newer", pada("2026-12-20T07:10:00Z"), pada("2026-12-20T07:05:00Z"), "kirim"],
    ["account without a copy", pada("2026-12-20T07:10:00Z"), null, "kirim"],
    ["same stamp", pada("2026-12-20T07:10:00Z"), pada("2026-12-20T07:10:00Z"), "sama"],
    ["neither stamped", pada(), null, "sama"],
  ] as const)("%s → %s", (_n, browser, akun, harap) => expect(putuskanSinkron(browser, akun)).toBe(harap));
});

describe("field form page", () => {
  const usaha = { nama: `UD "Jati" <b>`, cabang: "", alamat: "Jl. Hutan 1", telepon: "", lokasi: "" };

  it("repeats the body per copy and escapes every typed text", () => {
    const s = setelan({ setelan: { custom: [{ id: "a", label: "<i>SPK</i>", letak: "info", nilai: "<script>x()</script>" }, { id: "b", label: "Mandor", letak: "ttd", nilai: "Pak <Ali>" }] } });
    const html = fieldForm(meranti, { usaha, kertas: "f4", lembar: "3", setelan: s, tahun: 2026 });
    expect(html.match(/class="fl"/g)).toHaveLength(3);
    expect(html).toContain("<title>BERITA ACARA PEMBELIAN LOG (BAP) — Meranti</title>");
    expect(html).not.toMatch(/<script>|<i>SPK|<b>"?<|Pak <Ali>/);
    expect(html).toContain("Pembeli, UD &quot;Jati&quot; &lt;b&gt;");
    expect(html).toContain("Pak &lt;Ali&gt;");
  });

  it("leaves hidden parts out", () => {
    const s = setelan({ setelan: { sembunyi: ["pernyataan", "petunjuk", "ttd:2", "rekap:afkir", "info:asal", "jumlah"] } });
    const html = fieldForm(meranti, { usaha, kertas: "a4", lembar: 1, setelan: s });
    for (const t of ["Pada hari dan tanggal", "Cara menulis turus", "Pembeli,", "Kayu ditolak", "Asal kayu", ">Jumlah<"]) expect(html).not.toContain(t);
    for (const t of ["Supplier / penjual", "Petugas ukur", "Total batang", "Alamat supplier"]) expect(html).toContain(t);
  });
});
