import { describe, expect, it } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import type { EntriKas } from "../booking/kas";
import { bukuLaporan } from "../ekspor/bukuLaporan";
import { adalahBiaya } from "./biaya";
import { rupiahKurung } from "./DokumenLaporan";
import { fakta } from "./fakta";
import { seriBulanan } from "./bulanan";
import { perCabang } from "./perCabang";
import { pecahJenis } from "./pecahJenis";
import { perJenis } from "./perJenis";
import { peringkatPihak } from "./peringkat";
import { rentangLaporan, teksPeriodeLaporan } from "./periodeLaporan";
import { susunLaporan } from "./susunLaporan";
import { nilaiLaporan, nilaiTransaksi, type TransaksiLaporan } from "./transaksi";
import { garis, kas, perusahaanKecil, transaksi } from "./uji/perusahaanKecil";

describe("transaction values", () => {
  it("a down payment deducted on the note is added back; a mill-borne row is not", () => {
    const { riwayat } = perusahaanKecil();
    const j1 = riwayat.find((t) => t.id === "j1")!;
    expect(nilaiTransaksi(j1)).toBe(8_000_000);
    expect(nilaiLaporan(j1)).toBe(10_000_000);
  });

  it.each<[string, Partial<TransaksiLaporan>, number]>([
    ["final value", { nilaiAkhir: 900, nilai: 800, harga: 1000 }, 900],
    ["wood value without a final value", { nilai: 800, harga: 1000 }, 800],
    ["volume × price without either", { harga: 1000 }, 2500],
  ])("value falls back: %s", (_n, lain, nilai) => {
    const t = { id: "t", status: "penjualan", items: [garis("Jati", 5, 0.5)], ...lain };
    expect(nilaiLaporan(t)).toBe(nilai);
  });
});

describe("species split", () => {
  const gabungan = (rincian: unknown[], nilaiAkhir: number) =>
    ({
      id: "g",
      status: "penjualan",
      bagian: [{}, {}],
      items: [garis("Meranti · Super", 2, 1), garis("Meranti · A", 2, 1), garis("Jati · A", 1, 2)],
      rincian,
      nilaiAkhir,
    }) as TransaksiLaporan;

  it("shares the final value by the species' price lines: 6 jt and 4 jt of 9,5 jt give 5,7 jt and 3,8 jt", () => {
    const t = gabungan(
      [
        { label: "Meranti · Super", nilai: 4_000_000 },
        { label: "Meranti · A", nilai: 2_000_000 },
        { label: "Jati · A", nilai: 4_000_000 },
        { label: "Merantix · A", nilai: 1_000_000 },
      ],
      9_500_000,
    );
    expect(pecahJenis(t)).toEqual([
      { jenis: "Meranti", volume: 4, batang: 4, nilai: 5_700_000 },
      { jenis: "Jati", volume: 2, batang: 1, nilai: 3_800_000 },
    ]);
  });

  it("shares by volume when the price lines add up to nothing", () => {
    expect(pecahJenis(gabungan([], 600)).map((b) => b.nilai)).toEqual([400, 200]);
  });

  it("a one-species tally without a species id is Manual", () => {
    const t = { id: "m", status: "pembelian", items: [garis("Meranti · Super", 2, 1)], nilaiAkhir: 5 };
    expect(pecahJenis(t)).toEqual([{ jenis: "Manual", volume: 2, batang: 2, nilai: 5 }]);
  });

  it("sums per species by volume descending, counting transactions", () => {
    const { riwayat } = perusahaanKecil();
    const hasil = perJenis(riwayat.filter((t) => t.status === "pembelian").map(fakta));
    expect(hasil.map((j) => [j.jenis, j.rekap, j.volume, j.nilai])).toEqual([
      ["Meranti", 2, 10, 22_000_000],
      ["Jati", 1, 2, 6_000_000],
    ]);
  });
});

describe("costs", () => {
  it.each([
    ["Bayar utang", false],
    ["Pembelian kayu", false],
    ["Uang muka (DP) supplier", false],
    ["Kasbon karyawan", false],
    ["Pengembalian DP buyer", false],
    ["Selisih kas", true],
    ["Komisi makelar", true],
    ["BBM / solar", true],
  ])("%s out is a cost: %s", (kategori, biaya) => {
    expect(adalahBiaya({ jenis: "keluar", kategori })).toBe(biaya);
  });

  it("money in and entries linked to a transaction are never costs", () => {
    expect(adalahBiaya({ jenis: "masuk", kategori: "Lainnya" })).toBe(false);
    expect(adalahBiaya({ jenis: "keluar", kategori: "Lainnya", rekapId: "t" })).toBe(false);
  });
});

describe("party ranking", () => {
  it("joins names ignoring case and blanks, shows the first form, orders by value", () => {
    const { riwayat } = perusahaanKecil();
    const p = peringkatPihak([...riwayat, transaksi({ id: "x", status: "pembelian", waktu: "2026-03-09 10:00", items: [], nilaiAkhir: 0 })].map(fakta), "pembelian");
    expect(p.map((x) => [x.nama, x.transaksi, x.nilai])).toEqual([
      ["Pak Budi", 2, 22_000_000],
      ["Bu Sari", 1, 6_000_000],
      ["(tanpa nama)", 1, 0],
    ]);
    expect(p[0]!.terakhir).toBe(Date.parse(riwayat.find((t) => t.id === "b3")!.tanggal as string));
  });
});

diSetiapZona(() => {
  describe("report period", () => {
    it("either order of the dates gives the same range, both days included", () => {
      const r = rentangLaporan("2026-03-31", "2026-03-01");
      expect(r).toEqual(rentangLaporan("2026-03-01", "2026-03-31"));
      expect(r).toEqual({ awal: lokal("2026-03-01").getTime(), akhir: lokal("2026-04-01").getTime() });
    });

    it.each([
      ["2026-03-05", "2026-03-05", "5 Mar 2026"],
      ["2026-03-31", "2026-03-01", "1 Mar 2026 – 31 Mar 2026"],
      ["", "2026-03-01", "Semua data"],
    ])("%s to %s prints as %s", (dari, sampai, teks) => {
      expect(teksPeriodeLaporan(dari, sampai)).toBe(teks);
    });
  });

  describe("March report of the small company", () => {
    const laporan = () => susunLaporan(perusahaanKecil(), rentangLaporan("2026-03-01", "2026-03-31"));

    it("counts the period's purchases and sales at their report values, without drafts or corrections", () => {
      const l = laporan();
      expect(l.transaksi.map((f) => f.t.id).sort()).toEqual(["b3", "j1", "j2", "j3"]);
      expect(l.total).toMatchObject({ nilaiBeli: 12_000_000, nilaiJual: 14_500_000, jumlahBeli: 1, jumlahJual: 3, jumlahDraft: 0 });
      expect(l.penjualan.daftar.map((f) => f.t.id)).toEqual(["j1", "j2", "j3"]);
      expect(l.penjualan.perPihak.map((p) => [p.nama, p.nilai])).toEqual([
        ["CV Maju", 13_000_000],
        ["Toko Baru", 1_500_000],
      ]);
    });

    it("values sales at the average purchase price, from outside the period when needed", () => {
      const { laba } = laporan();
      expect(laba.jenis.map((j) => [j.jenis, j.hargaBeli, j.hargaLuarPeriode, j.hpp, j.labaKotor])).toEqual([
        ["Sengon", 0, false, 0, 1_500_000],
        ["Meranti", 2_400_000, false, 9_600_000, 400_000],
        ["Jati", 3_000_000, true, 3_000_000, 0],
      ]);
      expect(laba).toMatchObject({ penjualan: 14_500_000, hpp: 12_600_000, labaKotor: 1_900_000, adaHargaLuarPeriode: true, hppKosong: true });
    });

    it("costs leave out advances, refunds, debt and timber payments but keep cash differences and commissions", () => {
      const { laba } = laporan();
      expect(laba.biaya).toEqual([
        { kategori: "BBM / solar", jumlah: 600_000 },
        { kategori: "Komisi makelar", jumlah: 150_000 },
        { kategori: "Selisih kas", jumlah: 50_000 },
      ]);
      expect(laba.labaBersih).toBe(1_100_000);
    });

    it("runs the cash balance from 0 and lists categories in order of first appearance", () => {
      const l = laporan();
      expect(l.kas).toEqual({ masuk: 3_000_000, keluar: 18_850_000, selisih: -15_850_000 });
      expect(l.mutasiKas.slice(0, 3).map((m) => m.saldo)).toEqual([-12_000_000, -9_000_000, -9_400_000]);
      expect(l.mutasiKas.at(-1)!.saldo).toBe(-15_850_000);
      expect(l.perKategori.slice(0, 3).map((k) => k.kategori)).toEqual(["Pembelian kayu", "Penjualan kayu", "BBM / solar"]);
      expect(l.perKategori.find((k) => k.kategori === "BBM / solar")).toEqual({ kategori: "BBM / solar", masuk: 0, keluar: 600_000 });
    });

    it("takes the period's debts with all their payments; overpaid never goes below 0", () => {
      const l = laporan();
      expect(l.utang.map((b) => [b.utang.id, b.dibayar, b.sisa])).toEqual([["u1", 400_000, 600_000]]);
      expect(l.piutang.map((b) => [b.utang.id, b.dibayar, b.sisa])).toEqual([["u2", 2_500_000, 0]]);
      expect([l.sisaUtang, l.sisaPiutang]).toEqual([600_000, 0]);
    });
  });

  describe("monthly series and branches", () => {
    it("covers six months ending with the current one, across a year end", () => {
      const b = seriBulanan([], [], lokal("2026-03-15 12:00"));
      expect(b.map((x) => x.kunci)).toEqual(["2025-10", "2025-11", "2025-12", "2026-01", "2026-02", "2026-03"]);
      expect(b.map((x) => x.label)).toEqual(["Okt", "Nov", "Des", "Jan", "Feb", "Mar"]);
      expect(b[2]!.labelPanjang).toBe("Desember 2025");
    });

    it("puts each transaction and cash entry in its local month; drafts and deleted records stay out", () => {
      const { riwayat, kas: k } = perusahaanKecil();
      const hapus: EntriKas = { ...kas("h", "2026-03-01 00:00", "masuk", 7, "Modal"), dihapus: "2026-03-02T00:00:00.000Z" };
      const b = seriBulanan(riwayat.map(fakta), [...k, kas("awal", "2026-03-01 00:00", "masuk", 5, "Modal"), hapus], lokal("2026-03-31 23:59"));
      const [feb, mar] = b.slice(-2);
      expect(feb).toMatchObject({ nilaiBeli: 16_000_000, volumeBeli: 7, nilaiJual: 0, kasKeluar: 999_000 });
      expect(mar).toMatchObject({ nilaiBeli: 12_000_000, nilaiJual: 14_500_000, volumeJual: 6, kasMasuk: 3_000_005 });
    });

    it("counts records without a branch for the first branch, within the period", () => {
      const { riwayat, kas: k } = perusahaanKecil();
      const rows = perCabang(
        [
          { id: "c1", nama: "Pusat" },
          { id: "c2", nama: "Hulu" },
        ],
        riwayat.map(fakta),
        k,
        rentangLaporan("2026-03-01", "2026-03-31"),
      );
      expect(rows.map((r) => [r.cabang.nama, r.transaksi, r.nilaiBeli, r.nilaiJual])).toEqual([
        ["Pusat", 3, 0, 14_500_000],
        ["Hulu", 1, 12_000_000, 0],
      ]);
    });
  });
});

describe("printed profit against the workbook", () => {
  // One species bought and sold in March: the printed gross profit must be the workbook's figure.
  it.each<[string, number, number, number, number, string, number]>([
    ["a loss ending in half a rupiah rounds as the workbook does", 0.5, 4, 3_000_001, 2, "(Rp 500.000)", -500_000],
    ["sold at cost: a residue below a rupiah is no loss", 0.2827, 3, 1_017_720, 3, "Rp 0", 0],
  ])("%s", (_n, volumeSatuan, dibeli, nilaiBeli, dijual, cetak, sel) => {
    const riwayat = [
      transaksi({ id: "b", status: "pembelian", waktu: "2026-03-02 08:00", items: [garis("Jati", dibeli, volumeSatuan)], nilaiAkhir: nilaiBeli }),
      transaksi({ id: "j", status: "penjualan", waktu: "2026-03-03 08:00", items: [garis("Jati", dijual, volumeSatuan)], nilaiAkhir: dijual === dibeli ? nilaiBeli : 1_000_000 }),
    ];
    const rentang = rentangLaporan("2026-03-01", "2026-03-31");
    const laporan = susunLaporan({ riwayat, kas: [], utang: [] }, rentang);
    const buku = bukuLaporan({ laporan, upah: [], rentang, periode: "x", perusahaan: "", desimal: 4, sekarang: new Date(2026, 2, 31) });
    const kotor = buku.lembar[1]!.baris.find((b) => b[0] === "Laba kotor")!;
    // + 0 reads the workbook's −0 as the 0 its cell shows.
    expect([rupiahKurung(laporan.laba.labaKotor), Number(kotor[7]) + 0]).toEqual([cetak, sel]);
  });
});
