import { describe, expect, it } from "vitest";
import { IdPengajuan } from "../../cloud/idPengajuan";
import type { EntriKas } from "../booking/kas";
import { sisa, type Utang } from "../booking/utang";
import { bayarUtang, periksaBayar, periksaUtangBaru, simpanUtangBaru, type PortSimpan } from "./aksiUtang";

/** A store that keeps records by table and id and can refuse the next save of one table. */
function toko() {
  const isi = { kas: new Map<string, EntriKas>(), utang: new Map<string, Utang>() };
  let gagal: "kas" | "utang" | undefined;
  const port: PortSimpan = {
    async simpan(tabel, r) {
      if (gagal === tabel) {
        gagal = undefined;
        throw new Error("Failed to fetch");
      }
      (isi[tabel] as Map<string, unknown>).set(r.id, structuredClone(r));
    },
    penandaBaru: (cabangId) => ({ cabangId: cabangId ?? "utama", dibuatOleh: "u1" }),
  };
  let n = 0;
  return { isi, port, gagalkan: (t: "kas" | "utang") => (gagal = t), pengajuan: () => new IdPengajuan(() => `id${++n}`) };
}

const sekarang = new Date("2026-03-09T03:00:00.000Z");
const piutang: Utang = {
  id: "d1",
  arah: "piutang",
  tipePihak: "buyer",
  pihak: "CV Jaya",
  jumlah: 1_000_000,
  tanggal: "2026-03-01T00:00:00.000Z",
  catatan: "",
  pembayaran: [],
  cabangId: "c2",
};

describe("payment with its cash entry", () => {
  it.each([
    ["the debt save", "utang"],
    ["the cash save", "kas"],
  ] as const)("a retry after %s failed books the money once", async (_n, tabel) => {
    const t = toko();
    const p = t.pengajuan();
    t.isi.utang.set("d1", piutang);
    t.gagalkan(tabel);
    const bayar = () =>
      p.jalankan((id) =>
        bayarUtang(t.port, id, { utang: t.isi.utang.get("d1")!, jumlah: 400_000, catatan: " transfer ", catatKas: true, sekarang }),
      );
    await expect(bayar()).rejects.toThrow();
    await bayar();
    const u = t.isi.utang.get("d1")!;
    expect(u.pembayaran).toEqual([{ id: expect.any(String), tanggal: sekarang.toISOString(), jumlah: 400_000, catatan: "transfer" }]);
    expect(sisa(u)).toBe(600_000);
    expect([...t.isi.kas.values()]).toEqual([
      {
        cabangId: "c2",
        dibuatOleh: "u1",
        id: expect.any(String),
        tanggal: sekarang.toISOString(),
        jenis: "masuk",
        jumlah: 400_000,
        kategori: "Terima piutang",
        catatan: "CV Jaya · transfer",
      },
    ]);
    // The next payment is a new submission with new ids.
    await p.jalankan((id) => bayarUtang(t.port, id, { utang: u, jumlah: 100_000, catatan: "", catatKas: true, sekarang }));
    expect([t.isi.kas.size, t.isi.utang.get("d1")!.pembayaran.length]).toEqual([2, 2]);
  });

  it("a buyer's down payment returned is money out under its own category; no cash when not ticked", async () => {
    const t = toko();
    const dp: Utang = { ...piutang, arah: "utang", dpBuyer: true };
    await t.pengajuan().jalankan((id) => bayarUtang(t.port, id, { utang: dp, jumlah: 5, catatan: "", catatKas: true, sekarang }));
    expect([...t.isi.kas.values()].map((k) => [k.jenis, k.kategori])).toEqual([["keluar", "Pengembalian DP buyer"]]);
    await t.pengajuan().jalankan((id) => bayarUtang(t.port, id, { utang: dp, jumlah: 5, catatan: "", catatKas: false, sekarang }));
    expect(t.isi.kas.size).toBe(1);
  });

  it.each([
    [0, 100, "Isi jumlah lebih dari 0."],
    [101, 100, "Melebihi sisa Rp 100."],
    [100, 100, ""],
  ])("paying %i of %i: %j", (jumlah, s, pesan) => {
    expect(periksaBayar(jumlah, s)).toBe(pesan);
  });
});

describe("new debts", () => {
  const dasar = {
    tipePihak: "supplier" as const,
    pihak: "Pak Budi",
    jumlah: 500_000,
    bayarAwal: 100_000,
    catatan: "susulan",
    catatKas: true,
    sekarang,
  };

  it("an addition retried after a failure adds the amount once", async () => {
    const t = toko();
    const lama: Utang = { ...piutang, arah: "utang", tipePihak: "supplier", pihak: "Pak Budi", pembayaran: [{ id: "x", tanggal: "", jumlah: 200_000, catatan: "" }] };
    t.isi.utang.set("d1", lama);
    const p = t.pengajuan();
    const simpan = () =>
      p.jalankan((id) => simpanUtangBaru(t.port, id, { ...dasar, jenis: { arah: "utang" }, tambahKe: t.isi.utang.get("d1") }));
    // The save reached the backend but its answer was lost: the snapshot already holds the addition.
    const asli = t.port.simpan;
    t.port.simpan = async (tabel, r) => {
      await asli(tabel, r);
      t.port.simpan = asli;
      throw new Error("Failed to fetch");
    };
    await expect(simpan()).rejects.toThrow();
    await simpan();
    const u = t.isi.utang.get("d1")!;
    expect([u.jumlah, sisa(u), u.tambahan?.length, u.pembayaran.length]).toEqual([1_500_000, 1_200_000, 1, 2]);
    expect(t.isi.kas.size).toBe(0);
  });

  it("a supplier advance books money out first and keeps it when the debt save fails; the retry reuses both ids", async () => {
    const t = toko();
    const p = t.pengajuan();
    t.gagalkan("utang");
    const simpan = () => p.jalankan((id) => simpanUtangBaru(t.port, id, { ...dasar, jenis: { arah: "piutang", panjar: true } }));
    await expect(simpan()).rejects.toThrow();
    expect(t.isi.kas.size).toBe(1);
    await simpan();
    const [k] = [...t.isi.kas.values()];
    const [u] = [...t.isi.utang.values()];
    expect([t.isi.kas.size, k?.jenis, k?.kategori, k?.catatan, k?.jumlah]).toEqual([1, "keluar", "Uang muka (DP) supplier", "Pak Budi · susulan", 500_000]);
    expect([t.isi.utang.size, u?.panjar, u?.pembayaran]).toEqual([1, true, []]);
  });

  it.each([
    [{ pihak: " ", jumlah: 5, bayarAwal: 0 }, "Isi nama pihak dan jumlah."],
    [{ pihak: "A", jumlah: 0, bayarAwal: 0 }, "Isi nama pihak dan jumlah."],
    [{ pihak: "A", jumlah: 5, bayarAwal: 6 }, "Pembayaran awal melebihi jumlah."],
    [{ pihak: "A", jumlah: 5, bayarAwal: 5 }, ""],
  ])("%j: %j", (isi, pesan) => {
    expect(periksaUtangBaru(isi)).toBe(pesan);
  });
});
