import { describe, expect, it } from "vitest";
import { kertas } from "../../documents/kertas";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import { batalkanBayar, bayarUpah, penjelasanBayar, rencanaBayar, upahDibatalkan, type PortUpah } from "./bayarUpah";
import { kunciSel } from "../../measure/balok/isian";
import { dariTerpilih, kandidatTransaksi, tolakCampurSumber, type Kandidat, type RekapUpah } from "./kandidat";
import { periodeSlip, slipWa } from "./slip";
import { kertasSlipAwal, slipCetak } from "./slipCetak";
import {
  deskripsiUpah,
  grupBayar,
  hitungUpah,
  kelompokBelumDibayar,
  periksaUpah,
  saranTarif,
  tanggalKerja,
  type Skema,
  type Upah,
} from "./upah";

let no = 0;
function upah(lain: Partial<Upah>): Upah {
  return {
    id: `u${++no}`,
    tanggal: "2026-03-02T03:00:00.000Z",
    pekerja: "Budi",
    skema: "harian",
    banyak: 1,
    tarif: 100_000,
    jumlah: 100_000,
    catatan: "",
    ...lain,
  };
}

describe("wage amount", () => {
  it.each<[string, Skema, number, number, number, number, boolean, number]>([
    ["three day workers, not split: each gets the full rate", "harian", 1, 120_000, 0, 3, false, 120_000],
    ["three day workers, split", "harian", 1, 120_000, 0, 3, true, 40_000],
    ["BM total of 100.001 split among four loses the remainder", "bm", 1, 100_001, 0, 4, true, 25_000],
    ["split with a single worker does not divide", "mobil", 2, 50_000, 0, 1, true, 100_000],
    ["a typed amount is never split", "manual", 1, 0, 75_000, 3, true, 75_000],
    ["m³ rounds half up", "m3", 1.2345, 10_000, 0, 1, false, 12_345],
    // 1,005 × 7.500 is 7.537,5 exactly, though floating point makes it 7.537,4999…
    ["a typed m³ quantity whose wage ends in half a rupiah rounds up", "m3", 1.005, 7_500, 0, 1, false, 7_538],
    ["a team's m³ wage ending in half a rupiah rounds up", "m3", 1.005, 15_000, 0, 2, true, 7_538],
    ["a negative typed amount gives 0", "manual", 1, 0, -5, 1, false, 0],
  ])("%s", (_n, skema, banyak, tarif, manual, pekerja, bagi, hasil) => {
    expect(hitungUpah({ skema, banyak, tarif, manual, pekerja, bagi })).toBe(hasil);
  });

  it("m³ from ticked transactions rounds the quantity to three decimals before the rate", () => {
    const k = (volume: number) => ({ rekap: { id: String(volume) }, volume, bm: 0 }) as Kandidat;
    const { banyak } = dariTerpilih("m3", [k(1.2344), k(2.0002)]);
    expect(banyak).toBe(3.235);
    expect(hitungUpah({ skema: "m3", banyak: banyak!, tarif: 100_000, manual: 0, pekerja: 1, bagi: false })).toBe(323_500);
    expect(dariTerpilih("mobil", [k(1), k(2), k(3)]).banyak).toBe(3);
  });

  it.each([
    ["one volume-only line of 0,5005 m³", [0.5005], 0.501],
    ["0,25 + 0,2505 m³", [0.25, 0.2505], 0.501],
    ["1,0004 + 1,0001 m³", [1.0004, 1.0001], 2.001],
  ])("a ticked total whose fourth decimal is 5 rounds up: %s", (_kasus, volume, banyak) => {
    const terpilih = volume.map((v, i) => ({ rekap: { id: String(i) }, volume: v, bm: 0 }) as Kandidat);
    expect(dariTerpilih("m3", terpilih).banyak).toBe(banyak);
  });
});

describe("description and checks", () => {
  it.each<[Partial<Upah>, string]>([
    [{ skema: "manual", jumlah: 50_000 }, "Manual"],
    [{ skema: "bm", tarif: 150_000, sumberBm: "pabrik" }, "BM Rp 150.000 (dibayar pabrik)"],
    [{ skema: "bm", tarif: 150_000, sumberBm: "supplier" }, "BM Rp 150.000 (dipotong ke supplier)"],
    [{ skema: "m3", banyak: 3.5, tarif: 20_000 }, "3,500 m³ × Rp 20.000"],
    [{ skema: "harian", banyak: 1.5, tarif: 120_000, regu: 3 }, "1,5 hari × Rp 120.000 ÷ 3 orang"],
    [{ skema: "mobil", banyak: 2, tarif: 40_000 }, "2 mobil × Rp 40.000"],
  ])("%o reads %s", (lain, teks) => {
    expect(deskripsiUpah(upah(lain), 3)).toBe(teks);
  });

  it.each<[Parameters<typeof periksaUpah>[0], string]>([
    [{ pekerja: [], skema: "manual", banyak: 0, tarif: 0, jumlah: 0 }, "Pilih atau ketik nama pekerja."],
    [{ pekerja: ["A"], skema: "m3", banyak: 0, tarif: 0, jumlah: 0 }, "Isi jumlah m³ kerja."],
    [{ pekerja: ["A"], skema: "bm", banyak: 1, tarif: 0, jumlah: 0 }, "Pilih transaksi pembelian atau isi total BM."],
    [{ pekerja: ["A"], skema: "mobil", banyak: 1, tarif: 0, jumlah: 0 }, "Isi tarif per mobil."],
    [{ pekerja: ["A"], skema: "manual", banyak: 1, tarif: 0, jumlah: 0 }, "Isi jumlah upah."],
    [{ pekerja: ["A"], skema: "harian", banyak: 1, tarif: 100, jumlah: 100 }, ""],
  ])("check %#", (isi, pesan) => {
    expect(periksaUpah(isi)).toBe(pesan);
  });

  it("suggests the worker's own newest rate, else anybody's newest", () => {
    const daftar = [
      upah({ pekerja: "budi ", tarif: 90_000, tanggal: "2026-03-01T00:00:00.000Z" }),
      upah({ pekerja: "Budi", tarif: 0, tanggal: "2026-03-05T00:00:00.000Z" }),
      upah({ pekerja: "Andi", tarif: 110_000, tanggal: "2026-03-04T00:00:00.000Z" }),
      upah({ pekerja: "Andi", skema: "mobil", tarif: 7, tanggal: "2026-03-06T00:00:00.000Z" }),
    ];
    expect(saranTarif(daftar, "harian", " BUDI")).toBe(90_000);
    expect(saranTarif(daftar, "harian", "Citra")).toBe(110_000);
    expect(saranTarif(daftar, "m3", "Budi")).toBeUndefined();
  });
});

describe("grouping", () => {
  it("groups unpaid wages per trimmed, lower-cased name, by total then name", () => {
    const g = kelompokBelumDibayar([
      upah({ pekerja: "Budi", jumlah: 50, tanggal: "2026-03-03T00:00:00.000Z" }),
      upah({ pekerja: " budi", jumlah: 60, tanggal: "2026-03-01T00:00:00.000Z" }),
      upah({ pekerja: "Citra", jumlah: 110 }),
      upah({ pekerja: "Andi", jumlah: 110 }),
      upah({ pekerja: "Dedi", jumlah: 999, dibayar: { tanggal: "2026-03-04T00:00:00.000Z" } }),
    ]);
    expect(g.map((k) => [k.nama, k.total])).toEqual([["Andi", 110], ["Budi", 110], ["Citra", 110]]);
    expect(g[1]!.upah.map((u) => u.jumlah)).toEqual([60, 50]);
  });

  it("a payment group is the worker's wages paid within two minutes", () => {
    const bayar = (iso: string) => ({ tanggal: iso });
    const a = upah({ dibayar: bayar("2026-03-04T10:00:00.000Z") });
    const b = upah({ dibayar: bayar("2026-03-04T10:02:00.000Z") });
    const c = upah({ dibayar: bayar("2026-03-04T10:02:00.001Z") });
    const lain = upah({ pekerja: "Andi", dibayar: bayar("2026-03-04T10:00:00.000Z") });
    expect(grupBayar([a, b, c, lain], a).map((u) => u.id)).toEqual([a.id, b.id]);
  });
});

diSetiapZona(() => {
  it("stores the picked working day at the current hour and minute", () => {
    const iso = tanggalKerja(lokal("2026-03-04"), lokal("2026-03-05 07:45:31"));
    expect(new Date(iso)).toEqual(lokal("2026-03-04 07:45"));
  });

  it("candidates are the seven days ending with the working day, purchases with BM for BM", () => {
    const r = (id: string, waktu: string, lain: Partial<RekapUpah> = {}): RekapUpah => ({
      id,
      status: "pembelian",
      tanggal: lokal(waktu).toISOString(),
      items: [],
      ...lain,
    });
    const daftar = [
      r("terlalu-awal", "2026-03-03 23:59"),
      r("awal", "2026-03-04 00:00"),
      r("akhir", "2026-03-10 23:59", { status: "penjualan" }),
      r("besok", "2026-03-11 00:00"),
      r("draft", "2026-03-08 10:00", { status: "draft" }),
      r("bm-potong", "2026-03-06 10:00", { transaksi: { penyesuaian: [{ bm: true, jumlah: 50_000 }] } }),
      r("bm-pabrik", "2026-03-07 10:00", {
        transaksi: { penyesuaian: [{ bm: true, pabrik: true, jumlah: 80_000 }, { bm: true, jumlah: 20_000 }] },
      }),
    ];
    expect(kandidatTransaksi(daftar, "m3", lokal("2026-03-10")).map((k) => k.rekap.id)).toEqual([
      "akhir",
      "bm-pabrik",
      "bm-potong",
      "awal",
    ]);
    const bm = kandidatTransaksi(daftar, "bm", lokal("2026-03-10"));
    expect(bm.map((k) => [k.rekap.id, k.sumber, k.bm])).toEqual([
      ["bm-pabrik", "pabrik", 80_000],
      ["bm-potong", "supplier", 50_000],
    ]);
    expect(tolakCampurSumber([bm[0]!], bm[1]!)).toBe(
      "BM transaksi ini dipotong ke supplier, sedangkan yang sudah dipilih dibayar pabrik. Catat terpisah.",
    );
    expect(dariTerpilih("bm", [bm[1]!])).toEqual({ tarif: 50_000, sumberBm: "supplier" });
  });

  it("a sawn-timber sale offers the volume of its beam parts for a per-m³ wage", () => {
    const usuk = { id: "balok-1", nama: "Usuk", ukuran: [{ id: "uk-a", panjang: 400, tebal: 5, lebar: [10] }] };
    const jual: RekapUpah = {
      id: "jual-balok",
      status: "penjualan",
      tanggal: lokal("2026-03-09 10:00").toISOString(),
      items: [],
      balok: [{ tab: usuk, isian: { [kunciSel("uk-a", 10)]: 12 }, harga: 2_500_000 }],
    };
    const [k] = kandidatTransaksi([jual], "m3", lokal("2026-03-10"));
    expect(k!.volume).toBeCloseTo(0.24, 9);
    expect(dariTerpilih("m3", [k!])).toEqual({ banyak: 0.24 });
  });

  it.each([
    [["2026-03-04 08:00"], "4 Mar 2026"],
    [["2026-03-04 08:00", "2026-03-09 08:00"], "4 – 9 Mar 2026"],
    [["2026-02-27 08:00", "2026-03-02 08:00"], "27 Feb – 2 Mar 2026"],
    [["2025-12-30 08:00", "2026-01-02 08:00"], "30 Des 2025 – 2 Jan 2026"],
  ])("slip period of %o is %s", (waktu, teks) => {
    expect(periodeSlip(waktu.map((w) => upah({ tanggal: lokal(w).toISOString() })))).toBe(teks);
  });

  it("writes the WhatsApp slip with BM transactions under their wage", () => {
    const teks = slipWa({
      pekerja: "Budi ",
      perusahaan: "UD Maju",
      desimal: 2,
      upah: [
        upah({ skema: "manual", jumlah: 30_000, catatan: "lembur", tanggal: lokal("2026-03-05 08:00").toISOString() }),
        upah({
          skema: "bm",
          tarif: 50_000,
          jumlah: 50_000,
          sumberBm: "supplier",
          tanggal: lokal("2026-03-04 08:00").toISOString(),
          rincianBm: [{ rekapId: "r", nota: "RB-P-1", supplier: "UD Jati", sopir: "Eko", noMobil: "B 1", volume: 3.5, bm: 50_000 }],
        }),
      ],
    });
    expect(teks).toBe(
      [
        "*Slip upah — UD Maju*",
        "Nama: Budi",
        "Periode: 4 – 5 Mar 2026",
        "",
        "• Rabu, 4 Mar: BM Rp 50.000 (dipotong ke supplier) = Rp 50.000",
        "   ◦ RB-P-1 · UD Jati / sopir Eko (B 1) · 3,50 m³ → BM Rp 50.000",
        "• Kamis, 5 Mar: Rp 30.000 (lembur)",
        "",
        "*Total: Rp 80.000*",
        "Status: belum dibayar",
        "",
        "Terima kasih.",
      ].join("\n"),
    );
  });
});

/** A store that fails the chosen write once, like a dropped connection. */
function toko(gagalPada?: number) {
  const tabel = { kas: new Map<string, Record<string, unknown>>(), upah: new Map<string, Record<string, unknown>>() };
  let tulis = 0;
  const port: PortUpah = {
    async simpan(t, r) {
      if (++tulis === gagalPada) throw new Error("jaringan putus");
      (tabel as Record<string, Map<string, Record<string, unknown>>>)[t]!.set(r.id, r);
    },
    async hapus(t, id) {
      if (++tulis === gagalPada) throw new Error("jaringan putus");
      tabel[t].delete(id);
    },
    penandaBaru: (cabangId) => ({ cabangId, dibuatOleh: "saya" }),
  };
  return { tabel, port };
}

function idTetap() {
  const peta = new Map<string, string>();
  return (bagian: string) => peta.get(bagian) ?? (peta.set(bagian, `id-${bagian}`), `id-${bagian}`);
}

describe("paying and cancelling", () => {
  const sekarang = new Date("2026-03-06T09:00:00.000Z");
  const hari = (cabangId: string, jumlah: number) => upah({ cabangId, jumlah });
  const bmSupplier = upah({ skema: "bm", sumberBm: "supplier", tarif: 50_000, jumlah: 50_000, cabangId: "a" });

  it("explains what is booked", () => {
    expect(penjelasanBayar(rencanaBayar([hari("a", 200_000), bmSupplier], false))).toBe(
      'Rp 200.000 dicatat sebagai kas keluar "Upah karyawan". Rp 50.000 BM yang dipotong ke supplier tidak masuk kas.',
    );
    expect(penjelasanBayar(rencanaBayar([bmSupplier], false))).toBe(
      "BM ini dipotong ke supplier, jadi tidak dicatat sebagai kas pengeluaran pabrik.",
    );
    expect(penjelasanBayar(rencanaBayar([hari("a", 1)], false))).toBe('Dicatat sebagai kas keluar "Upah karyawan".');
  });

  it("books one cash entry per branch, marks supplier BM paid without cash, and a retry after a failure books nothing twice", async () => {
    const daftar = [hari("a", 100_000), hari("a", 100_000), hari("b", 70_000), bmSupplier];
    const { tabel, port } = toko(3);
    const id = idTetap();
    const isi = { pekerja: "Budi", upah: daftar, tandaiSaja: false, sekarang };
    await expect(bayarUpah(port, id, isi)).rejects.toThrow("jaringan putus");
    await bayarUpah(port, id, isi);
    const kas = [...tabel.kas.values()];
    expect(kas.map((k) => [k.cabangId, k.jumlah, k.kategori, k.catatan, k.jenis])).toEqual([
      ["a", 200_000, "Upah karyawan", "Budi · 2 catatan upah", "keluar"],
      ["b", 70_000, "Upah karyawan", "Budi · 1 catatan upah", "keluar"],
    ]);
    const dibayar = (u: Upah) => (tabel.upah.get(u.id) as Upah).dibayar;
    expect(daftar.map(dibayar)).toEqual([
      { tanggal: sekarang.toISOString(), kasId: "id-kas:a" },
      { tanggal: sekarang.toISOString(), kasId: "id-kas:a" },
      { tanggal: sekarang.toISOString(), kasId: "id-kas:b" },
      { tanggal: sekarang.toISOString() },
    ]);

    // Cancelling from a cash-paid wage reverts that entry's wages only; the supplier BM stays paid.
    const sesudah = [...tabel.upah.values()] as Upah[];
    const batal = upahDibatalkan(sesudah, sesudah[0]!);
    expect(batal.map((u) => u.id)).toEqual([daftar[0]!.id, daftar[1]!.id]);
    await batalkanBayar(port, { upah: batal, kasAda: (k) => tabel.kas.has(k) });
    expect([...tabel.kas.keys()]).toEqual(["id-kas:b"]);
    expect(daftar.map((u) => dibayar(u) !== undefined)).toEqual([false, false, true, true]);
  });

  it("a refused cash delete leaves the wages paid", async () => {
    const { tabel, port } = toko(1);
    const u = upah({ dibayar: { tanggal: sekarang.toISOString(), kasId: "k1" } });
    await expect(batalkanBayar(port, { upah: [u], kasAda: () => true })).rejects.toThrow();
    expect(tabel.upah.size).toBe(0);
  });

  it("'Tandai dibayar saja' books no cash", async () => {
    const { tabel, port } = toko();
    await bayarUpah(port, idTetap(), { pekerja: "Budi", upah: [hari("a", 5)], tandaiSaja: true, sekarang });
    expect(tabel.kas.size).toBe(0);
    expect([...tabel.upah.values()][0]!.dibayar).toEqual({ tanggal: sekarang.toISOString() });
  });
});

describe("printed slip", () => {
  it("escapes the texts, lists BM transactions under their wage and totals on the roll", () => {
    const html = slipCetak({
      pekerja: "<b>Budi</b>",
      usaha: { nama: "UD Maju", cabang: "", alamat: "", telepon: "", lokasi: "" },
      kertas: kertas("thermal58"),
      desimal: 2,
      upah: [
        upah({ skema: "harian", jumlah: 100_000, catatan: "lembur" }),
        upah({
          skema: "bm",
          tarif: 30_000,
          jumlah: 30_000,
          sumberBm: "pabrik",
          rincianBm: [{ rekapId: "r", nota: "RB-P-9", supplier: "UD Jati", sopir: "", noMobil: "", volume: 1.5, bm: 30_000 }],
          dibayar: { tanggal: "2026-03-02T05:00:00.000Z" },
        }),
      ],
    });
    expect(html).not.toContain("<b>Budi</b>");
    expect(html).toContain("&lt;b&gt;Budi&lt;/b&gt;");
    expect(html).toContain("SLIP UPAH");
    expect(html).toContain("Belum dibayar");
    expect(html).toContain("RB-P-9 · UD Jati · 1,50 m³");
    expect(html).toMatch(/Volume BM<\/td><td class="kanan">1,50 m³/);
    expect(html).toMatch(/TOTAL UPAH<\/td><td class="kanan">Rp 130\.000/);
    expect(html).not.toContain("Dibayar oleh,");
    expect([kertasSlipAwal("a4"), kertasSlipAwal("thermal80")]).toEqual(["thermal58", "thermal80"]);
  });
});
