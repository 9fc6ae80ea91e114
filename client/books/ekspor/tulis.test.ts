import { describe, expect, it } from "vitest";
import { unzipSync, strFromU8 } from "fflate";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import { hurufKolom, lembarXml, selXml } from "./lembarXml";
import { namaLembar } from "./namaLembar";
import { serialTanggal } from "./serialTanggal";
import { teksXml } from "./teksXml";
import { bagianXlsx, tulisXlsx } from "./tulisXlsx";
import { tanggalSel } from "./nilaiSel";
import { KeluaranByte } from "./keluaran";

describe("column letters", () => {
  it.each([
    [0, "A"],
    [25, "Z"],
    [26, "AA"],
    [27, "AB"],
    [51, "AZ"],
    [701, "ZZ"],
    [702, "AAA"],
  ])("%i is %s", (i, huruf) => expect(hurufKolom(i)).toBe(huruf));
});

describe("XML text", () => {
  it.each([
    ["CV <Maju> & \"Jaya\"", "CV &lt;Maju&gt; &amp; &quot;Jaya&quot;"],
    ["a\u0000b\u0008c\u000Bd\u000Ce\u001Ff", "abcdef"],
    ["tab\tbaris\nbalik\r", "tab\tbaris\nbalik\r"],
    ["ujung\uFFFE\uFFFF", "ujung"],
    ["lepas \uD83D tengah", "lepas \uFFFD tengah"],
    ["ekor \uDE00", "ekor \uFFFD"],
    ["terbalik \uDE00\uD83D", "terbalik \uFFFD\uFFFD"],
    ["pohon 🌲 utuh", "pohon 🌲 utuh"],
  ])("%j", (masuk, keluar) => expect(teksXml(masuk)).toBe(keluar));
});

describe("sheet names", () => {
  it.each([
    [["Utang/Piutang"], ["Utang Piutang"]],
    [["Kas", "kas", "KAS"], ["Kas", "kas 2", "KAS 3"]],
    [["a:b\\c?d*e[f]g"], ["a b c d e f g"]],
    [["  ", "[]"], ["Lembar", "Lembar 2"]],
    [["x".repeat(40), "X".repeat(40)], ["x".repeat(31), `${"X".repeat(29)} 2`]],
    // The cut never leaves half of a surrogate pair.
    [[`${"a".repeat(30)}🌲`], ["a".repeat(30)]],
  ])("%j", (masuk, keluar) => expect(namaLembar(masuk)).toEqual(keluar));
});

describe("cells", () => {
  it.each([
    [null, 0, false, ""],
    ["", 2, false, '<c r="B3" s="2"/>'],
    [NaN, 2, false, '<c r="B3" s="2"/>'],
    [Infinity, 0, false, ""],
    [1250000, 2, false, '<c r="B3" s="2"><v>1250000</v></c>'],
    [-0.125, 0, false, '<c r="B3"><v>-0.125</v></c>'],
    ["—", 3, false, '<c r="B3" s="3" t="inlineStr"><is><t xml:space="preserve">—</t></is></c>'],
    ["2026-02-05", 4, false, '<c r="B3" s="4" t="inlineStr"><is><t xml:space="preserve">2026-02-05</t></is></c>'],
    ["2026-02-05", 4, true, '<c r="B3" s="4"><v>46058</v></c>'],
    ["Jumlah", 6, true, '<c r="B3" s="6" t="inlineStr"><is><t xml:space="preserve">Jumlah</t></is></c>'],
  ])("%j with style %i", (nilai, gaya, tanggal, xml) => expect(selXml("B3", nilai, gaya, tanggal)).toBe(xml));
});

diSetiapZona(() => {
  describe("date serials", () => {
    it("a calendar date is that whole day in every zone", () => {
      expect(serialTanggal("2026-02-05")).toBe(46058);
      expect(serialTanggal("1900-03-01")).toBe(61);
    });

    it("a time with a zone is the local wall-clock time; 14:30 adds 29/48", () => {
      const siang = lokal("2026-02-05 14:30");
      expect(serialTanggal(siang.toISOString())).toBeCloseTo(46058 + 29 / 48, 9);
      expect(serialTanggal("2026-02-05T14:30")).toBeCloseTo(46058 + 29 / 48, 9);
      expect(serialTanggal("2026-02-05T14:30:59.999")).toBeCloseTo(46058 + (14 * 3600 + 30 * 60 + 59) / 86400, 9);
    });

    it.each(["Jumlah 2", "2 transaksi", "2026-2-5", "2026-02-30", "2025-02-29", "2026-13-01", "2026-02-05 10:00", "2026-02-05T24:00", "5/2/2026", "2026-02-05T10:00+0700", ""])(
      "%j stays text",
      (teks) => expect(serialTanggal(teks)).toBeUndefined(),
    );

    it("a date picked and stored at midnight UTC keeps its calendar day; other times pass unchanged", () => {
      expect(tanggalSel("2026-02-05T00:00:00.000Z")).toBe("2026-02-05");
      const pagi = lokal("2026-02-05 00:30").toISOString();
      expect(tanggalSel(pagi)).toBe(pagi);
      expect(tanggalSel(undefined)).toBe("");
    });
  });
});

describe("worksheet", () => {
  it("three title lines and three rows: header in row 5, data 6–8, filter A5:C8, pane at A6, total outside the filter", () => {
    const xml = lembarXml({
      nama: "Uji",
      kepala: ["Judul", "UD Jati", "Periode: Semua data"],
      kolom: [{ judul: "Nama", lebar: 20 }, { judul: "Nilai", format: "rupiah" }, { judul: "Tanggal", format: "tanggal" }],
      baris: [
        ["a", 1, "2026-01-01"],
        ["b", 2, ""],
        ["c", 3, null],
      ],
      total: ["Jumlah", 6],
    });
    expect(xml.startsWith('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<worksheet ')).toBe(true);
    expect(xml).toContain('<pane ySplit="5" topLeftCell="A6" activePane="bottomLeft" state="frozen"/>');
    expect(xml).toContain('<col min="1" max="1" width="20" customWidth="1"/><col min="2" max="2" width="14" customWidth="1"/>');
    expect(xml).toContain('<row r="5"><c r="A5" s="1" t="inlineStr">');
    expect(xml).toContain('<row r="6"><c r="A6" t="inlineStr"><is><t xml:space="preserve">a</t></is></c><c r="B6" s="2"><v>1</v></c><c r="C6" s="4"><v>46023</v></c></row>');
    expect(xml).toContain('<row r="9"><c r="A9" s="6" t="inlineStr"><is><t xml:space="preserve">Jumlah</t></is></c><c r="B9" s="7"><v>6</v></c><c r="C9" s="6"/></row>');
    expect(xml).not.toContain('r="4"');
    expect(xml.endsWith('</sheetData><autoFilter ref="A5:C8"/></worksheet>')).toBe(true);
    expect(xml.indexOf("<sheetViews>")).toBeLessThan(xml.indexOf("<cols>"));
  });

  it("an empty sheet without titles has its header in row 1 and no filter", () => {
    const xml = lembarXml({ nama: "Kosong", kolom: [{ judul: "A" }], baris: [] });
    expect(xml).toContain('<pane ySplit="1" topLeftCell="A2"');
    expect(xml).not.toContain("autoFilter");
  });
});

describe("workbook package", () => {
  it("packs the parts in order, stored, with sheets, relationships and styles that agree", () => {
    const buku = { judul: "Laporan <UD>", lembar: [{ nama: "Kas", kolom: [{ judul: "A" }], baris: [] }, { nama: "kas", kolom: [{ judul: "B" }], baris: [] }] };
    const bytes = tulisXlsx(buku, new Date(2026, 1, 5, 14, 30, 10));
    const nama = bagianXlsx(buku).map(([n]) => n);
    expect(nama).toEqual([
      "[Content_Types].xml",
      "_rels/.rels",
      "docProps/core.xml",
      "xl/workbook.xml",
      "xl/_rels/workbook.xml.rels",
      "xl/styles.xml",
      "xl/worksheets/sheet1.xml",
      "xl/worksheets/sheet2.xml",
    ]);
    const isi = unzipSync(bytes);
    expect(Object.keys(isi)).toEqual(nama);
    const v = new DataView(bytes.buffer, bytes.byteOffset);
    expect(v.getUint32(0, true)).toBe(0x04034b50);
    expect(v.getUint16(8, true)).toBe(0); // stored
    expect(v.getUint16(10, true)).toBe(14 * 2048 + 30 * 32 + 5);
    expect(v.getUint16(12, true)).toBe((2026 - 1980) * 512 + 2 * 32 + 5);
    const teks = (n: string) => strFromU8(isi[n]!);
    expect(teks("xl/workbook.xml")).toContain('<sheet name="Kas" sheetId="1" r:id="rId1"/><sheet name="kas 2" sheetId="2" r:id="rId2"/>');
    expect(teks("xl/_rels/workbook.xml.rels")).toContain('Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"');
    expect(teks("docProps/core.xml")).toContain("<dc:title>Laporan &lt;UD&gt;</dc:title><dc:creator>Rimbawan</dc:creator>");
    expect(teks("xl/styles.xml")).toContain('<numFmt numFmtId="164" formatCode="&quot;Rp&quot; #,##0"/>');
    expect(teks("xl/styles.xml").match(/<xf /g)).toHaveLength(13);
  });
});

describe("byte output", () => {
  it.each([
    ["short pieces", ["<c r=\"A1\"", "><v>", "1", "</v></c>"]],
    ["text beyond ASCII", ["Selisih penjualan − pembelian", " · ", "m³", "🌲", "Jati", "Piutang (pihak lain berutang) — sisa · 🌲 m³"]],
    ["pieces across many chunks", Array.from({ length: 40_000 }, (_, i) => `<row r="${i}">baris — ${i}</row>`)],
    ["one piece longer than a chunk", ["awal", "x".repeat(3_000_000) + "—", "akhir"]],
  ])("%s give the bytes of their joined UTF-8 text", (_, potongan) => {
    const k = new KeluaranByte();
    for (const p of potongan) k.tulis(p);
    expect(Buffer.from(k.bytes()).equals(Buffer.from(new TextEncoder().encode(potongan.join(""))))).toBe(true);
  });
});
