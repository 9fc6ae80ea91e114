import { describe, expect, it } from "vitest";
import { presetDari } from "../organisasi/hak";
import { ringkasanAkses, SEMUA_KUNCI, simpanAkses, ubahGaji, ubahKunci } from "./akses";

const TALLY = ["dashboard", "calculator", "riwayat", "kendaraan"];

describe("access editor", () => {
  it.each([
    ["missing list, no salary", null, false, null],
    ["all twelve, no salary", [...SEMUA_KUNCI], false, null],
    ["all twelve and gaji, salary dropped", [...SEMUA_KUNCI, "gaji"], false, null],
    ["missing list with salary", null, true, [...SEMUA_KUNCI, "gaji"]],
    ["a short list with salary", TALLY, true, [...TALLY, "gaji"]],
    ["a short list with gaji, salary dropped", [...TALLY, "gaji"], false, TALLY],
    ["gaji is never listed twice", ["gaji", "kas"], true, ["kas", "gaji"]],
  ])("stores %s", (_, l, g, disimpan) => {
    expect(simpanAkses(l, g)).toEqual(disimpan);
  });

  it("granting salaries to Semua menu stores the twelve keys and gaji, and still reads Semua menu", () => {
    const l = ubahGaji(null);
    expect(l).toEqual([...SEMUA_KUNCI, "gaji"]);
    expect(presetDari(l)).toBe("semua");
    expect(ubahGaji(l)).toBeNull();
  });

  it("removing one key from a missing list stores the other eleven", () => {
    expect(ubahKunci(null, "laporan", false)).toEqual(SEMUA_KUNCI.filter((k) => k !== "laporan"));
    expect(presetDari(ubahKunci(null, "laporan", false))).toBe("admin");
  });

  it("toggling a key keeps the salary flag and ticking the last one back gives all keys", () => {
    expect(ubahKunci([...TALLY, "gaji"], "kas", true)).toEqual([...TALLY, "kas", "gaji"]);
    const sebelas = SEMUA_KUNCI.filter((k) => k !== "stok");
    expect(ubahKunci(sebelas, "stok", true)).toBeNull();
    expect(ubahKunci([...sebelas, "gaji"], "stok", true)).toEqual([...SEMUA_KUNCI, "gaji"]);
  });

  it.each([
    [null, "Semua menu"],
    [[...SEMUA_KUNCI, "gaji"], "Semua menu + gaji"],
    [TALLY, "4 menu"],
    [["kas", "gaji"], "1 menu + gaji"],
    [[], "0 menu"],
  ])("summarises %j as %s", (l, teks) => {
    expect(ringkasanAkses(l)).toBe(teks);
  });
});
