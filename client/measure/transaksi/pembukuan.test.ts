import { describe, expect, it } from "vitest";
import type { EntriKas } from "../../books/booking/kas";
import type { Utang } from "../../books/booking/utang";
import { syncMillCosts } from "./biayaPabrik";
import { rencanaIkutTotal } from "./ikutTotal";
import type { Rekap } from "./rekap";
import { downPaymentsOf } from "./uangMuka";

const rekap = (penyesuaian: NonNullable<Rekap["transaksi"]>["penyesuaian"]): Rekap => ({
  id: "r1",
  transaksi: { noNota: "RB-P-2611-0001", pihak: "Budi", sopir: " Asep ", penyesuaian },
});

const timbang = { id: "row1", label: "Timbang", jumlah: 20000, jenis: "tambahan" as const, pabrik: true as const, biayaId: "c1" };
const isi = { tanggal: "2026-11-05T00:00:00.000Z", stempel: { cabangId: "c" }, idBaru: (row: string) => `kas-${row}` };

describe("cash entries for costs the company bears", () => {
  it("writes one entry per mill-borne cost row and nothing on the next run", () => {
    const r = rekap([timbang, { ...timbang, id: "bm", biayaId: undefined, bm: true }, { ...timbang, id: "p", pabrik: undefined }]);
    const { tulis, hapus } = syncMillCosts([], r, "pembelian", isi);
    expect(tulis).toEqual([
      {
        id: "kas-row1",
        cabangId: "c",
        tanggal: isi.tanggal,
        jenis: "keluar",
        jumlah: 20000,
        kategori: "Timbang",
        catatan: "Biaya pembelian · RB-P-2611-0001 · Budi · Sopir Asep",
        biaya: { rekapId: "r1", penyesuaianId: "row1", biayaId: "c1" },
      },
    ]);
    expect(hapus).toEqual([]);
    expect(syncMillCosts(tulis, r, "pembelian", isi)).toEqual({ tulis: [], hapus: [] });
  });

  it("updates a changed entry and removes the entry of a removed row", () => {
    const [lama] = syncMillCosts([], rekap([timbang]), "pembelian", isi).tulis;
    const lain: EntriKas = { ...lama!, id: "lain", biaya: { rekapId: "r2", penyesuaianId: "row1", biayaId: "c1" } };
    const ubah = syncMillCosts([lama!, lain], rekap([{ ...timbang, jumlah: 25000.5 }]), "pembelian", isi);
    expect(ubah.tulis).toEqual([{ ...lama, jumlah: 25001 }]);
    expect(syncMillCosts([lama!, lain], rekap([]), "pembelian", isi).hapus).toEqual([lama]);
  });
});

const utang = (x: Partial<Utang>): Utang => ({
  id: "u",
  arah: "utang",
  tipePihak: "supplier",
  pihak: "Budi",
  jumlah: 5000000,
  tanggal: "",
  catatan: "",
  rekapId: "r1",
  pembayaran: [],
  ...x,
});
const kas = (x: Partial<EntriKas>): EntriKas => ({
  id: "k",
  tanggal: "",
  jenis: "keluar",
  jumlah: 5000000,
  kategori: "Pembelian kayu",
  catatan: "",
  rekapId: "r1",
  ...x,
});

describe("links following a changed total", () => {
  it.each<[string, Utang[], EntriKas[], number, string[], string[], string | null]>([
    ["a paid purchase moves its cash entry", [], [kas({})], 5200000, [], ["k"], "Total berubah dari Rp 5.000.000 menjadi Rp 5.200.000. Kas terkait ikut disesuaikan."],
    ["an unpaid one moves its debt", [utang({})], [], 5200000, ["u"], [], "Total berubah dari Rp 5.000.000 menjadi Rp 5.200.000. Utang terkait ikut disesuaikan."],
    [
      "a down payment entry is left for the user",
      [utang({})],
      [kas({ jumlah: 1000000 })],
      5200000,
      ["u"],
      [],
      "Total berubah dari Rp 5.000.000 menjadi Rp 5.200.000. Utang terkait ikut disesuaikan. Periksa catatan Kas (mis. DP atau dicatat sebagian) secara manual.",
    ],
    [
      "a lowered total below what was paid is not applied",
      [utang({ pembayaran: [{ id: "p", tanggal: "", jumlah: 4800000, catatan: "" }] })],
      [kas({})],
      4500000,
      [],
      ["k"],
      "Total berubah dari Rp 5.000.000 menjadi Rp 4.500.000. Kas terkait ikut disesuaikan. Periksa utang terkait secara manual.",
    ],
    [
      "a total that falls below zero never rewrites the cash entry to a negative amount",
      [],
      [kas({})],
      -250000,
      [],
      [],
      "Total berubah dari Rp 5.000.000 menjadi Rp -250.000. Periksa catatan Kas (mis. DP atau dicatat sebagian) secara manual.",
    ],
    ["a change below half a rupiah changes nothing", [utang({})], [kas({})], 5000000.4, [], [], null],
    [
      "links an unfinished attempt already moved are not written again and still count as following",
      [utang({ jumlah: 5200000 })],
      [kas({ jumlah: 5200000 })],
      5200000,
      [],
      [],
      "Total berubah dari Rp 5.000.000 menjadi Rp 5.200.000. Kas & utang terkait ikut disesuaikan.",
    ],
  ])("%s", (_, u, k, baru, idUtang, idKas, pesan) => {
    const r = rencanaIkutTotal("pembelian", "r1", 5000000, baru, u, k);
    expect(r.utang.map((x) => x.id)).toEqual(idUtang);
    expect(r.kas.map((x) => x.id)).toEqual(idKas);
    expect(r.pesan).toBe(pesan);
    for (const x of [...r.utang, ...r.kas]) expect(x.jumlah).toBe(Math.round(baru));
  });

  it("a sale names its receivables", () => {
    const r = rencanaIkutTotal("penjualan", "r1", 5000000, 6000000, [utang({ arah: "piutang" })], [kas({ jenis: "masuk" })]);
    expect(r.pesan).toBe("Total berubah dari Rp 5.000.000 menjadi Rp 6.000.000. Kas & piutang terkait ikut disesuaikan.");
  });
});

describe("down payments on offer", () => {
  const dp = (x: Partial<Utang>): Utang =>
    utang({ id: "dp", arah: "piutang", panjar: true, rekapId: undefined, jumlah: 2000000, ...x });

  it("the party's advances with their remaining balance plus this transaction's own deduction, settled ones at 0", () => {
    const daftar = [
      dp({ pembayaran: [{ id: "panjar-r1", tanggal: "", jumlah: 1500000, catatan: "" }, { id: "x", tanggal: "", jumlah: 300000, catatan: "" }] }),
      dp({ id: "lunas", pembayaran: [{ id: "x", tanggal: "", jumlah: 2000000, catatan: "" }] }),
      dp({ id: "lain", pihak: "Andi" }),
      dp({ id: "buyer", arah: "utang", panjar: undefined, dpBuyer: true }),
    ];
    expect(downPaymentsOf(daftar, { nama: " budi ", terdaftar: true }, "pembelian", "r1").map((d) => [d.utang.id, d.tersedia])).toEqual([
      ["dp", 1700000],
      ["lunas", 0],
    ]);
    expect(downPaymentsOf(daftar, { nama: "Budi", terdaftar: false }, "pembelian", "r1")).toEqual([]);
    expect(downPaymentsOf(daftar, { nama: "Budi", terdaftar: false }, "penjualan", "r1").map((d) => d.utang.id)).toEqual(["buyer"]);
  });
});
