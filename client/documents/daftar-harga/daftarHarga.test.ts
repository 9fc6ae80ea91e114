import { describe, expect, it } from "vitest";
import { priceTable } from "../../measure/harga/tabelHarga";
import { priceListDocument, type OpsiDaftarHarga } from "./dokumenDaftarHarga";
import { purchaseOrderDocument, CATATAN_SEBAGIAN, type PesananPo } from "./dokumenPo";
import { nomorPo, tampilHarga, totalPo, type ItemPo } from "./nilai";
import { bacaSetelan, TAMPIL_BAWAAN } from "./setelan";

describe("price display", () => {
  it.each([
    [1312500, true, "1.312,5"],
    [1313000, true, "1.313"],
    [1312550, true, "1.312,6"],
    [1312500, false, "Rp 1.312.500"],
    [0, true, "–"],
    [0, false, "–"],
  ])("%d (ribuan %s) → %s", (p, ribuan, teks) => {
    expect(tampilHarga(p, ribuan)).toBe(teks);
  });
});

describe("purchase-order totals", () => {
  const satu: ItemPo = { id: "1", nama: "Sengon", volume: 2.5, harga: 1000001, ket: "" };
  const kelas: ItemPo = { id: "2", nama: "Jabon", volume: 9, harga: 0, ket: "", kelas: [
    { label: "D 10–19", harga: 900000, volume: 1.2345 },
    { label: "D ≥ 20", harga: 1100000, volume: 0 },
  ] };
  const tanpaVolume: ItemPo = { ...kelas, id: "3", volume: 4, kelas: kelas.kelas!.map((k) => ({ ...k, volume: 0 })) };

  it.each<[string, ItemPo[], { volume: number; nilai: number; sebagian: boolean }]>([
    ["a single price rounds its value", [satu], { volume: 2.5, nilai: 2500003, sebagian: false }],
    ["class volumes replace the item's own volume", [kelas], { volume: 1.2345, nilai: 1111050, sebagian: false }],
    ["classes without volume count the own volume and make the total partial", [satu, tanpaVolume], { volume: 6.5, nilai: 2500003, sebagian: true }],
    // 2,0475 × 1.000 and 4,5135 × 5.000 are exact halves that floating point puts just below.
    ["an exact half rupiah rounds up", [{ ...satu, volume: 2.0475, harga: 1000 }, { ...kelas, kelas: [{ label: "D 10–19", harga: 5000, volume: 4.5135 }] }],
      { volume: 6.561, nilai: 2048 + 22568, sebagian: false }],
  ])("%s", (_nama, item, hasil) => {
    expect(totalPo(item)).toEqual(hasil);
  });

  it("numbers an order from the local time", () => {
    expect(nomorPo(new Date(2026, 0, 5, 7, 4))).toBe("PO/2026/01/05-0704");
  });
});

describe("settings", () => {
  it("unknown values fall back to the defaults", () => {
    expect(bacaSetelan({ desain: "mewah", warna: "#000", tampil: { ribuan: true, logo: "ya" } })).toEqual({
      desain: "klasik",
      warna: "#5D4037",
      tampil: { ...TAMPIL_BAWAAN, ribuan: true },
    });
    expect(bacaSetelan(null).desain).toBe("klasik");
  });
});

const JAHAT = `<img src=x onerror="alert(1)">`;

describe("documents", () => {
  const opsi: OpsiDaftarHarga = {
    jenis: "jual",
    setelan: bacaSetelan({ desain: "modern", tampil: { ribuan: true } }),
    usaha: { nama: "UD Kayu", cabang: "Kudus", alamat: "Jl. Raya 1", lokasi: "", telepon: "0812", logo: "javascript:alert(1)" },
    tanggal: new Date(2026, 11, 20, 7, 45),
    berlakuSampai: new Date(2027, 0, 3),
    untuk: JAHAT,
    catatan: `baris 1\n${JAHAT}`,
    penandatangan: "Bu Sri",
    dicetak: new Date(2026, 11, 20, 7, 45),
  };
  const tabel = [priceTable({ id: "s", nama: `Sengon ${JAHAT}`, dMin: 10, dMax: 30, varian: [{ id: "v1", label: "", panjang: 130, harga: 1312500 }] })];

  it("a price list escapes every typed text, keeps note line breaks and shows the chosen parts", () => {
    const html = priceListDocument(tabel, opsi);
    expect(html).not.toContain("<img src=x");
    expect(html).not.toContain("javascript:");
    expect(html).toContain("DAFTAR HARGA PENJUALAN KAYU");
    expect(html).toContain("UD Kayu — Kudus");
    expect(html).toContain("Jl. Raya 1 · Telp/WA 0812");
    expect(html).toContain("Tanggal: 20 Desember 2026 · Berlaku sampai: 03 Januari 2027 · Untuk: &lt;img");
    expect(html).toContain("baris 1<br>&lt;img");
    expect(html).toContain(">1.312,5<");
    expect(html).toContain("Rp ribu / m³");
    expect(html).toContain("<title>Daftar harga jual · &lt;img");
    const tanpa = priceListDocument(tabel, { ...opsi, jenis: "beli", setelan: bacaSetelan({ tampil: { tanggal: false, ttd: false, kaki: false } }) });
    expect(tanpa).not.toContain("Tanggal:");
    expect(tanpa).not.toContain("Untuk:");
    expect(tanpa).not.toContain("Hormat kami,");
    expect(tanpa).not.toContain("Dicetak dengan");
    expect(tanpa).toContain(">Rp 1.312.500<");
  });

  it("a purchase order prints per-class rows, the partial total and escapes its texts", () => {
    const po: PesananPo = {
      nomor: "PO/2026/12/20-0745",
      tanggal: new Date(2026, 11, 20),
      supplier: JAHAT,
      telepon: "",
      alamat: "",
      batas: new Date(2026, 11, 27),
      item: [
        { id: "1", nama: "Jabon", volume: 3, harga: 0, ket: "", kelas: [{ label: "D 10–19", harga: 900000, volume: 0 }] },
        { id: "2", nama: "  ", volume: 5, harga: 1, ket: "" },
      ],
      syarat: "A\nB",
      pemesan: "Pak Budi",
      dicetak: new Date(2026, 11, 20, 7, 45),
    };
    const html = purchaseOrderDocument(po, { nama: "", cabang: "", alamat: "", telepon: "", lokasi: "" }, 2);
    expect(html).not.toContain("<img src=x");
    expect(html).toContain("sesuai hasil ukur");
    expect(html).toContain(">3,00<");
    expect(html).toContain("Rp 0*");
    expect(html).toContain(CATATAN_SEBAGIAN);
    expect(html).toContain("A<br>B");
    expect(html).toContain("27 Desember 2026");
    expect(html).not.toContain('class="wm"');
    expect(purchaseOrderDocument({ ...po, tanpaWatermark: false }, { nama: "", cabang: "", alamat: "", telepon: "", lokasi: "" }, 2)).toContain('class="wm"');
    // The nameless row is not printed.
    expect(html.match(/<tr><td>\d+<\/td>/g)).toHaveLength(1);
  });

  it("a class row's printed value is the one the item and the total add", () => {
    // 2,0475 × Rp 1.000 is an exact half that floating point puts just below.
    const kelas = [{ label: "D 10–19", harga: 1000, volume: 2.0475 }];
    const po: PesananPo = {
      nomor: "PO/1", tanggal: new Date(2026, 11, 20), supplier: "Pak Slamet", telepon: "", alamat: "",
      item: [{ id: "1", nama: "Jabon", volume: 0, harga: 0, ket: "", kelas }],
      syarat: "", pemesan: "", dicetak: new Date(2026, 11, 20),
    };
    const html = purchaseOrderDocument(po, { nama: "", cabang: "", alamat: "", telepon: "", lokasi: "" }, 4);
    expect(html.match(/Rp 2\.04\d/g)).toEqual(["Rp 2.048", "Rp 2.048", "Rp 2.048"]);
  });
});
