import { describe, expect, it } from "vitest";
import { nextNoteNumber, nomorTerbesar, periodeNota } from "./nomorNota";

const nota = (noNota: string, status = "pembelian") => ({ status, transaksi: { noNota } });

describe("note numbers", () => {
  it.each<[string, { status?: string; transaksi: { noNota: string } }[], number, string]>([
    ["a new month starts at 0001", [nota("RB-P-2610-0153")], 0, "RB-P-2611-0001"],
    ["a number typed on a phone counts", [nota("RB-P-2611-0007"), nota(" RB-P-2611-0099 ")], 0, "RB-P-2611-0100"],
    ["the backend's highest wins over what this device sees", [nota("RB-P-2611-0003")], 41, "RB-P-2611-0042"],
    ["a queued local number above the backend's still counts", [nota("RB-P-2611-0050")], 41, "RB-P-2611-0051"],
    ["stock corrections are left out", [nota("RB-P-2611-0500", "koreksi")], 0, "RB-P-2611-0001"],
    ["numbers past four digits keep growing", [nota("RB-P-2611-9999")], 0, "RB-P-2611-10000"],
    ["other periods and suffixes do not count", [nota("RB-P-2611-12a"), nota("RB-P-26110-0009"), nota("XRB-P-2611-0009")], 0, "RB-P-2611-0001"],
  ])("%s", (_, semua, backend, hasil) => {
    expect(nextNoteNumber(semua, "RB-P-2611", backend)).toBe(hasil);
  });

  it("matches the prefix literally, not as a pattern", () => {
    expect(nomorTerbesar([nota("A.B-2611-0009"), nota("AXB-2611-0030")], "A.B-2611")).toBe(9);
  });

  it.each<[string | undefined, "pembelian" | "penjualan", string]>([
    ["rb-x ", "pembelian", "RB-X-2611"],
    ["", "pembelian", "RB-P-2611"],
    [undefined, "penjualan", "RB-J-2611"],
  ])("prefix %j for a %s", (prefiks, jenis, periode) => {
    expect(periodeNota(jenis, prefiks, new Date(2026, 10, 5))).toBe(periode);
  });

  it("takes the month of the local calendar, not of UTC", () => {
    // Midnight-past of 1 November in local time; in a zone east of UTC it is still October in UTC.
    expect(periodeNota("pembelian", "RB-P", new Date(2026, 10, 1, 2, 0))).toBe("RB-P-2611");
    expect(periodeNota("pembelian", "RB-P", new Date(2026, 9, 31, 23, 30))).toBe("RB-P-2610");
  });
});
