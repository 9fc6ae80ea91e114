import { describe, expect, test } from "vitest";
import { diSetiapZona } from "../../format/uji/zonaWaktu";
import type { TabBalok } from "../../measure/balok/tab";
import type { BagianBalok } from "../../measure/balok/volume";
import { kertas } from "../kertas";
import { barisBarang, teksUkuranBarang, totalBalok } from "./barang";
import { PENERIMA_KOSONG, type DataBalok } from "./data";
import { dokumenBalok, halamanBalok } from "./dokumenBalok";
import { dokumenDitawarkan, judulCetakBalok, nomorDasarNota, nomorDasarWaktu, nomorDok } from "./katalog";
import { dataTransaksi } from "./sumber";

const usuk: TabBalok = {
  id: "balok-1",
  nama: "Usuk",
  harga: 2_500_000,
  ukuran: [{ id: "a", panjang: 400, tebal: 5, lebar: [8, 10, 12] }],
};
// 12 × 400 × 10 × 5 = 0,24 m³ → 600.000 at 2.500.000/m³; 2 × 400 × 8 × 5 = 0,032 m³ → 80.000.
const bagian: BagianBalok[] = [{ tab: usuk, isian: { "a|10": 12, "a|8": 2 }, harga: 2_500_000 }];

describe("goods rows", () => {
  test("per size joins the counted widths; per width lists each", () => {
    const ringkas = barisBarang(bagian, "ringkas");
    expect(ringkas.map((b) => [teksUkuranBarang(b), b.batang])).toEqual([["5 × 8/10 × 400 cm", 14]]);
    expect(ringkas[0]!.nilai).toBeCloseTo(680_000, 6);
    expect(barisBarang(bagian, "rinci").map((b) => [teksUkuranBarang(b), b.batang, Math.round(b.nilai)])).toEqual([
      ["5 × 8 × 400 cm", 2, 80_000],
      ["5 × 10 × 400 cm", 12, 600_000],
    ]);
  });
});

describe("totals", () => {
  const hanyaSepuluh: BagianBalok[] = [{ tab: usuk, isian: { "a|10": 12 }, harga: 2_500_000 }];
  test.each([
    ["shipping and discount on calculator counts", { bagian: hanyaSepuluh, ongkos: 150_000, potongan: 50_000 }, 600_000, ["+Ongkos kirim 150000", "-Potongan 50000"], 700_000],
    ["no adjustments", { bagian: hanyaSepuluh }, 600_000, [], 600_000],
    [
      "a mill result 100.000 below the subtotal comes first, then the printed adjustments",
      {
        bagian: hanyaSepuluh,
        hasilPabrik: { batang: 11, volume: 0.2, nilai: 500_000, catatan: "2 pecah" },
        penyesuaian: [{ label: "PPh 22", jenis: "potongan" as const, jumlah: 1_250.4 }],
        ongkos: 999,
      },
      600_000,
      ["-Selisih hasil checker pabrik (11 btg · 0,2000 m³) · 2 pecah 100000", "-PPh 22 1250"],
      498_750,
    ],
    ["a mill result above the subtotal is a surcharge", { bagian: hanyaSepuluh, hasilPabrik: { batang: 12, volume: 0.25, nilai: 625_000 } }, 600_000, ["+Selisih hasil checker pabrik (12 btg · 0,2500 m³) 25000"], 625_000],
    ["an equal mill result adds no row", { bagian: hanyaSepuluh, hasilPabrik: { batang: 12, volume: 0.24, nilai: 600_000.4 } }, 600_000, [], 600_000],
    [
      "an exact half rupiah rounds up, as the stored value does (0,00225 m³ × 1.350.000 = 3.037,5)",
      { bagian: [{ tab: { ...usuk, ukuran: [{ id: "r", panjang: 100, tebal: 3, lebar: [7.5] }] }, isian: { "r|7.5": 1 }, harga: 1_350_000 }] },
      3_038,
      [],
      3_038,
    ],
  ])("%s", (_n, sumber, subtotal, baris, total) => {
    const t = totalBalok(sumber);
    expect(t.subtotal).toBe(subtotal);
    expect(t.penyesuaian.map((p) => `${p.jenis === "potongan" ? "-" : "+"}${p.label} ${p.jumlah}`)).toEqual(baris);
    expect(t.total).toBe(total);
  });
});

describe("numbers", () => {
  test.each([
    ["RB-J-2612-0007", "2612-0007"],
    ["INV/2612-15", "2612-15"],
    ["NOTA-77", "NOTA-77"],
  ])("note %s gives the base %s", (nota, dasar) => expect(nomorDasarNota(nota)).toBe(dasar));

  diSetiapZona(() => {
    test("calculator counts number from the local time", () => {
      expect(nomorDasarWaktu(new Date(2026, 11, 5, 8, 7))).toBe("2612-050807");
    });
  });

  test("documents carry their code; the job is named after the first ticked one", () => {
    expect(nomorDok("sj", "2612-0001")).toBe("SJ-2612-0001");
    expect(nomorDok("rincian", " ")).toBe("");
    expect(judulCetakBalok(["dko", "sj"], "2612-0001")).toBe("DKO-2612-0001");
    expect(judulCetakBalok(["dko"], "")).toBe("Dokumen balok");
  });

  test("a purchase offers only the purchase note and the packing list", () => {
    expect(dokumenDitawarkan(true).map((d) => [d.id, d.label])).toEqual([["invoice", "Nota pembelian"], ["rincian", "Rincian Barang"]]);
    expect(dokumenDitawarkan(false).map((d) => d.id)).toEqual(["invoice", "sj", "rincian", "dko", "terima"]);
  });
});

describe("documents", () => {
  const data: DataBalok = {
    bagian,
    pembelian: false,
    penerima: { ...PENERIMA_KOSONG, pembeli: 'PT <b>Maju</b> & "Jaya"', sopir: "Slamet" },
    nomor: "2612-0001",
    tanggal: new Date(2026, 11, 5, 8, 7),
    catatan: "baris 1\n<script>x</script>",
    ongkos: 20_000,
  };
  const opsi = { kertas: kertas("a4"), desimal: 4 as const, usaha: { nama: "CV Kayu", cabang: "", alamat: "Jl. A", telepon: "", lokasi: "Jambi" }, tampilan: "ringkas" as const };

  test("the invoice prints the total in words and escapes typed texts", () => {
    const html = dokumenBalok("invoice", data, opsi);
    expect(html).toContain("Terbilang: Tujuh ratus ribu rupiah");
    expect(html).toContain("PT &lt;b&gt;Maju&lt;/b&gt; &amp; &quot;Jaya&quot;");
    expect(html).toContain("baris 1<br>&lt;script&gt;");
    expect(html).not.toMatch(/<script|<b>/);
  });

  test("rolls print no words and no signatures; a purchase prints its note title", () => {
    const roll = dokumenBalok("invoice", data, { ...opsi, kertas: kertas("thermal58") });
    expect(roll).not.toContain("Terbilang");
    expect(roll).not.toContain('class="ttd"');
    expect(dokumenBalok("invoice", { ...data, pembelian: true, noNota: "RB-P-1" }, opsi)).toMatch(/NOTA PEMBELIAN[\s\S]*RB-P-1[\s\S]*Total dibayar/);
  });

  test("the page puts each ticked paper on its own page", () => {
    const html = halamanBalok(["sj", "terima"], data, opsi);
    expect(html).toContain("<title>SJ-2612-0001</title>");
    expect(html.match(/class="putus"/g)).toHaveLength(1);
  });
});

describe("a saved transaction as the source", () => {
  const rekap = {
    id: "r1",
    status: "penjualan",
    tanggal: "2026-12-05T01:07:00.000Z",
    balok: [{ tab: usuk, isian: { "a|10": 12 }, harga: 2_500_000 }, { tab: null, isian: {}, harga: 1 }],
    transaksi: {
      noNota: "RB-J-2612-0004",
      pihak: "PT Maju",
      tujuan: "Surabaya",
      sopir: "Slamet",
      noMobil: "BH 1",
      penyesuaian: [
        { id: "p1", label: "Bongkar", jenis: "potongan" as const, jumlah: 10_000 },
        { id: "p2", label: "Disembunyikan", jenis: "potongan" as const, jumlah: 5_000, tanpaNota: true as const },
        { id: "p3", label: "Pabrik", jenis: "potongan" as const, jumlah: 7_000, pabrik: true as const },
      ],
      revisiHasil: [{ id: "h1", batang: 12, volume: 0.2, nilai: 500_000 }],
    },
  };

  test("contents, party, number, printed adjustments and the mill result follow the transaction", () => {
    const d = dataTransaksi(rekap, { ...PENERIMA_KOSONG, jenisKayu: "Sengon" });
    expect(d.bagian).toHaveLength(1);
    expect(d.penerima).toEqual({ ...PENERIMA_KOSONG, jenisKayu: "Sengon", pembeli: "PT Maju", alamat: "Surabaya", sopir: "Slamet", noPol: "BH 1" });
    expect(d.nomor).toBe("2612-0004");
    const t = totalBalok(d);
    expect(t.penyesuaian.map((p) => [p.label.slice(0, 30), p.jumlah])).toEqual([["Selisih hasil checker pabrik (", 100_000], ["Bongkar", 10_000]]);
    expect(t.total).toBe(490_000);
    expect(d.menungguPabrik).toBe(false);
  });

  test("a sale waiting for the mill is flagged, a purchase has no mill row", () => {
    const tunggu = { ...rekap, transaksi: { ...rekap.transaksi, revisiHasil: [], jenisHasil: "pabrik" as const } };
    const d = dataTransaksi(tunggu, PENERIMA_KOSONG);
    expect([d.menungguPabrik, d.hasilPabrik]).toEqual([true, undefined]);
    const beli = dataTransaksi({ ...rekap, status: "pembelian" }, PENERIMA_KOSONG);
    expect(beli.pembelian).toBe(true);
    expect(beli.hasilPabrik).toBeUndefined();
  });
});
