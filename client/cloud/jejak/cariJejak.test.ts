import { describe, expect, it } from "vitest";
import { cocokCari, normalkan, sambung, type Jejak } from "./cariJejak";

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
