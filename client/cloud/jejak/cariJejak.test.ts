import { describe, expect, it } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import {
  CHIP_JEJAK,
  cocokCari,
  cocokSaringanJejak,
  ikonJejak,
  jejakBelumAktif,
  judulHariJejak,
  normalkan,
  sambung,
  type Jejak,
} from "./cariJejak";

const j = (id: number, isi = ""): Jejak => ({
  id, isi, waktu: "", pelaku_nama: "Budi", cabang_nama: "Pati", tabel: "kas", aksi: "ubah", judul: "Kas diubah",
});

describe("activity log search", () => {
  it.each([
    ["1.250.000", "1250000"],
    ["1,250,000", "1250000"],
    ["Rp 12.5", "rp 12.5"],
    ["3,14", "3,14"],
    ["1.2345", "1.2345"],
    ["RB-P-2611.0012", "rb-p-2611.0012"],
  ])("normalises %s", (teks, hasil) => {
    expect(normalkan(teks)).toBe(hasil);
  });

  it.each([
    ["1.250.000", true],
    ["budi 1250000", true],
    ["kas pati", true],
    ["budi sari", false],
    ["", true],
  ])("search %j", (cari, cocok) => {
    expect(cocokCari(j(1, "Setoran 1,250,000"), cari)).toBe(cocok);
  });

  it("keeps an entry repeated across a page border once", () => {
    expect(sambung([j(3), j(2)], [j(2), j(1)]).map((x) => x.id)).toEqual([3, 2, 1]);
  });
});

describe("activity log chips and icons", () => {
  const entri: [string, string][] = [
    ["rekap", "hapus"],
    ["anggota", "keluar"],
    ["kas", "ubah"],
    ["upah", "bayar"],
    ["utang", "tambah"],
    ["jenis_kayu", "tambah"],
    ["master", "ubah"],
    ["anggota", "tambah"],
    ["rekap", "draft"],
  ];
  it.each([
    ["Semua", [0, 1, 2, 3, 4, 5, 6, 7, 8]],
    ["Penghapusan", [0, 1]],
    ["Transaksi", [0, 8]],
    ["Kas & upah", [2, 3]],
    ["Utang", [4]],
    ["Data master", [5, 6]],
    ["Anggota", [1, 7]],
  ])("%s keeps its entries", (label, hasil) => {
    const id = CHIP_JEJAK.find(([, l]) => l === label)![0];
    expect(entri.flatMap(([tabel, aksi], i) => (cocokSaringanJejak({ tabel, aksi }, id) ? [i] : []))).toEqual(hasil);
  });

  it("takes the first icon rule that applies", () => {
    expect(entri.map(([tabel, aksi]) => ikonJejak({ tabel, aksi }).warna)).toEqual([
      "bahaya", "bahaya", "peringatan", "aksen", "aksen", "aksen", "peringatan", "info", "utama",
    ]);
  });

  it.each([
    [{ code: "42P01", message: "x" }, true],
    [{ code: "PGRST205", message: "Could not find the table" }, true],
    [{ message: "relation \"public.jejak\" does not exist" }, true],
    [{ message: "Could not find the table 'public.jejak' in the schema cache" }, true],
    [{ code: "42501", message: "permission denied for table jejak" }, false],
    [{ message: "Failed to fetch" }, false],
  ])("a missing log is told apart: %j", (galat, hasil) => {
    expect(jejakBelumAktif(galat)).toBe(hasil);
  });
});

diSetiapZona(() => {
  it.each([
    ["2026-03-10 00:01", "Hari ini"],
    ["2026-03-09 23:59", "Kemarin"],
    ["2026-03-08 12:00", "Minggu, 8 Mar 2026"],
    ["2025-12-31 23:00", "Rabu, 31 Des 2025"],
  ])("%s is headed %s", (waktu, judul) => {
    expect(judulHariJejak(lokal(waktu), lokal("2026-03-10 08:00"))).toBe(judul);
  });
});
