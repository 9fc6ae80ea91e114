import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../jenisKayu";
import { adalahEkspresi, bersihkanSel, hitungSel, tambahOperator } from "./ekspresi";
import {
  aturJumlah,
  diameterTabel,
  jumlahBatang,
  kelompokBaris,
  normaliseIsi,
  rataRataDiameter,
  ringkasJenis,
  urutkanTab,
} from "./isian";
import { aturKolom, hapusKolomTerakhir, isiKolom, isiKolomTerakhir, kolomMaks } from "./kolom";
import { catatUbah, riwayatKosong, ulangi, urungkan } from "./riwayatUbah";
import { selBerikutnya } from "./urutanSel";
import { jumlahBatangIsian } from "./perBatang";
import { pindahkanTab, urutanDiubah } from "./urutanTab";

describe("cell text", () => {
  it.each([
    ["10+10", 20],
    ["5×4-2", 18],
    ["5x4-2", 18],
    ["5*4−2", 18],
    ["7÷2", 3],
    ["7/2", 3],
    ["7:2", 3],
    ["9÷0", null],
    ["12+", 12],
    ["12+×", 12],
    ["abc", 0],
    ["", 0],
    ["100000", 99999],
    ["2-5", 0],
    ["1+2×3", 7],
    ["8÷4÷2", 1],
    ["10÷3×3", 10],
    ["-5", null],
    ["5+-3", null],
    ["2,5", 25],
  ])("%s gives %s", (teks, hasil) => {
    expect(hitungSel(teks)).toBe(hasil);
  });

  it("keeps only digits and operators, at most 30 characters", () => {
    expect(bersihkanSel("1a2 X3*4/5:6−7")).toBe("12×3×4÷5÷6-7");
    expect(bersihkanSel("1".repeat(40))).toHaveLength(30);
  });

  it("marks expressions, and the keypad replaces a trailing operator", () => {
    expect([adalahEkspresi("10+10"), adalahEkspresi("12"), adalahEkspresi("12+")]).toEqual([true, false, false]);
    expect(tambahOperator("10", "+")).toBe("10+");
    expect(tambahOperator("10+", "×")).toBe("10×");
    expect(tambahOperator("", "+")).toBe("");
  });
});

describe("entry columns", () => {
  it.each([
    [1, 4],
    [2, 3],
    [3, 2],
  ])("%i variants allow %i columns", (v, n) => expect(kolomMaks(v)).toBe(n));

  it("ignores a split that no longer sums to the tally count", () => {
    const split = { kolom: 3, isi: { "v1|30": [2, 3, 0] } };
    expect(isiKolom(split, "v1|30", 5, 3)).toEqual([2, 3, 0]);
    expect(isiKolom(split, "v1|30", 7, 3)).toEqual([7, 0, 0]);
    expect(isiKolom(undefined, "v1|30", 4, 2)).toEqual([4, 0]);
  });

  it("a column change updates the tally sum and the split", () => {
    const h = aturKolom({ kolom: 2, isi: { "v1|30": [2, 3] } }, "v1|30", 5, 2, 1, 10);
    expect(h).toEqual({ split: { kolom: 2, isi: { "v1|30": [2, 10] } }, total: 12 });
    expect(aturKolom(undefined, "v1|30", 5, 1, 0, 8)).toEqual({ split: undefined, total: 8 });
  });

  it("removing the last column merges into the previous one or drops its counts", () => {
    const split = { kolom: 3, isi: { "v1|30": [2, 3, 4], "v1|32": [0, 0, 1] } };
    const tally = { "v1|30": 9, "v1|32": 1 };
    expect(isiKolomTerakhir(split, tally)).toBe(5);
    expect(hapusKolomTerakhir(split, tally, "gabung")).toEqual({
      split: { kolom: 2, isi: { "v1|30": [2, 7], "v1|32": [0, 1] } },
      tally: { "v1|30": 9, "v1|32": 1 },
    });
    expect(hapusKolomTerakhir(split, tally, "buang")).toEqual({
      split: { kolom: 2, isi: { "v1|30": [2, 3] } },
      tally: { "v1|30": 5 },
    });
    // Down to one column the split is not kept.
    expect(hapusKolomTerakhir({ kolom: 2, isi: { "v1|30": [2, 3] } }, { "v1|30": 5 }, "gabung")).toEqual({
      split: undefined,
      tally: { "v1|30": 5 },
    });
  });

  it("walks variant by variant, column by column, row by row", () => {
    const urutan = [{ varian: 0, kolom: 0, baris: 0 }];
    for (let p = selBerikutnya(urutan[0]!, 2, 2, 2); p; p = selBerikutnya(p, 2, 2, 2)) urutan.push(p);
    expect(urutan.map((p) => `${p.varian}${p.kolom}${p.baris}`)).toEqual(["000", "001", "010", "011", "100", "101", "110", "111"]);
  });
});

describe("undo history", () => {
  it("reaches back at most 100 states after 101 changes", () => {
    let r = riwayatKosong<number>();
    for (let i = 0; i < 101; i++) r = catatUbah(r, i);
    let keadaan = 101;
    let langkah = 0;
    for (let h = urungkan(r, keadaan); h; h = urungkan(r, keadaan)) {
      r = h.riwayat;
      keadaan = h.keadaan;
      langkah++;
    }
    expect([langkah, keadaan]).toEqual([100, 1]);
  });

  it("typing into one cell is one step; undo and redo swap states; a new change clears redo", () => {
    let r = riwayatKosong<string>();
    r = catatUbah(r, "a", "sel1#1");
    r = catatUbah(r, "b", "sel1#1");
    r = catatUbah(r, "c", "sel2#2");
    expect(r.urungkan).toEqual(["a", "c"]);
    const u = urungkan(r, "d")!;
    expect(u.keadaan).toBe("c");
    const re = ulangi(u.riwayat, "c")!;
    expect([re.keadaan, re.riwayat.urungkan]).toEqual(["d", ["a", "c"]]);
    expect(catatUbah(u.riwayat, "c").ulangi).toEqual([]);
  });
});

const meranti: JenisKayu = {
  id: "m",
  nama: "Meranti",
  varian: [
    { id: "v1", label: "", panjang: 130, harga: 1000000 },
    { id: "v2", label: "", panjang: 260, harga: 1200000 },
  ],
  dMin: 10,
  dMax: 14,
  langkah: 2,
};

describe("table figures", () => {
  it("rows are the range plus counted diameters; only-filled keeps the counted ones", () => {
    const tally = { "v1|30": 1, "v2|7.5": 2, "v1|12": 1 };
    expect(diameterTabel(meranti, tally, false)).toEqual([7.5, 10, 12, 14, 30]);
    expect(diameterTabel(meranti, tally, true)).toEqual([7.5, 12, 30]);
  });

  it("figures worked out keystroke by keystroke equal those of the same tally read afresh", () => {
    const langkah: [string, number][] = [
      ["v1|12", 3], // inside the range
      ["v1|30", 1], // a new row outside it
      ["v2|30", 2], // the same row, other variant
      ["v1|30", 0], // still counted in v2
      ["v2|30", 0], // the row leaves the table
      ["v2|7.5", 4],
      ["v1|12", 5],
      ["v1|12", 0],
    ];
    let isi = normaliseIsi([meranti], { m: { "v2|14": 1 } });
    for (const [kunci, n] of langkah) {
      // Read through once per step, as each render does, so every step starts from remembered figures.
      diameterTabel(meranti, isi.m, false);
      jumlahBatang(isi.m);
      ringkasJenis(meranti, isi.m);
      isi = normaliseIsi([meranti], aturJumlah(isi, "m", kunci, n));
      const segar = normaliseIsi([meranti], JSON.parse(JSON.stringify(isi)));
      expect([kunci, n, diameterTabel(meranti, isi.m, false)]).toEqual([kunci, n, diameterTabel(meranti, segar.m, false)]);
      expect(jumlahBatang(isi.m)).toBe(jumlahBatang(segar.m));
      expect(ringkasJenis(meranti, isi.m)).toEqual(ringkasJenis(meranti, segar.m));
    }
    expect(diameterTabel(meranti, isi.m, false)).toEqual([7.5, 10, 12, 14]);
  });

  // Range 1…120 by 1: groups start at the range values 1, 51 and 101.
  const panjang: JenisKayu = { ...meranti, id: "p", dMin: 1, dMax: 120, langkah: 1 };
  const rentang = Array.from({ length: 120 }, (_, i) => i + 1);
  it.each([
    ["the whole range", rentang, [[0, 0, 50], [1, 50, 100], [2, 100, 120]]],
    // 0.5 lies below the range, 50.5 before 51 and 130 beyond the last range value.
    ["counted diameters outside the range", [0.5, ...rentang.slice(0, 50), 50.5, ...rentang.slice(50), 130], [[0, 0, 52], [1, 52, 102], [2, 102, 123]]],
    // Filtered rows keep their groups, so no row moves to another body when one comes or goes.
    ["only filled rows", [3, 60, 61, 110], [[0, 0, 1], [1, 1, 3], [2, 3, 4]]],
    ["only filled rows in later groups", [60, 110], [[1, 0, 1], [2, 1, 2]]],
    ["no rows", [], []],
  ])("table bodies: %s", (_, diameter, kelompok) => {
    expect(kelompokBaris(panjang, diameter).map((g) => [g.kunci, g.dari, g.sampai])).toEqual(kelompok);
  });

  it("a species without a range keeps its counted rows in one body", () => {
    expect(kelompokBaris({ ...meranti, dMin: 0, dMax: 0 }, [20, 30, 40])).toEqual([{ kunci: 0, dari: 0, sampai: 3 }]);
  });

  it("the mean diameter is count-weighted with one decimal", () => {
    expect(rataRataDiameter(meranti, { "v1|30": 1, "v2|20": 2 })).toBe(23.3);
    expect(rataRataDiameter(meranti, {})).toBeNull();
  });

  it("tabs follow the stored order, then snapshot order, without hidden species", () => {
    const a = { id: "a", nama: "A" };
    const b = { id: "b", nama: "B", tersembunyi: true };
    const c = { id: "c", nama: "C" };
    const d = { id: "d", nama: "D" };
    expect(urutkanTab([a, b, c, d], ["d", "x", "b"]).map((j) => j.id)).toEqual(["d", "a", "c"]);
  });
});

describe("single-log count", () => {
  it.each([
    ["3", 3],
    ["2,7", 2],
    ["1.200", 1200],
    ["0", 1],
    ["", 1],
    ["x", 1],
  ])("%s reads as %i", (teks, n) => expect(jumlahBatangIsian(teks)).toBe(n));
});

describe("tab order", () => {
  it.each([
    ["c", "a", true, ["c", "a", "b"]],
    ["a", "c", false, ["b", "c", "a"]],
    ["a", "b", false, ["b", "a", "c"]],
    ["b", "b", true, ["a", "b", "c"]],
    ["a", "x", true, ["a", "b", "c"]],
  ])("%s dropped %s %s", (id, sasaran, sebelum, hasil) => {
    expect(pindahkanTab(["a", "b", "c"], id, sasaran, sebelum)).toEqual(hasil);
  });

  it("is changed only when the shown tabs differ from the snapshot order", () => {
    expect(urutanDiubah(["a", "c"], ["a", "b", "c"])).toBe(false);
    expect(urutanDiubah(["c", "a"], ["a", "b", "c"])).toBe(true);
  });
});

describe("contents", () => {
  const jati: JenisKayu = { id: "jati", nama: "Jati", varian: [{ id: "v1", label: "", panjang: 130, harga: 0 }] };

  it.each([
    ["v1|30", 4, { "v1|12": 2, "v1|30": 4 }],
    ["v1|12", 0, {}],
    // A key that is not in normal form still goes through normalisation.
    ["v9|30", 4, { "v1|12": 2 }],
    ["v1|30.50", 4, { "v1|12": 2, "v1|30.5": 4 }],
  ])("setting %s to %i on a normal tally", (kunci, n, hasil) => {
    const awal = normaliseIsi([jati], { jati: { "12": 2 } });
    expect(normaliseIsi([jati], aturJumlah(awal, "jati", kunci, n))).toEqual({ jati: hasil });
  });
});
