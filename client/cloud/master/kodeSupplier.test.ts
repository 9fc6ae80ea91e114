import { describe, expect, it } from "vitest";
import { findSupplier, partyLabel, resolveParty } from "./cariSupplier";
import { activeSuppliers, autoCodes, codeNumber, displayName, mayAssignCodes, nextCode } from "./kodeSupplier";
import type { Supplier } from "./rekamanMaster";

const s = (id: string, nama: string, isi: Partial<Supplier> = {}): Supplier => ({ id, nama, ...isi });

describe("supplier codes", () => {
  it.each([
    ["SUP-0007", 7],
    ["sup-12", 12],
    ["SUP-00120", 120],
    ["SUP-12A", 0],
    ["SUP-", 0],
    ["KODE-9", 0],
    [" SUP-3", 0],
    [undefined, 0],
  ])("number of %j is %s", (kode, n) => {
    expect(codeNumber(kode)).toBe(n);
  });

  it("numbers on from the highest, whatever the case or the other codes", () => {
    expect(nextCode([s("a", "A", { kode: "SUP-0007" }), s("b", "B", { kode: "sup-12" }), s("c", "C", { kode: "X-99" })])).toBe(
      "SUP-0013",
    );
    expect(nextCode([])).toBe("SUP-0001");
    expect(nextCode([s("a", "A", { kode: "SUP-12345" })])).toBe("SUP-12346");
  });

  it("gives codeless suppliers codes by lower-cased name, then id", () => {
    const hasil = autoCodes([
      s("1", "budi"),
      s("2", "Agus"),
      s("3", "Citra"),
      s("4", "Lama", { kode: "SUP-0004" }),
      s("0", "agus"),
    ]);
    expect(hasil.map((x) => [x.id, x.kode])).toEqual([
      ["0", "SUP-0005"],
      ["2", "SUP-0006"],
      ["1", "SUP-0007"],
      ["3", "SUP-0008"],
    ]);
  });

  it("checked against the backend, numbers only what is codeless there, after its highest code", () => {
    const diBackend = new Map([
      ["1", ""],
      ["2", "SUP-0031"],
      ["4", "SUP-0004"],
      ["5", "sup-40"],
    ]);
    const hasil = autoCodes([s("1", "budi"), s("2", "Agus"), s("3", "Citra"), s("4", "Lama", { kode: "SUP-0004" })], diBackend);
    expect(hasil.map((x) => [x.id, x.kode])).toEqual([["1", "SUP-0041"]]);
  });

  it("shows the code before the name when there is one", () => {
    expect(displayName(s("1", "Budi", { kode: "SUP-0001" }))).toBe("SUP-0001 · Budi");
    expect(displayName(s("1", "Budi"))).toBe("Budi");
  });

  it("orders active suppliers by code number, then name; codeless and foreign codes first", () => {
    const daftar = [
      s("1", "zaki", { kode: "SUP-0010" }),
      s("2", "Budi", { kode: "SUP-0002" }),
      s("3", "nonaktif", { kode: "SUP-0001", nonaktif: true }),
      s("4", "Anto"),
      s("5", "ani", { kode: "LAMA" }),
    ];
    expect(activeSuppliers(daftar).map((x) => x.nama)).toEqual(["ani", "Anto", "Budi", "zaki"]);
  });

  it.each([
    [{ online: true, merah: false, menunggu: 0, dimuat: true }, true],
    [{ online: false, merah: false, menunggu: 0, dimuat: true }, false],
    [{ online: true, merah: true, menunggu: 0, dimuat: true }, false],
    [{ online: true, merah: false, menunggu: 1, dimuat: true }, false],
    [{ online: true, merah: false, menunggu: 0, dimuat: false }, false],
  ])("numbers codes only while in step with the backend: %j → %s", (k, boleh) => {
    expect(mayAssignCodes(k)).toBe(boleh);
  });
});

describe("supplier lookup", () => {
  const daftar = [
    s("1", "Budi", { kode: "SUP-0001" }),
    s("2", "SUP-0001"),
    s("3", "Darto", { kode: "SUP-0003", nonaktif: true }),
    s("4", "Citra"),
  ];

  it.each([
    ["sup-0001 · budi", "1"],
    // A display name wins over a code: the codeless supplier named like a code.
    ["  SUP-0001 ", "2"],
    ["budi", "1"],
    ["Citra", "4"],
    ["SUP-0003", "3"],
    ["", undefined],
    ["Bud", undefined],
  ])("find %j → %s", (teks, id) => {
    expect(findSupplier(daftar, teks)?.id).toBe(id);
  });

  it.each([
    ["SUP-0001", { pihak: "Budi", kode: "SUP-0001", umum: false }],
    ["SUP-0001 · Budi", { pihak: "Budi", kode: "SUP-0001", umum: false }],
    ["citra", { pihak: "Citra", kode: "", umum: false }],
    ["umum", { pihak: "UMUM", kode: "UMUM", umum: true }],
    ["", { pihak: "UMUM", kode: "UMUM", umum: true }],
    [" Pak Darto ", { pihak: "UMUM", kode: "UMUM", umum: true, namaLain: "Pak Darto" }],
    ["Darto", { pihak: "UMUM", kode: "UMUM", umum: true, namaLain: "Darto" }],
  ])("a purchase typed %j goes to %j", (teks, pihak) => {
    expect(resolveParty(daftar.filter((x) => x.id !== "2"), teks)).toEqual(pihak);
  });

  it.each([
    ["", ""],
    ["UMUM", ""],
    ["Budi", "SUP-0001 · Budi"],
    ["Darto", "SUP-0003 · Darto"],
    [" Pak Darto ", "Pak Darto"],
  ])("party %j is labelled %j", (teks, label) => {
    expect(partyLabel(daftar, teks)).toBe(label);
  });
});
