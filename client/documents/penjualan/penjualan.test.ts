import { describe, expect, it } from "vitest";
import { formatRupiah } from "../../format/uang";
import { kelompokkan } from "../kelompok";
import { kertas } from "../kertas";
import { documentNumber, hariDalamKata, masaBerlaku, pecahAsal } from "./data";
import { salesDocuments } from "./dokumenPenjualan";
import { barisKelas } from "./kelas";
import { kodeCustom, versiTerpakai } from "./katalog";
import type { OpsiPenjualan } from "./konteks";
import { teksTerkunci } from "./pratinjauUbah";
import { rekapSetelahCetak } from "./setelahCetak";
import { NILAI, penjualan, USAHA_JUAL, type Ragam } from "./uji/contoh";

function opsi(ubah: Partial<OpsiPenjualan> = {}): OpsiPenjualan {
  return {
    kertas: kertas("a4"),
    gaya: "lengkap",
    sertakanPenyesuaian: true,
    desimal: 4,
    usaha: USAHA_JUAL,
    dicetak: new Date("2026-11-14T10:30:00+07:00"),
    data: {},
    custom: [],
    versi: {},
    ...ubah,
  };
}

/** The page as text, tags dropped. */
function teks(html: string): string {
  return html.replace(/<[^>]+>/g, " ").replace(/&amp;/g, "&").replace(/\s+/g, " ");
}

describe("document numbers", () => {
  it.each([
    ["SJ", "RB-J-2611-0007", {}, "sj", "SJ-2611-0007"],
    ["DKB", "RB-J-2611-0007", {}, "dkb", "DKB-2611-0007"],
    ["SJ", "ABC", {}, "sj", "SJ/ABC"],
    ["SJ", "", {}, "sj", ""],
    ["SJ", undefined, {}, "sj", ""],
    ["SJ", "RB-J-2611-0007", { nomor: { sj: " 045/SJ/XI " } }, "sj", "045/SJ/XI"],
    ["SJ", "RB-J-2611-0007", { nomor: { sj: "   " } }, "sj", "SJ-2611-0007"],
    ["NA", "RB-J-2611-0007", { nomor: { sj: "X" } }, "na", "NA-2611-0007"],
    ["BER", "J-12-3", {}, "custom:b", "BER/J-12-3"],
  ] as const)("%s for note %s, typed %o, as %s → %s", (kode, noNota, data, id, hasil) => {
    expect(documentNumber(kode, noNota, data, id)).toBe(hasil);
  });

  it.each([
    ["BERITA ACARA SERAH TERIMA", "BER"],
    ["3 in 1", "IN"],
    ["", "DOK"],
    ["123", "DOK"],
  ])("a custom document titled %j numbers with %s", (judul, kode) => {
    expect(kodeCustom(judul)).toBe(kode);
  });
});

describe("validity", () => {
  it.each([
    [0, "nol"],
    [11, "sebelas"],
    [12, "dua belas"],
    [14, "empat belas"],
    [20, "dua puluh"],
    [25, "dua puluh lima"],
    [99, "sembilan puluh sembilan"],
    [100, "100"],
    [120, "120"],
  ])("%i days are written %s", (n, kata) => {
    expect(hariDalamKata(n)).toBe(kata);
  });

  it.each([
    [14, 14, "2026-11-27"],
    [undefined, 3, "2026-11-16"],
    [0, 3, "2026-11-16"],
    [1, 1, "2026-11-14"],
    // A fraction of a day is still the day itself, never a period ending before it starts.
    [0.5, 1, "2026-11-14"],
    [2.7, 2, "2026-11-15"],
  ])("berlakuHari %s runs %i days through %s", (hari, n, sampai) => {
    const m = masaBerlaku("2026-11-14T12:00:00.000Z", hari);
    const d = m.sampai;
    expect(m.hari).toBe(n);
    expect(`${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`).toBe(sampai);
  });

  it("prints 14 (empat belas) hari on the official SAKR", () => {
    const html = teks(salesDocuments(penjualan(), ["sakr"], opsi({ data: { berlakuHari: 14 }, versi: { sakr: "resmi" } })));
    expect(html).toContain("14 (empat belas) hari");
    expect(html).toContain("27 November 2026");
  });

  it("splits the origin into its four parts", () => {
    expect(pecahAsal("Sungai Gelam / Kumpeh, Muaro Jambi; Jambi")).toEqual({ desa: "Sungai Gelam", kecamatan: "Kumpeh", kabupaten: "Muaro Jambi", provinsi: "Jambi" });
    expect(pecahAsal("Sungai Gelam")).toEqual({ desa: "Sungai Gelam", kecamatan: "", kabupaten: "", provinsi: "" });
  });
});

describe("layout versions", () => {
  const items = penjualan().items!;
  const tanpaDiameter = [{ ...items[0]!, tengah: undefined }];
  it.each([
    ["invoice", "profesional", "a4", items, "profesional"],
    ["invoice", "profesional", "thermal58", items, "umum"],
    ["sj", "bap", "thermal80", items, "umum"],
    ["invoice", "kelas", "a4", tanpaDiameter, "umum"],
    ["sj", "sederhana", "a4", tanpaDiameter, "sederhana"],
    ["sakr", "resmi", "a4", tanpaDiameter, "resmi"],
    ["sakr", "resmiRinci", "a4", tanpaDiameter, "umum"],
    ["rincian", "turus", "a4", [], "umum"],
    ["rincian", "lain", "a4", items, "umum"],
  ] as const)("%s %s on %s prints %s", (id, v, k, isi, hasil) => {
    expect(versiTerpakai(id, { [id]: v }, kertas(k), isi)).toBe(hasil);
  });
});

describe("class rows", () => {
  it("price a class whose lines differ as beragam, but value it by its own lines", () => {
    const r = penjualan();
    const [kelompok] = kelompokkan(r.items!);
    const rows = barisKelas(r, kelompok!);
    expect(rows.map((b) => [b.label, b.batang, b.harga])).toEqual([
      ["10 - 29", 25, 1_200_000],
      ["≥ 30", 7, 0],
    ]);
    expect(rows[1]!.nilai).toBeGreaterThan(0);
    expect(rows.reduce((t, b) => t + b.nilai, 0)).toBeCloseTo(NILAI, 6);
  });

  it("puts a line outside every class on a row of its own diameter", () => {
    const r = penjualan();
    const items = [...r.items!, { ...r.items![0]!, id: "x", tengah: 8, jumlah: 2 }];
    const rows = barisKelas({ ...r, items }, kelompokkan(items)[0]!);
    expect(rows.map((b) => b.label)).toEqual(["8", "10 - 29", "≥ 30"]);
  });
});

describe("totals", () => {
  // Every priced invoice ends in the amount the sale booked to cash and receivable.
  it.each([
    ["umum", "biasa", "TOTAL TAGIHAN"],
    ["profesional", "biasa", "GRAND TOTAL"],
    ["kelas", "biasa", "GRAND TOTAL"],
    ["umum", "pabrik", "TOTAL TAGIHAN"],
    ["profesional", "pabrik", "GRAND TOTAL"],
    ["kelas", "pabrik", "GRAND TOTAL"],
    ["profesional", "manual", "GRAND TOTAL"],
    ["kelas", "manual", "GRAND TOTAL"],
  ] as const)("invoice %s of a %s sale", (versi, ragam: Ragam, label) => {
    const r = penjualan(ragam);
    const html = teks(salesDocuments(r, ["invoice"], opsi({ versi: { invoice: versi } })));
    expect(html).toContain(`${label} ${formatRupiah(r.nilaiAkhir!)}`);
  });

  it("lists the mill difference as a deduction on the professional invoice", () => {
    const html = teks(salesDocuments(penjualan("pabrik"), ["invoice"], opsi({ versi: { invoice: "profesional" } })));
    expect(html).toContain("Selisih hasil checker pabrik (32 btg · 3,1000 m³) · downgrade (Rp 600.000)");
    expect(html).toContain(`Subtotal nominal ${formatRupiah(NILAI)}`);
  });

  it("says by how much typed-round values differ from the line amounts", () => {
    const html = teks(salesDocuments(penjualan("manual"), ["invoice"], opsi({ versi: { invoice: "kelas" } })));
    expect(html).toMatch(/Penyesuaian ke nilai transaksi [(+]Rp [\d.]+/);
  });

  it("the class invoice never bills a beragam row at zero", () => {
    const html = teks(salesDocuments(penjualan(), ["invoice"], opsi({ versi: { invoice: "kelas" } })));
    expect(html).toContain("beragam");
    expect(html).toContain(`TOTAL NOMINAL ${formatRupiah(NILAI).slice(3)}`);
  });
});

describe("print job", () => {
  it("prints the simple note when nothing chosen prints", () => {
    const html = teks(salesDocuments(penjualan(), ["custom:hilang", "apa"], opsi()));
    expect(html).toContain("INVOICE PENJUALAN");
    expect(html).toContain("TOTAL TAGIHAN");
  });

  it("prints one page per document, in the order chosen", () => {
    const html = salesDocuments(penjualan(), ["sj", "na", "sj"], opsi());
    expect(html.split('class="putus"').length).toBe(2);
    expect(teks(html).indexOf("SURAT JALAN")).toBeLessThan(teks(html).indexOf("NOTA ANGKUTAN"));
  });
});

describe("after printing", () => {
  const dokumen = (r: ReturnType<typeof penjualan>) => r.transaksi!.dokumen as Record<string, unknown>;

  it("marks the printed papers present with their printed numbers, keeping a number already recorded", () => {
    const r = penjualan();
    const sebelum = { ...r, transaksi: { ...r.transaksi, dokumen: { ...dokumen(r), legal: { na: { ada: true as const, nomor: "NA/LAMA" } } } } };
    const baru = rekapSetelahCetak(sebelum, { ...dokumen(r), nomor: { dkb: "D-9" } }, ["invoice", "sj", "na", "dkb"], [])!;
    expect(dokumen(baru).legal).toEqual({ sj: { ada: true, nomor: "SJ-2611-0007" }, na: { ada: true, nomor: "NA/LAMA" }, dkb: { ada: true, nomor: "D-9" } });
    expect(dokumen(baru).nomor).toEqual({ dkb: "D-9" });
    expect(dokumen(baru).alatAngkut).toBe("Truk");
  });

  it("writes nothing when a reprint changes nothing, and clears a field emptied in the dialog", () => {
    const r = penjualan();
    const sekali = rekapSetelahCetak(r, dokumen(r), ["sj"], [])!;
    expect(rekapSetelahCetak(sekali, dokumen(sekali), ["sj"], [])).toBeNull();
    expect(rekapSetelahCetak(r, dokumen(r), ["invoice"], [])).toBeNull();
    const kosong = rekapSetelahCetak(sekali, { ...dokumen(sekali), alatAngkut: "" }, ["sj"], [])!;
    expect(dokumen(kosong)).not.toHaveProperty("alatAngkut");
  });
});

describe("editable preview", () => {
  it.each([
    ["25", true],
    ["1,2345", true],
    ["32 btg", true],
    ["3,1000 m³", true],
    ["32 btg · 3,1000 m³", true],
    ["12 PCS", true],
    // Info rows and numbered form lines put ": " before the value; the totals there are counts too.
    [": 32 btg", true],
    [": 3,1000 m³", true],
    [": Rp 1.000", false],
    [": PT Kayu Jaya", false],
    ["Rp 1.000", false],
    ["PT Kayu Jaya", false],
    ["D 10", false],
    ["", false],
  ])("%j is locked: %s", (isi, kunci) => {
    expect(teksTerkunci(isi)).toBe(kunci);
  });
});
