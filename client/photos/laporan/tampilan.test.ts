// The report's texts: values from a transaction, the data rows and their pairing, the caption, the file
// name, and text fitted to a width.
import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../../measure/garis";
import type { Rekap } from "../../measure/transaksi/rekap";
import { bungkus, satuBaris } from "./bungkus";
import { nilaiDariTransaksi, pilihanTransaksi, teksJenis, teksMuatan } from "./nilai";
import { judulGambar, namaBerkas, selTampil, susunBaris, teksKeterangan, teksLokasi, teksWaktu } from "./tampilan";

const garis = (label: string | undefined, jumlah: number, volumeSatuan: number): GarisUkur => ({
  id: `${label}-${jumlah}`,
  metode: "brereton",
  mode: "diameter",
  panjang: 4,
  jumlah,
  volumeSatuan,
  ...(label === undefined ? {} : { label }),
});

describe("species and load", () => {
  it.each([
    [[garis("Meranti · A", 1, 1), garis("Meranti · B", 1, 1)], "Meranti"],
    [[garis("Meranti", 1, 1), garis("Kapur", 1, 1)], "Meranti, Kapur"],
    [[garis("Meranti · A", 1, 1), garis("Kapur", 1, 1), garis("Bengkirai · Super", 1, 1)], "Meranti, Kapur +1"],
    [[garis("A", 1, 1), garis("B", 1, 1), garis("C", 1, 1), garis("D", 1, 1)], "A, B +2"],
    [[garis(undefined, 1, 1), garis("  ", 1, 1)], "Kayu log"],
    [[], "Kayu log"],
  ])("%#: %s", (items, harapan) => expect(teksJenis(items)).toBe(harapan));

  it("one load line per label, counts grouped and volumes summed", () => {
    const items = [garis("Meranti · A", 1200, 0.25), garis("Kapur", 3, 0.1), garis("Meranti · A", 10, 0.5), garis(undefined, 2, 0.05)];
    expect(teksMuatan(items, 3)).toBe("Meranti · A — 1.210 btg · 305,000 m³\nKapur — 3 btg · 0,300 m³\nKayu log — 2 btg · 0,100 m³");
  });
});

const rekap = (id: string, tanggal: string, status = "pembelian", items = [garis("Meranti", 5, 0.2)]): Rekap => ({
  id,
  tanggal,
  status,
  items,
  transaksi: { noNota: " RB-P-2611-0001 ", pihak: "UD Sumber", noMobil: "KT 1234 AB", sopir: "Darto", petugasTally: "", catatan: "" },
});

describe("transactions offered", () => {
  it("purchases and sales with wood, newest first, at most 15", () => {
    const daftar = [
      rekap("lama", "2026-01-01T00:00:00.000Z"),
      rekap("draft", "2026-12-01T00:00:00.000Z", "draft"),
      rekap("koreksi", "2026-12-01T00:00:00.000Z", "koreksi"),
      rekap("kosong", "2026-12-01T00:00:00.000Z", "penjualan", []),
      ...Array.from({ length: 15 }, (_, i) => rekap(`b${i}`, `2026-11-${String(i + 10).padStart(2, "0")}T00:00:00.000Z`, i % 2 ? "penjualan" : "pembelian")),
    ];
    const hasil = pilihanTransaksi(daftar).map((r) => r.id);
    expect(hasil).toHaveLength(15);
    expect(hasil[0]).toBe("b14");
    expect(hasil).not.toContain("lama");
    expect(hasil).not.toContain("draft");
    // A record chosen from its detail stays offered, ahead of the latest; one without wood does not.
    expect(pilihanTransaksi(daftar, "draft").map((r) => r.id).slice(0, 2)).toEqual(["draft", "b14"]);
    expect(pilihanTransaksi(daftar, "lama")).toHaveLength(16);
    expect(pilihanTransaksi(daftar, "b3").map((r) => r.id)).toEqual(hasil);
    expect(pilihanTransaksi(daftar, "kosong").map((r) => r.id)).toEqual(hasil);
  });

  it("values of a transaction; the signed-in user stands in for a missing tally officer", () => {
    const nilai = nilaiDariTransaksi(rekap("a", "2026-11-14T00:00:00.000Z"), { desimal: 2, namaPengguna: "Sari", namaUsaha: "UD Kayu Makmur" });
    expect(nilai).toEqual({
      nota: "RB-P-2611-0001",
      pihak: "UD Sumber",
      kendaraan: "KT 1234 AB",
      sopir: "Darto",
      catatan: "",
      petugas: "Sari",
      usaha: "UD Kayu Makmur",
      jenis: "Meranti",
      batang: "5 batang",
      volume: "1,00 m³",
      muatan: "Meranti — 5 btg · 1,00 m³",
    });
  });
});

describe("time and place", () => {
  it.each([
    [new Date(2026, 10, 14, 7, 5), "Sabtu, 14 November 2026 · 07:05"],
    [new Date(2027, 0, 3, 23, 59), "Minggu, 3 Januari 2027 · 23:59"],
    [new Date(NaN), ""],
  ])("%o", (d, harapan) => expect(teksWaktu(d)).toBe(harapan));

  it.each([
    [{ lat: -0.5021064, lon: 117.1537 }, "-0.502106, 117.153700"],
    [{ lat: 1, lon: 2, akurasi: 12.6 }, "1.000000, 2.000000 (±13 m)"],
    [{ lat: 1, lon: 2, akurasi: 0, alamat: "Jl. Kayu" }, "1.000000, 2.000000\n Jl. Kayu"],
  ])("%o", (l, harapan) => expect(teksLokasi(l)).toBe(harapan));

  it.each([
    [new Date(2026, 10, 14, 7, 5), "Foto-Laporan-20261114-0705.jpg"],
    [new Date(NaN), "Foto-Laporan-foto.jpg"],
    [undefined, "Foto-Laporan-foto.jpg"],
  ])("file name %o", (d, harapan) => expect(namaBerkas(d)).toBe(harapan));
});

describe("data rows", () => {
  const nilai = { waktu: "W", lokasi: "L", nota: "N", kendaraan: "K", sopir: "S", jenis: "J", batang: "B", volume: "V", petugas: "P", catatan: "  " };
  const id = (kolom: Parameters<typeof selTampil>[0], custom: Parameters<typeof selTampil>[2] = []) =>
    susunBaris(selTampil(kolom, nilai, custom)).map((b) => b.sel.map((s) => s.id).join("+"));

  it.each<[Parameters<typeof selTampil>[0], Parameters<typeof selTampil>[2], string[]]>([
    [["waktu", "lokasi", "kendaraan", "jenis", "batang", "volume"], [], ["waktu", "lokasi", "kendaraan", "jenis", "batang+volume"]],
    [["volume", "nota", "sopir", "kendaraan"], [], ["nota+kendaraan", "sopir+volume"]],
    [["nota", "jenis", "petugas", "catatan"], [], ["nota", "jenis", "petugas"]],
    [["pihak", "usaha"], [], []],
    [
      ["petugas"],
      [
        { id: "c0", label: "Blok", nilai: "7" },
        { id: "c1", label: "Kosong", nilai: " " },
        { id: "c2", label: " ", nilai: "tanpa label" },
        { id: "c3", label: "Tujuan", nilai: "Pabrik plywood Samarinda" },
        { id: "c4", label: "Cuaca", nilai: "Cerah" },
      ],
      ["petugas+c0", "c3", "c4"],
    ],
  ])("%o", (kolom, custom, harapan) => expect(id(kolom, custom)).toEqual(harapan));

  it("caption: title, one line per field with new lines turned to '; ', the map link, the brand", () => {
    const sel = selTampil(["waktu", "lokasi", "muatan"], { waktu: "Sabtu", lokasi: "1.0, 2.0\n Jl. Kayu", muatan: "A — 1 btg\nB — 2 btg" }, [
      { id: "c0", label: "Blok", nilai: "" },
    ]);
    expect(teksKeterangan({ judul: " Muat pagi ", sel, tautanPeta: "https://p/?q=1,2" })).toBe(
      "*Muat pagi*\nTanggal & jam: Sabtu\nKoordinat lokasi: 1.0, 2.0; Jl. Kayu\nRincian muatan: A — 1 btg; B — 2 btg\nPeta: https://p/?q=1,2\nPowered by Rimbawan",
    );
    expect(teksKeterangan({ judul: "", sel: [] })).toBe("Powered by Rimbawan");
  });

  it.each([
    ["", false, {}, "LAPORAN LAPANGAN"],
    ["muat pagi", false, { jenis: "Meranti" }, "MUAT PAGI"],
    ["", true, { jenis: "Meranti", usaha: "UD A" }, "MERANTI"],
    ["", true, { usaha: "UD A" }, "UD A"],
    ["", true, {}, "FOTO LAPORAN"],
  ])("title %o framed=%o", (judul, bingkai, nilai, harapan) => expect(judulGambar(judul, bingkai, nilai)).toBe(harapan));
});

describe("fitting text", () => {
  // Every character is one unit wide.
  const ukur = (t: string) => [...t].length;
  it.each([
    ["kayu bulat meranti", 10, Infinity, ["kayu bulat", "meranti"]],
    ["a\nb c", 10, Infinity, ["a", "b c"]],
    ["supercalifragilistik", 8, Infinity, ["supercal", "ifragili", "stik"]],
    ["satu dua tiga empat lima", 9, 2, ["satu dua", "tiga emp…"]],
    ["", 5, Infinity, []],
  ])("%o in %d", (teks, lebar, maks, harapan) => expect(bungkus(teks, lebar, ukur, maks)).toEqual(harapan));

  it.each([
    ["pendek", 10, "pendek"],
    ["kayu bulat meranti", 10, "kayu bula…"],
    ["baris\nkedua", 20, "baris kedua"],
  ])("one line %o", (teks, lebar, harapan) => expect(satuBaris(teks, lebar, ukur)).toBe(harapan));
});
