// Saving through the real sync engine; only the network edge (the backend's tables) is held in memory.
import { describe, expect, it } from "vitest";
import { GalatBackend } from "../../cloud/galat";
import type { Rekaman } from "../../cloud/tabel";
import { nextNoteNumber } from "./nomorNota";
import type { Rekap } from "./rekap";
import { lunasiSetelahHapus, type IsiSimpan } from "./simpan";
import { siapkanDunia, simpanDiDunia } from "./uji/dunia";
import { bangunRekaman } from "../kalkulator/serahan";

async function siapkan(opsi: { desktop?: boolean } = {}) {
  const d = await siapkanDunia(opsi);
  const simpan = simpanDiDunia(d, () => nextNoteNumber(d.mesin.keadaan().semua.riwayat, "RB-P-2603"));
  return { ...d, simpan };
}

function pembelian(x: Partial<IsiSimpan> = {}): IsiSimpan {
  return {
    jenis: "pembelian",
    dasar: { id: "r1", tanggal: "2026-03-01T00:00:00.000Z", status: "draft", judul: "", cabangId: "cab-2", items: [] },
    baru: true,
    judul: "Pembelian Budi",
    nilai: 5000000,
    rincian: [],
    nilaiAkhir: 5000000,
    transaksi: { pihak: "Budi", kodePihak: "SUP-0001", noMobil: " b 1234 xy ", sopir: "Asep", penyesuaian: [] },
    bayar: { lunas: true, dp: 0, hariTempo: 30 },
    kasOtomatis: true,
    ...x,
  };
}

describe("saving a purchase", () => {
  it("stores a spek line per species whose line is not empty, for the variants counted", async () => {
    const s = await siapkan();
    const sengon = {
      id: "sengon", nama: "Sengon", spek: "kulit utuh", dMin: 10, dMax: 60, langkah: 1, panjang: 130, harga: 0,
      varian: [
        { id: "v1", label: "Super", panjang: 130, harga: 0, spek: "rotary" },
        { id: "v2", label: "Afkir", panjang: 130, harga: 0, spek: "bengkok" },
      ],
    };
    const polos = { id: "polos", nama: "Polos", dMin: 10, dMax: 60, langkah: 1, panjang: 130, harga: 0, varian: [{ id: "w", label: "", panjang: 130, harga: 0 }] };
    await s.mesin.simpan("jenis_kayu", sengon as unknown as Rekaman);
    await s.mesin.simpan("jenis_kayu", polos as unknown as Rekaman);
    const bagian: { jenisId: string; tally: Record<string, number> }[] = [{ jenisId: "sengon", tally: { "v1|30": 2 } }, { jenisId: "polos", tally: { "w|20": 1 } }];
    const { rekap } = await s.simpan(pembelian({ dasar: { ...pembelian().dasar, bagian } }));
    expect(rekap.spek).toEqual([{ jenis: "Sengon", spek: "kulit utuh, Super (rotary)" }]);

    // A species deleted since: the lines already stored stay.
    const lama = { ...pembelian().dasar, id: "r2", bagian: [{ jenisId: "hilang", tally: { "x|30": 1 } }], spek: [{ jenis: "Jati", spek: "lurus" }] };
    const kedua = await s.simpan(pembelian({ dasar: lama }));
    expect(kedua.rekap.spek).toEqual([{ jenis: "Jati", spek: "lurus" }]);
  });

  it("unpaid with a down payment: the debt with its first payment and a cash-out noted DP", async () => {
    const s = await siapkan();
    const { rekap } = await s.simpan(pembelian({ bayar: { lunas: false, dp: 1000000.7, hariTempo: 30 } }));
    expect(rekap.transaksi).toMatchObject({ noNota: "RB-P-2603-0001", noMobil: "B 1234 XY" });
    expect(rekap.waktuTransaksi).toBe("2026-03-01T00:00:00.000Z");
    const [utang] = s.tabel("utang");
    expect(utang).toMatchObject({
      arah: "utang",
      tipePihak: "supplier",
      pihak: "Budi",
      jumlah: 5000000,
      catatan: "Pembelian: Pembelian Budi",
      rekapId: "r1",
      cabangId: "cab-2",
      jatuhTempo: "2026-03-31T00:00:00.000Z",
      pembayaran: [{ jumlah: 1000000, catatan: "Pembayaran awal (DP)" }],
    });
    expect(s.tabel("kas")).toEqual([
      expect.objectContaining({ jenis: "keluar", jumlah: 1000000, kategori: "Pembelian kayu", catatan: "RB-P-2603-0001 · Budi · DP", rekapId: "r1" }),
    ]);
    expect(s.tabel("master")).toEqual([expect.objectContaining({ noMobil: "B 1234 XY", sopir: "Asep", catatan: "" })]);
  });

  it("a failure halfway, then Simpan again: finished without duplicates and with the same note number", async () => {
    const s = await siapkan();
    let gagalSekali = true;
    s.backend.sebelum = (p) => {
      if (p.jenis === "upsert" && p.tabel === "kas" && gagalSekali) {
        gagalSekali = false;
        throw new GalatBackend({ message: "boom", code: "XX000" }, 500);
      }
    };
    const isi = pembelian({ bayar: { lunas: false, dp: 1000000, hariTempo: 0 } });
    await expect(s.simpan(isi)).rejects.toThrow();
    expect(s.tabel("rekap")).toHaveLength(1);
    expect(s.tabel("utang")).toHaveLength(1);
    expect(s.tabel("kas")).toHaveLength(0);

    await s.jam.maju(60_000);
    await s.simpan(isi);
    expect(s.tabel("rekap").map((r) => [(r.transaksi as { noNota: string }).noNota, r.waktuTransaksi])).toEqual([
      ["RB-P-2603-0001", "2026-03-01T00:00:00.000Z"],
    ]);
    expect(s.tabel("utang")).toHaveLength(1);
    expect(s.tabel("master")).toHaveLength(1);
    // The debt written by the first attempt is this submission's own: the cash entry still follows.
    expect(s.tabel("kas")).toEqual([expect.objectContaining({ jumlah: 1000000, catatan: "RB-P-2603-0001 · Budi · DP" })]);
  });

  it("a paid purchase edited from 5,000,000 to 5,200,000 moves its cash entry and keeps the details it does not edit", async () => {
    const s = await siapkan();
    const { rekap } = await s.simpan(pembelian());
    const lama: Rekap = { ...rekap, transaksi: { ...rekap.transaksi, muatan: { ongkos: 1 }, dokumen: { sk: "1" }, revisiHasil: [] } };
    await s.simpan(pembelian({ dasar: lama, baru: false, nilai: 5200000, nilaiAkhir: 5200000 }));
    const tanpaWaktu: Rekap = { ...lama, id: "lama-tanpa-waktu" };
    delete tanpaWaktu.waktuTransaksi;
    await s.simpan(pembelian({ dasar: tanpaWaktu, baru: false }));
    expect(s.tabel("rekap").find((r) => r.id === "lama-tanpa-waktu")).not.toHaveProperty("waktuTransaksi");
    expect(s.tabel("kas").filter((k) => k.rekapId === "r1")).toEqual([expect.objectContaining({ jumlah: 5200000 })]);
    const simpanan = s.tabel("rekap").find((r) => r.id === "r1");
    expect(simpanan!.transaksi).toMatchObject({ noNota: "RB-P-2603-0001", muatan: { ongkos: 1 }, dokumen: { sk: "1" }, revisiHasil: [] });
    expect(simpanan!.nilaiAkhir).toBe(5200000);
  });

  it("an existing debt means no second debt and no cash entry", async () => {
    const s = await siapkan();
    const { rekap } = await s.simpan(pembelian({ bayar: { lunas: false, dp: 0, hariTempo: 30 } }));
    await s.simpan(pembelian({ dasar: rekap, baru: false, bayar: { lunas: false, dp: 500000, hariTempo: 30 } }));
    expect(s.tabel("utang")).toHaveLength(1);
    expect(s.tabel("kas")).toHaveLength(0);
  });

  it("costs the company bears: one entry, none added on a re-save, removed with the row; a refused removal is reported", async () => {
    const s = await siapkan();
    const bm = { id: "bm", label: "BM (bongkar muat)", jumlah: 150000, jenis: "tambahan" as const, pabrik: true as const, bm: true as const };
    const timbang = { id: "t", label: "Timbang", jumlah: 20000, jenis: "tambahan" as const, pabrik: true as const, biayaId: "c1" };
    const isi = pembelian({ kasOtomatis: false, transaksi: { ...pembelian().transaksi, penyesuaian: [bm, timbang] } });
    const { rekap } = await s.simpan(isi);
    expect(rekap.nilaiAkhir).toBe(5000000);
    await s.simpan({ ...isi, dasar: rekap, baru: false });
    const kas = s.tabel("kas");
    expect(kas).toEqual([expect.objectContaining({ jumlah: 20000, kategori: "Timbang", biaya: { rekapId: "r1", penyesuaianId: "t", biayaId: "c1" } })]);

    s.backend.ditolakHapus.add(String(kas[0]!.id));
    const tanpa = { ...isi, dasar: rekap, baru: false, transaksi: { ...isi.transaksi, penyesuaian: [bm] } };
    const hasil = await s.simpan(tanpa);
    expect(hasil.peringatan).toEqual([expect.stringMatching(/^Kas biaya "Timbang" Rp 20\.000 tidak terhapus: /)]);
    s.backend.ditolakHapus.clear();
    expect((await s.simpan(tanpa)).peringatan).toEqual([]);
    expect(s.tabel("kas")).toEqual([]);
  });

  it("deducting a down payment writes its generated payment on the advance", async () => {
    const s = await siapkan();
    await s.mesin.simpan("utang", {
      id: "dp1", arah: "piutang", tipePihak: "supplier", pihak: "Budi", jumlah: 2000000, tanggal: "", catatan: "", pembayaran: [], panjar: true,
    });
    const potong = { id: "p", label: "Potong uang muka (DP)", jumlah: 1500000, jenis: "potongan" as const, panjarId: "dp1" };
    await s.simpan(pembelian({ nilaiAkhir: 3500000, transaksi: { ...pembelian().transaksi, penyesuaian: [potong] } }));
    const dp = s.tabel("utang").find((u) => u.id === "dp1")!;
    expect(dp.pembayaran).toEqual([
      { id: "panjar-r1", tanggal: "2026-03-01T00:00:00.000Z", jumlah: 1500000, catatan: "Dipotong di nota RB-P-2603-0001" },
    ]);
  });

  it("two purchases deducting one advance leave two payments; deleting the second removes its payment", async () => {
    const s = await siapkan();
    await s.mesin.simpan("utang", {
      id: "dp1", arah: "piutang", tipePihak: "supplier", pihak: "Budi", jumlah: 2000000, tanggal: "", catatan: "", pembayaran: [], panjar: true,
    });
    const potong = (jumlah: number) => [{ id: "p", label: "Potong uang muka (DP)", jumlah, jenis: "potongan" as const, panjarId: "dp1" }];
    await s.simpan(pembelian({ transaksi: { ...pembelian().transaksi, penyesuaian: potong(1500000) } }));
    const dasar2 = { id: "r2", tanggal: "2026-03-02T00:00:00.000Z" };
    await s.simpan(pembelian({ dasar: dasar2, transaksi: { ...pembelian().transaksi, penyesuaian: potong(500000) } }));
    const dp = () => s.tabel("utang").find((u) => u.id === "dp1")!.pembayaran as { id: string; jumlah: number }[];
    expect(dp().map((p) => [p.id, p.jumlah])).toEqual([["panjar-r1", 1500000], ["panjar-r2", 500000]]);
    await s.mesin.hapus("rekap", "r2");
    await lunasiSetelahHapus(s.mesin.keadaan().semua, "r2", s.toko);
    expect(dp().map((p) => p.id)).toEqual(["panjar-r1"]);
  });

  it("offline on the desktop everything waits in the queue, in order", async () => {
    const s = await siapkan({ desktop: true });
    s.dunia.online = false;
    await s.simpan(pembelian({ bayar: { lunas: false, dp: 100, hariTempo: 0 } }));
    expect(s.antrean.entri.map((e) => e.p.tabel)).toEqual(["rekap", "master", "utang", "kas"]);
    expect(s.mesin.keadaan().semua.kas).toHaveLength(1);
  });
});

describe("saving a sale", () => {
  it("adds an unknown buyer once, matched by trimmed name in any case", async () => {
    const s = await siapkan();
    const jual = (id: string, pihak: string): IsiSimpan =>
      pembelian({
        jenis: "penjualan",
        dasar: { id, tanggal: "2026-03-01T00:00:00.000Z" },
        transaksi: { pihak, noMobil: "" },
      });
    await s.simpan(jual("j1", "PT Kayu"));
    await s.simpan(jual("j2", " pt kayu "));
    expect(s.tabel("master")).toEqual([expect.objectContaining({ nama: "PT Kayu", telepon: "", alamat: "", catatan: "" })]);
    expect(s.tabel("kas").map((k) => [k.jenis, k.kategori])).toEqual([
      ["masuk", "Penjualan kayu"],
      ["masuk", "Penjualan kayu"],
    ]);
  });
});

describe("a tally edited in the calculator", () => {
  const jati = { id: "jati", nama: "Jati", varian: [{ id: "v1", label: "", panjang: 130, harga: 2000000 }], harga: 2000000, dMin: 10, dMax: 40, langkah: 1 };
  const baruRekaman = () => ({ stempel: {}, id: "r1", tanggal: "2026-03-01T00:00:00.000Z" });

  // Records written elsewhere may carry only the wood value, or only lines and a price.
  it.each([
    { bentuk: "with a final value", tanpa: [] },
    { bentuk: "without a final value", tanpa: ["nilaiAkhir"] },
    { bentuk: "with neither a final nor a wood value", tanpa: ["nilaiAkhir", "nilai"] },
  ])("a paid purchase stored $bentuk: its cash entry follows the new total", async ({ tanpa }) => {
    const s = await siapkan();
    const awal = bangunRekaman({ tab: [jati], isi: { jati: { "v1|30": 10 } }, baru: baruRekaman })! as Rekap;
    const nilaiAwal = awal.nilai!;
    const { rekap } = await s.simpan(pembelian({ dasar: awal, nilai: nilaiAwal, nilaiAkhir: nilaiAwal }));
    const simpanan: Record<string, unknown> = { ...rekap };
    for (const k of tanpa) delete simpanan[k];
    await s.mesin.simpan("rekap", simpanan as Rekaman);
    const tersimpan = s.mesin.keadaan().semua.riwayat.find((r) => r.id === "r1")!;

    const dasar = bangunRekaman({ tab: [jati], isi: { jati: { "v1|30": 12 } }, ubah: tersimpan, baru: baruRekaman })! as Rekap;
    const nilaiBaru = dasar.nilai!;
    await s.simpan(pembelian({ dasar, baru: false, nilai: nilaiBaru, nilaiAkhir: nilaiBaru }));
    expect(Math.round(nilaiBaru)).not.toBe(Math.round(nilaiAwal));
    expect(s.tabel("kas").map((k) => k.jumlah)).toEqual([Math.round(nilaiBaru)]);
  });
});

describe("an edit saved again after a half-done attempt", () => {
  // The first attempt stored the record at 5,200,000 and failed before (cash) or after (advance) moving the
  // cash entry; the user then changed the counts once more and saved from a new form.
  it.each([
    { gagal: "kas", sebelum: "before the cash entry moved" },
    { gagal: "utang", sebelum: "after the cash entry moved" },
  ])("failed $sebelum: the cash entry reaches the final total", async ({ gagal }) => {
    const s = await siapkan();
    await s.mesin.simpan("utang", {
      id: "dp1", arah: "piutang", tipePihak: "supplier", pihak: "Budi", jumlah: 2000000, tanggal: "", catatan: "", pembayaran: [], panjar: true,
    });
    const { rekap } = await s.simpan(pembelian());
    let sekali = true;
    s.backend.sebelum = (p) => {
      if (p.jenis === "upsert" && p.tabel === gagal && sekali) {
        sekali = false;
        throw new GalatBackend({ message: "boom", code: "XX000" }, 500);
      }
    };
    // The edit also deducts the advance, so the advance is written after the cash entry.
    const transaksi = { ...pembelian().transaksi, penyesuaian: [{ id: "p", label: "Potong uang muka (DP)", jumlah: 1000, jenis: "potongan" as const, panjarId: "dp1" }] };
    await expect(s.simpan(pembelian({ dasar: rekap, baru: false, nilai: 5200000, nilaiAkhir: 5200000, transaksi }))).rejects.toThrow();
    expect(s.tabel("rekap")[0]!.nilaiAkhir).toBe(5200000);

    const ulang = { ...s.mesin.keadaan().semua.riwayat.find((r) => r.id === "r1")!, nilaiAkhir: 5000000 } as Rekap;
    await s.simpan(pembelian({ dasar: ulang, baru: false, nilai: 5400000, nilaiAkhir: 5400000, transaksi }));
    expect(s.tabel("kas").map((k) => k.jumlah)).toEqual([5400000]);
  });
});
