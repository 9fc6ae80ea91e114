import { describe, expect, it } from "vitest";
import { diSetiapZona, lokal, ZONA_UJI } from "../../format/uji/zonaWaktu";
import { tanggalPilihanKeIso, teksTanggalLokal } from "../../format/tanggal";
import { sisa, type Utang } from "../booking/utang";
import { historiPihak } from "./histori";
import { daftarJatuhTempo, labelTempo, ringkasanNotifikasi } from "./jatuhTempo";
import { jumlahAwal, lewatJatuhTempo, ringkasanUtang } from "./nilai";
import { bacaSetelan } from "./setelanPengingat";
import { tambahkanKeUtang, utangBaru, utangTerbukaUntuk } from "./tambahUtang";
import { normalisasiTelepon, pesanWa, tautanWa, teleponPihak } from "./whatsapp";

let no = 0;
function utang(isi: Partial<Utang> = {}): Utang {
  return {
    id: `u${++no}`,
    arah: "piutang",
    tipePihak: "buyer",
    pihak: "CV Jaya",
    jumlah: 1_000_000,
    tanggal: "2026-03-01T03:00:00.000Z",
    catatan: "",
    pembayaran: [],
    ...isi,
  };
}
const bayar = (jumlah: number, tanggal = "2026-03-02T03:00:00.000Z", id = `p${++no}`) => ({ id, tanggal, jumlah, catatan: "" });

/** A debt due `hari` calendar days from `sekarang`, stored as a picked date (00:00 UTC). */
function tempo(sekarang: Date, hari: number): string {
  const d = new Date(sekarang.getFullYear(), sekarang.getMonth(), sekarang.getDate() + hari);
  return tanggalPilihanKeIso(teksTanggalLokal(d))!;
}

diSetiapZona(() => {
  describe("due dates", () => {
    it.each([
      [-2, "Lewat 2 hari", true],
      [-1, "Lewat 1 hari", true],
      [0, "Hari ini", false],
      [1, "Besok", false],
      [3, "3 hari lagi", false],
    ])("a picked date %i days away reads %s (overdue %s) early and late in the day", (hari, label, lewat) => {
      for (const jam of ["00:05", "23:55"]) {
        const sekarang = lokal(`2026-03-09 ${jam}`);
        const u = utang({ jatuhTempo: tempo(sekarang, hari) });
        const [item] = daftarJatuhTempo([u], sekarang, 3);
        expect([item?.hari, labelTempo(item!.hari), lewatJatuhTempo(u, sekarang)]).toEqual([hari, label, lewat]);
      }
    });

    it("a due time set by a transaction (an instant) counts by its local day", () => {
      const sekarang = lokal("2026-03-09 10:00");
      const u = utang({ jatuhTempo: lokal("2026-03-10 23:59").toISOString() });
      expect(daftarJatuhTempo([u], sekarang, 3)[0]?.hari).toBe(1);
    });

    it("the window holds day n and not n+1; settled, undated and far debts stay out; sorted by day then remaining", () => {
      const sekarang = lokal("2026-03-09 12:00");
      const daftar = [
        utang({ id: "d3", jatuhTempo: tempo(sekarang, 3) }),
        utang({ id: "d4", jatuhTempo: tempo(sekarang, 4) }),
        utang({ id: "lunas", jatuhTempo: tempo(sekarang, -5), pembayaran: [bayar(400_000), bayar(600_000)] }),
        utang({ id: "tanpa" }),
        utang({ id: "lewatKecil", jatuhTempo: tempo(sekarang, -1), jumlah: 10 }),
        utang({ id: "lewatBesar", jatuhTempo: tempo(sekarang, -1), jumlah: 20 }),
        utang({ id: "rusak", jatuhTempo: "bukan tanggal" }),
      ];
      expect(daftarJatuhTempo(daftar, sekarang, 3).map((i) => i.utang.id)).toEqual(["lewatBesar", "lewatKecil", "d3"]);
      expect(sisa(daftar[2]!)).toBe(0);
    });

    it("the notification sums up what is overdue, due today and tomorrow, three lines at most", () => {
      const sekarang = lokal("2026-03-09 08:00");
      const daftar = daftarJatuhTempo(
        [
          utang({ pihak: "A", jatuhTempo: tempo(sekarang, -3), jumlah: 300 }),
          utang({ pihak: "B", arah: "utang", jatuhTempo: tempo(sekarang, -3), jumlah: 200 }),
          utang({ pihak: " ", jatuhTempo: tempo(sekarang, 0), jumlah: 100 }),
          utang({ pihak: "D", jatuhTempo: tempo(sekarang, 1), jumlah: 100 }),
          utang({ pihak: "E", jatuhTempo: tempo(sekarang, 2), jumlah: 100 }),
        ],
        sekarang,
        7,
      );
      expect(ringkasanNotifikasi(daftar)).toEqual({
        judul: "Rimbawan: 2 lewat jatuh tempo, 1 jatuh tempo hari ini, 1 jatuh tempo besok",
        isi: "Piutang A · Rp 300 (lewat 3 hari)\nUtang B · Rp 200 (lewat 3 hari)\nPiutang - · Rp 100 (hari ini)\n+1 lainnya",
      });
      expect(ringkasanNotifikasi(daftar.filter((i) => i.hari > 1))).toBeUndefined();
    });
  });

  describe("party ledger", () => {
    it("an addition with an initial payment lands before the payment of the same moment", () => {
      const awal = lokal("2026-03-01 09:00").toISOString();
      const tambah = lokal("2026-03-05 10:00").toISOString();
      const u = tambahkanKeUtang(
        utang({ arah: "utang", tipePihak: "supplier", catatan: "kayu", tanggal: awal, pembayaran: [bayar(200_000, lokal("2026-03-02 09:00").toISOString())] }),
        { id: "t1", idBayar: "pb", tanggal: tambah, jumlah: 500_000, catatan: "susulan", bayarAwal: 100_000 },
      );
      expect([u.jumlah, sisa(u), jumlahAwal(u)]).toEqual([1_500_000, 1_200_000, 1_000_000]);
      expect(u.pembayaran.at(-1)).toEqual({ id: "pb", tanggal: tambah, jumlah: 100_000, catatan: "Pembayaran awal (DP) tambahan" });
      expect(historiPihak([u]).map((b) => [b.keterangan, b.catatan, b.tambah, b.kurang, b.saldo])).toEqual([
        ["Utang baru", "kayu", 1_000_000, 0, 1_000_000],
        ["Bayar", "untuk: kayu", 0, 200_000, 800_000],
        ["Tambah utang", "susulan · ke: kayu", 500_000, 0, 1_300_000],
        ["Bayar", "Pembayaran awal (DP) tambahan · untuk: kayu", 0, 100_000, 1_200_000],
      ]);
    });

    it("a payment dated before its debt (typed offline) is placed at the debt's time; advances have their own texts", () => {
      const u = utang({
        panjar: true,
        tipePihak: "supplier",
        tanggal: "2026-03-05T00:00:00.000Z",
        pembayaran: [bayar(300_000, "2026-03-01T00:00:00.000Z", "panjar-r1")],
      });
      expect(historiPihak([u]).map((b) => [b.waktu, b.keterangan])).toEqual([
        ["2026-03-05T00:00:00.000Z", "Uang muka (DP)"],
        ["2026-03-05T00:00:00.000Z", "Pengembalian / potong nota"],
      ]);
    });
  });
});

describe("figures and additions", () => {
  it("summary adds amounts and remainders per direction; remaining never goes below 0", () => {
    const daftar = [
      utang({ arah: "utang", jumlah: 500, pembayaran: [bayar(800)] }),
      utang({ arah: "utang", jumlah: 300, pembayaran: [bayar(100)] }),
      utang({ jumlah: 1000 }),
    ];
    expect(ringkasanUtang(daftar)).toEqual({ utang: 800, sisaUtang: 200, piutang: 1000, sisaPiutang: 1000 });
  });

  it("the open debt to add to is the latest typed one of the same party and kind", () => {
    const daftar = [
      utang({ id: "lama", pihak: "cv jaya ", tanggal: "2026-01-01T00:00:00.000Z" }),
      utang({ id: "baru", tanggal: "2026-02-01T00:00:00.000Z" }),
      utang({ id: "nota", rekapId: "r1", tanggal: "2026-03-01T00:00:00.000Z" }),
      utang({ id: "lunas", tanggal: "2026-03-02T00:00:00.000Z", pembayaran: [bayar(1_000_000)] }),
      utang({ id: "dp", panjar: true, tanggal: "2026-03-03T00:00:00.000Z" }),
      utang({ id: "arahLain", arah: "utang", tanggal: "2026-03-04T00:00:00.000Z" }),
      utang({ id: "dihapus", dihapus: "2026-03-05T00:00:00.000Z", tanggal: "2026-03-05T00:00:00.000Z" }),
    ];
    expect(utangTerbukaUntuk(daftar, { arah: "piutang" }, " CV JAYA")?.id).toBe("baru");
    expect(utangTerbukaUntuk(daftar, { arah: "piutang", panjar: true }, "cv jaya")?.id).toBe("dp");
    expect(utangTerbukaUntuk(daftar, { arah: "piutang" }, "  ")).toBeUndefined();
  });

  it("a new debt: initial payment only for an ordinary debt, flags only when set", () => {
    const dasar = {
      id: "n",
      idBayar: "nb",
      tipePihak: "supplier" as const,
      pihak: " Pak Budi ",
      jumlah: 900,
      bayarAwal: 100,
      tanggal: "2026-03-01T00:00:00.000Z",
      catatan: " kayu ",
      stempel: { cabangId: "c1" },
    };
    expect(utangBaru({ ...dasar, jenis: { arah: "utang" }, jatuhTempo: "2026-04-01T00:00:00.000Z" })).toEqual({
      cabangId: "c1",
      id: "n",
      arah: "utang",
      tipePihak: "supplier",
      pihak: "Pak Budi",
      jumlah: 900,
      tanggal: "2026-03-01T00:00:00.000Z",
      catatan: "kayu",
      jatuhTempo: "2026-04-01T00:00:00.000Z",
      pembayaran: [{ id: "nb", tanggal: "2026-03-01T00:00:00.000Z", jumlah: 100, catatan: "Pembayaran awal (DP)" }],
    });
    const dp = utangBaru({ ...dasar, jenis: { arah: "piutang", panjar: true } });
    expect([dp.panjar, dp.dpBuyer, dp.pembayaran, "jatuhTempo" in dp]).toEqual([true, undefined, [], false]);
  });

  it.each([
    ["null", { hariDepan: 7, notifBrowser: false }],
    ["{bad json", { hariDepan: 7, notifBrowser: false }],
    ['{"hariDepan":14,"notifBrowser":true}', { hariDepan: 14, notifBrowser: true }],
    ['{"hariDepan":5,"notifBrowser":"true"}', { hariDepan: 7, notifBrowser: false }],
  ])("reminder settings %s read as %j", (teks, hasil) => {
    expect(bacaSetelan({ getItem: () => teks })).toEqual(hasil);
    expect(bacaSetelan({ getItem: () => { throw new Error("diblokir"); } })).toEqual({ hariDepan: 7, notifBrowser: false });
  });
});

describe("WhatsApp", () => {
  it.each([
    ["0812-3456-7890", "6281234567890"],
    ["+62 812 3456 7890", "6281234567890"],
    ["0062 812 3456 7890", "6281234567890"],
    ["812 3456 7890", "6281234567890"],
    ["0812-345", undefined],
    ["+1 (212) 555-0100", "12125550100"],
    ["", undefined],
  ])("phone %j normalises to %s", (teks, hasil) => {
    expect(normalisasiTelepon(teks)).toBe(hasil);
  });

  it("the phone comes from the first record of the party's kind whose number normalises", () => {
    const master = {
      supplier: [{ nama: "Pak  Budi", telepon: "081234567890" }],
      buyer: [
        { nama: "pak budi", telepon: "12" },
        { nama: "Pak Budi", telepon: "0811111111", dihapus: "x" },
        { nama: "Pak Budi ", telepon: "0822 2222 2222" },
      ],
      karyawan: [],
    };
    expect(teleponPihak({ pihak: "pak budi", tipePihak: "buyer" }, master)).toBe("6282222222222");
    expect(teleponPihak({ pihak: "Pak Budi", tipePihak: "supplier" }, master)).toBe("6281234567890");
    expect(teleponPihak({ pihak: "Pak Budi", tipePihak: "lainnya" }, master)).toBe("6282222222222");
    expect(teleponPihak({ pihak: "Pak Budi", tipePihak: "karyawan" }, master)).toBeUndefined();
  });

  it("a receivable without due date, payments or note has no double blank lines", () => {
    expect(pesanWa(utang({ pihak: "" }), "")).toBe(
      "Halo Bapak/Ibu,\n\nKami dari kami ingin mengingatkan tagihan sebesar *Rp 1.000.000*.\n\nMohon konfirmasinya. Terima kasih.",
    );
  });

  it("a debt names the due date by its calendar day, the payments and the note", () => {
    const u = utang({
      arah: "utang",
      pihak: "Pak Budi",
      jatuhTempo: "2026-03-10T00:00:00.000Z",
      catatan: " nota 12 ",
      pembayaran: [bayar(250_000)],
    });
    const semula = process.env.TZ;
    for (const zona of ZONA_UJI) {
      process.env.TZ = zona;
      expect(pesanWa(u, "UD Rimba")).toBe(
        "Halo Pak Budi,\n\nKami dari UD Rimba mencatat sisa pembayaran kami sebesar *Rp 750.000*, jatuh tempo 10 Maret 2026.\n(Total Rp 1.000.000, sudah dibayar Rp 250.000.)\nKeterangan: nota 12\n\nTerima kasih.",
      );
    }
    if (semula === undefined) delete process.env.TZ;
    else process.env.TZ = semula;
    expect(tautanWa("a b&c", "62812")).toBe("https://wa.me/62812?text=a%20b%26c");
    expect(tautanWa("x")).toBe("https://wa.me/?text=x");
    expect(tautanWa("*A & B*\nx")).toBe("https://wa.me/?text=*A%20%26%20B*%0Ax");
  });
});
