import { describe, expect, it } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import type { EntriKas } from "../booking/kas";
import { kataCari } from "../cari";
import { dalamRentang, rentangPeriode, type KunciPeriode } from "../periode";
import { bolehCatatKeKas, entriCatatKeKas } from "./catatKeKas";
import { cocokKas } from "./cariKas";
import { totalKas } from "./total";
import {
  bangunTutup,
  ringkasanHari,
  ringkasanTutup,
  totalPecahan,
  tutupTerakhirHariIni,
  type EntriTutup,
} from "./tutupKas";

let no = 0;
function kas(jenis: "masuk" | "keluar", jumlah: number, waktu: Date, lain: Partial<EntriTutup> = {}): EntriTutup {
  return { id: `k${++no}`, tanggal: waktu.toISOString(), jenis, jumlah, kategori: "Modal", catatan: "", ...lain };
}

diSetiapZona(() => {
  describe("period ranges", () => {
    // now: Wednesday 2026-03-04 10:00 local
    it.each<[KunciPeriode, string, string, string]>([
      ["hari", "2026-03-04 00:00", "2026-03-04 23:59", "2026-03-03 23:59"],
      ["minggu", "2026-02-26 00:00", "2026-03-04 23:59", "2026-02-25 23:59"],
      ["bulan", "2026-03-01 00:00", "2026-03-31 23:59", "2026-04-01 00:00"],
      ["bulanLalu", "2026-02-01 00:00", "2026-02-28 23:59", "2026-03-01 00:00"],
      ["tahun", "2026-01-01 00:00", "2026-12-31 23:59", "2025-12-31 23:59"],
    ])("%s holds %s and %s, not %s", (kunci, pertama, terakhir, luar) => {
      const r = rentangPeriode(kunci, lokal("2026-03-04 10:00"));
      const di = (w: string) => dalamRentang(lokal(w).toISOString(), r);
      expect([di(pertama), di(terakhir), di(luar)]).toEqual([true, true, false]);
    });

    it("last month in January is December; everything holds even unreadable times", () => {
      const r = rentangPeriode("bulanLalu", lokal("2026-01-15 08:00"));
      expect(dalamRentang(lokal("2025-12-01 00:00").toISOString(), r)).toBe(true);
      expect(dalamRentang(lokal("2026-01-01 00:00").toISOString(), r)).toBe(false);
      expect(dalamRentang("bukan waktu", rentangPeriode("semua", new Date()))).toBe(true);
      expect(dalamRentang("bukan waktu", r)).toBe(false);
    });
  });

  describe("day summary and close", () => {
    it("yesterday's entries and close open the day; today's close is a difference; later entries are today's", () => {
      const sekarang = lokal("2026-03-04 17:00");
      const daftar = [
        kas("masuk", 1_000_000, lokal("2026-03-03 09:00")),
        kas("keluar", 50_000, lokal("2026-03-03 23:59"), { tutup: { saldo: 1_000_000, fisik: 950_000 } }),
        kas("masuk", 400_000, lokal("2026-03-04 00:00")),
        kas("keluar", 100_000, lokal("2026-03-04 12:00")),
        kas("masuk", 5_000, lokal("2026-03-04 13:00"), { tutup: { saldo: 1_250_000, fisik: 1_255_000 } }),
        kas("keluar", 20_000, lokal("2026-03-05 08:00")),
      ];
      expect(ringkasanHari(daftar, sekarang)).toEqual({
        awal: 950_000,
        masuk: 400_000,
        keluar: 120_000,
        selisih: 5_000,
        saldo: 1_235_000,
        jumlah: 3,
      });
      expect(tutupTerakhirHariIni(daftar, sekarang)?.jumlah).toBe(5_000);
      expect(tutupTerakhirHariIni(daftar, lokal("2026-03-05 01:00"))).toBeUndefined();
    });

    it("counting short books the difference, and a recount of the same money then matches", () => {
      const pagi = lokal("2026-03-04 08:00");
      const daftar = [kas("masuk", 1_250_000, pagi)];
      const sekarang = lokal("2026-03-04 17:00");
      const s = ringkasanHari(daftar, sekarang).saldo;
      const tutup = bangunTutup({ saldo: s, dihitung: 1_200_000, alasan: " Uang hilang ", catatan: " laci ", sekarang });
      expect(tutup).toMatchObject({
        jenis: "keluar",
        jumlah: 50_000,
        kategori: "Selisih kas",
        catatan: "laci",
        tutup: { saldo: 1_250_000, fisik: 1_200_000, alasan: "Uang hilang" },
      });
      expect(ringkasanTutup(tutup.tutup)).toBe("Fisik Rp 1.200.000 · Kurang Rp 50.000 · Uang hilang");
      daftar.push({ id: "t1", ...tutup });
      expect(totalKas(daftar).selisih).toBe(1_200_000);

      const ulang = bangunTutup({
        saldo: ringkasanHari(daftar, lokal("2026-03-04 18:00")).saldo,
        dihitung: 1_200_000,
        alasan: "Uang hilang",
        catatan: "",
        sekarang: lokal("2026-03-04 18:00"),
      });
      expect(ulang).toMatchObject({ jenis: "masuk", jumlah: 0, kategori: "Tutup kas", tutup: { saldo: 1_200_000 } });
      expect(ulang.tutup.alasan).toBeUndefined();
      expect(ringkasanTutup(ulang.tutup)).toBe("Fisik Rp 1.200.000 · Cocok");
    });

    it("two devices closing the same shortfall offline book it twice; a recount then books it back", () => {
      const sekarang = lokal("2026-03-04 17:00");
      const daftar: EntriTutup[] = [kas("masuk", 1_250_000, lokal("2026-03-04 08:00"))];
      const s = ringkasanHari(daftar, sekarang).saldo;
      for (const id of ["hp", "laptop"]) {
        daftar.push({ id, ...bangunTutup({ saldo: s, dihitung: 1_200_000, alasan: "Uang hilang", catatan: "", sekarang }) });
      }
      expect(totalKas(daftar).selisih).toBe(1_150_000);
      const ulang = bangunTutup({ saldo: ringkasanHari(daftar, sekarang).saldo, dihitung: 1_200_000, alasan: "Salah hitung / salah catat", catatan: "", sekarang });
      expect([ulang.jenis, ulang.jumlah, ringkasanTutup(ulang.tutup)]).toEqual(["masuk", 50_000, "Fisik Rp 1.200.000 · Lebih Rp 50.000 · Salah hitung / salah catat"]);
      daftar.push({ id: "ulang", ...ulang });
      expect(totalKas(daftar).selisih).toBe(1_200_000);
    });
  });
});

const sekarang = new Date("2026-01-05T12:00:00.000Z");

describe("totals, search and counting", () => {
  it("an empty book totals zero; signs come from the type", () => {
    expect(totalKas([])).toEqual({ masuk: 0, keluar: 0, selisih: 0 });
    expect(totalKas([kas("masuk", 700, sekarang), kas("keluar", 1000, sekarang)])).toEqual({
      masuk: 700,
      keluar: 1000,
      selisih: -300,
    });
  });

  it.each([
    ["1.500.000", true],
    ["1,500,000", true],
    ["1500000 solar", true],
    ["SOLAR senin", true],
    ["5 januari 2026", true],
    ["minggu", false],
    ["1.5", false],
    ["solar makan", false],
    ["", true],
  ])("query %j matches an entry of 1500000 for solar: %s", (kueri, cocok) => {
    const e: EntriKas = { ...kas("keluar", 1_500_000, sekarang), kategori: "BBM / solar", catatan: "Truk B 1234" };
    expect(cocokKas(e, kataCari(kueri))).toBe(cocok);
  });

  it("denomination counts take digits only", () => {
    expect(totalPecahan({ 100000: "12", 50000: "1", 500: "3", 100: "2,5", 200: "-1", 1000: " 4 " })).toBe(1_255_500);
  });
});

describe("booking a transaction to cash", () => {
  const beli = { id: "r1", status: "pembelian", nilaiAkhir: 1_234_567.5, judul: "Beli jati", transaksi: { pihak: "Pak Budi" } };
  it.each([
    ["a purchase with nothing linked", true, beli, [], [], true],
    ["without the cash right", false, beli, [], [], false],
    ["a draft", false, { ...beli, status: "draft" }, [], [], true],
    ["a value of 0", false, { ...beli, nilaiAkhir: 0 }, [], [], true],
    ["already in cash", false, beli, [{ rekapId: "r1" }], [], true],
    ["already a debt", false, beli, [], [{ rekapId: "r1" }], true],
  ])("%s: offered %s", (_n, hasil, t, k, u, hak) => {
    expect(bolehCatatKeKas(t, k, u, hak)).toBe(hasil);
  });

  it("writes money out, rounded, with the title, party and size", () => {
    const e = entriCatatKeKas({
      transaksi: beli,
      batang: 1204,
      volume: 12.34567,
      desimal: 2,
      id: "k",
      sekarang,
      stempel: { cabangId: "c2" },
    });
    expect(e).toEqual({
      cabangId: "c2",
      id: "k",
      tanggal: "2026-01-05T12:00:00.000Z",
      jenis: "keluar",
      jumlah: 1_234_568,
      kategori: "Pembelian kayu",
      catatan: "Beli jati · Pak Budi · 1.204 btg, 12,35 m³",
      rekapId: "r1",
    });
  });
});
