import { describe, expect, it } from "vitest";
import { bacaDataPortal, bacaMerek, ringkasan, sisaUtang, utangKiriman } from "./data";
import { mutasi } from "./mutasi";
import { barisProfil, samarkanRekening } from "./profil";

const d = bacaDataPortal([{
  pid: "p1", usaha: "UD Jati", profil: {},
  kiriman: [
    { id: "k1", tanggal: "2026-11-30T20:00:00.000Z", rincian: [{ label: "D 20–29", batang: 4, volume: 1.5 }], nilai: 900, nilaiAkhir: 800 },
    { id: "k2", tanggal: "2026-10-31T23:00:00.000Z", rincian: [{ label: "D 30–39", batang: "2", volume: 0.5 }], nilai: 300 },
    { id: "k3", tanggal: "2026-11-02T01:00:00.000Z" },
  ],
  utang: [
    { id: "u1", arah: "utang", jumlah: 800, rekapId: "k1", tanggal: "2026-11-30T20:00:00.000Z",
      pembayaran: [{ id: "b1", jumlah: 300, tanggal: "2026-11-29T00:00:00.000Z", catatan: "DP" }, { id: "b2", jumlah: 600, tanggal: "2026-12-02T00:00:00.000Z" }] },
    { id: "u2", arah: "utang", jumlah: 300, rekapId: "k2", tanggal: "2026-10-31T23:00:00.000Z" },
    { id: "u3", arah: "piutang", panjar: true, jumlah: 500, tanggal: "2026-11-01T00:00:00.000Z", pembayaran: [{ id: "b3", jumlah: 200, tanggal: "2026-11-05T00:00:00.000Z" }] },
    { id: "u4", arah: "piutang", jumlah: 100, tanggal: "2026-11-06T00:00:00.000Z" },
  ],
}])[0]!;

describe("portal figures", () => {
  it("never lets an overpaid debt go below zero, and finds a delivery's own debt", () => {
    expect(d.utang.map(sisaUtang)).toEqual([0, 300, 300, 100]);
    expect(utangKiriman(d, d.kiriman[0]!)?.id).toBe("u1");
    expect(utangKiriman(d, d.kiriman[2]!)).toBeUndefined();
  });

  it("sums the summary, counting this month by the UTC calendar", () => {
    // 1 December 03:00 in Jakarta is still November in UTC.
    expect(ringkasan(d, new Date("2026-11-30T23:30:00.000Z"))).toEqual({
      belumDibayar: 300, uangMuka: 400, volume: 2, nota: 3, nilai: 1100, volumeBulanIni: 1.5, notaBulanIni: 2,
    });
  });

  it("runs the statement's balance oldest first and shows it newest first", () => {
    expect(mutasi(d.utang, "utang").map((b) => [b.tanggal.slice(0, 10), b.judul, b.tambah ? b.jumlah : -b.jumlah, b.saldo])).toEqual([
      ["2026-12-02", "Pembayaran diterima", -600, 200],
      // A payment typed with a date before its debt stands at the debt's time, after the debt itself.
      ["2026-11-30", "Pembayaran diterima", -300, 800],
      ["2026-11-30", "Tagihan kayu", 800, 1100],
      ["2026-10-31", "Tagihan kayu", 300, 300],
    ]);
    expect(mutasi(d.utang, "piutang").map((b) => [b.judul, b.saldo])).toEqual([
      ["Pinjaman diterima", 400], ["Dikembalikan / dipotong nota", 300], ["Uang muka (DP) diterima", 500],
    ]);
  });
});

describe("profile", () => {
  it.each([
    ["1234567890", "••••••7890"],
    ["1234", "1234"],
    ["12-345-678", "••-••5-678"],
  ])("masks %s", (nomor, hasil) => {
    expect(samarkanRekening(nomor)).toBe(hasil);
  });

  it("shows form, registered fields with their labels, and leaves empty ones out", () => {
    expect(barisProfil({ kode: "SUP-0001", nama: "Pak Darto", bentuk: "badan", telepon: " 0812 ", nik: "", noRekening: "1234567890" })).toEqual([
      ["Kode supplier", "SUP-0001"], ["Nama", "Pak Darto"], ["Bentuk", "Badan usaha"],
      ["No. HP / WhatsApp", "0812"], ["No. rekening", "••••••7890"],
    ]);
  });

  it("keeps only image data URLs as logos", () => {
    expect(bacaMerek([{ pid: "p", nama: "A", logo: "javascript:alert(1)" }, { pid: "q", nama: "B", logo: "data:image/png;base64,AA" }])
      .map((m) => m.logo)).toEqual(["", "data:image/png;base64,AA"]);
  });
});
