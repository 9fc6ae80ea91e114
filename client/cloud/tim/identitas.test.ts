import { describe, expect, it } from "vitest";
import { bacaIdentitas, IDENTITAS_KOSONG, periksaIdentitas, persenLengkap, tanggalPanjang, type Identitas } from "./identitas";

const HARI_INI = new Date(2026, 11, 20, 9, 0);

describe("member identity", () => {
  it("reads stored data leniently: non-text fields and unknown sexes become empty", () => {
    expect(bacaIdentitas({ jenis_kelamin: "X", hp: 812, alamat: "Jl. Jati", tempat_lahir: null })).toEqual({ ...IDENTITAS_KOSONG, alamat: "Jl. Jati" });
    expect(bacaIdentitas("rusak")).toEqual(IDENTITAS_KOSONG);
    expect(bacaIdentitas({ jenis_kelamin: "P" }).jenis_kelamin).toBe("P");
  });

  it.each<[string, string, Partial<Identitas>, number]>([
    ["name only", "Budi", {}, 17],
    ["blanks do not count", "  ", { hp: " ", alamat: "Kudus" }, 17],
    ["everything", "Budi", { jenis_kelamin: "L", tempat_lahir: "Kudus", tanggal_lahir: "1990-02-03", hp: "0812", alamat: "Jl" }, 100],
    ["nothing", "", {}, 0],
  ])("completeness with %s", (_, nama, data, persen) => {
    expect(persenLengkap(nama, { ...IDENTITAS_KOSONG, ...data })).toBe(persen);
  });

  it.each([
    ["0812-3456-7890", undefined],
    ["+62 812 3456 7890", undefined],
    ["12345", "Nomor HP harus 9–15 angka, mis. 081234567890."],
    ["0812345678901234", "Nomor HP harus 9–15 angka, mis. 081234567890."],
    ["62+812345678", "Nomor HP harus 9–15 angka, mis. 081234567890."],
    ["", undefined],
  ])("phone %s", (hp, galat) => {
    expect(periksaIdentitas("Budi", { ...IDENTITAS_KOSONG, hp }, HARI_INI)).toBe(galat);
  });

  it.each([
    ["1990-02-03", undefined],
    ["2026-12-20", undefined],
    ["2026-12-21", "Tanggal lahir tidak valid."],
    ["1899-12-31", "Tanggal lahir tidak valid."],
    ["1900-01-01", undefined],
    ["2024-02-30", "Tanggal lahir tidak valid."],
    ["1990-2-3", "Tanggal lahir tidak valid."],
  ])("birth date %s", (tanggal_lahir, galat) => {
    expect(periksaIdentitas("Budi", { ...IDENTITAS_KOSONG, tanggal_lahir }, HARI_INI)).toBe(galat);
  });

  it("refuses a name over 100 characters", () => {
    expect(periksaIdentitas("x".repeat(101), IDENTITAS_KOSONG, HARI_INI)).toBe("Nama terlalu panjang.");
    expect(periksaIdentitas("x".repeat(100), IDENTITAS_KOSONG, HARI_INI)).toBeUndefined();
  });

  it("writes dates with the Indonesian month", () => {
    expect(tanggalPanjang("1990-02-03")).toBe("3 Februari 1990");
    expect(tanggalPanjang("2001-12-31")).toBe("31 Desember 2001");
  });
});
