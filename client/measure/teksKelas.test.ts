import { describe, expect, it } from "vitest";
import { classesFromText, classesToText } from "./teksKelas";

describe("classesFromText", () => {
  it.each<[string, [number, number][]]>([
    ["15-18, 19-24, 25+", [[15, 18], [19, 24], [25, 999]]],
    ["25 ke atas; 10 – 14\n15—19", [[10, 14], [15, 19], [25, 999]]],
    [">= 30, 20 s.d. 29, 10 sd 14, 15 S.D 19", [[10, 14], [15, 19], [20, 29], [30, 999]]],
    ["≥40, 5 sampai 9, 12", [[5, 9], [12, 12], [40, 999]]],
    ["30 KE ATAS", [[30, 999]]],
    ["", []],
    [" , ;\n", []],
  ])("%j", (teks, kelas) => {
    expect(classesFromText(teks)).toEqual({ ok: true, kelas: kelas.map(([dMin, dMax]) => ({ dMin, dMax })) });
  });

  it.each([
    ["15-18, 17-20", "Kelas 15-18 dan 17-20 tumpang tindih."],
    ["30+, 10-30", "Kelas 10-30 dan 30+ tumpang tindih."],
    ["0-10", 'Format kelas "0-10" tidak dikenal. Contoh: 15-18, 19-24, 25+'],
    ["15.5-18", 'Format kelas "15.5-18" tidak dikenal. Contoh: 15-18, 19-24, 25+'],
    ["abc", 'Format kelas "abc" tidak dikenal. Contoh: 15-18, 19-24, 25+'],
    ["10-14, 20-15", 'Kelas "20-15": batas bawah lebih besar dari batas atas.'],
  ])("%j fails", (teks, pesan) => {
    expect(classesFromText(teks)).toEqual({ ok: false, pesan });
  });

  it("round-trips through classesToText", () => {
    const teks = "10-14, 15-19, 20+";
    const hasil = classesFromText(teks);
    expect(hasil.ok && classesToText(hasil.kelas)).toBe(teks);
  });
});
