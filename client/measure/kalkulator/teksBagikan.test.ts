import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../garis";
import type { JenisKayu } from "../jenisKayu";
import { tallyLines } from "../tally";
import { shareText } from "./teksBagikan";

const sengon: JenisKayu = {
  id: "s",
  nama: "Sengon",
  varian: [
    { id: "a", label: "Super", panjang: 130, harga: 1000000 },
    { id: "b", label: "Standar", panjang: 130, harga: 800000 },
  ],
};

describe("share text", () => {
  it("counts are grouped the Indonesian way", () => {
    const teks = shareText({ judul: "Sengon", items: tallyLines(sengon, { "a|30": 1204 }) }, {}, 4);
    expect(teks).toContain("× 1.204 btg = ");
    expect(teks).toContain("Total: 1.204 batang, ");
  });

  it("a purchase with two groups, adjustments and the paid total", () => {
    const teks = shareText(
      {
        status: "pembelian",
        judul: "Sengon",
        // Local time, so the text is the same in every zone.
        tanggal: new Date(2026, 11, 5, 14, 30).toISOString(),
        items: tallyLines(sengon, { "a|30": 2, "a|20": 1, "b|25": 3 }),
        nilai: 350000,
        nilaiAkhir: 330000,
        transaksi: {
          pihak: "Pak Budi",
          sopir: "",
          noMobil: "B 1234 CD",
          petugasTally: "Andi",
          noNota: "RB-P-2612-0001",
          infoLain: [{ label: "Asal", nilai: "Blok 7" }],
          penyesuaian: [
            { label: "Bongkar", jumlah: 30000, jenis: "potongan" },
            { label: "Ongkos", jumlah: 10000, jenis: "tambahan" },
            { label: "Giling", jumlah: 5000, jenis: "potongan", pabrik: true },
          ],
        },
      },
      { namaUsaha: "UD Rimba", telepon: "0812", lokasi: " " },
      4,
    );
    expect(teks).toBe(
      [
        "UD Rimba",
        "0812",
        "",
        "*NOTA PEMBELIAN*",
        "*SENGON*",
        "05 Des 2026 14:30",
        "",
        "Supplier: Pak Budi",
        "No. mobil: B 1234 CD",
        "Petugas tally: Andi",
        "No. nota: RB-P-2612-0001",
        "Asal: Blok 7",
        "",
        "_Sengon · Super · 130 cm_",
        "1. D 20 cm × 1 btg = 0,0408 m³",
        "2. D 30 cm × 2 btg = 0,1838 m³",
        "Subtotal: 3 btg, 0,2246 m³",
        "",
        "_Sengon · Standar · 130 cm_",
        "1. D 25 cm × 3 btg = 0,1914 m³",
        "Subtotal: 3 btg, 0,1914 m³",
        "",
        "Total: 6 batang, 0,4161 m³",
        "",
        "*Total nilai: Rp 350.000*",
        "",
        "Nilai kayu: Rp 350.000",
        "− Bongkar: Rp 30.000",
        "+ Ongkos: Rp 10.000",
        "*TOTAL DIBAYAR: Rp 330.000*",
        "",
        "_Dihitung dengan Rimbawan_",
      ].join("\n"),
    );
  });

  it("the calculator's one species with a class breakdown", () => {
    const teks = shareText(
      {
        judul: "Jati",
        items: [{ id: "1", metode: "huber", mode: "diameter", tengah: 30, panjang: 1.3, jumlah: 2, volumeSatuan: 0.1, label: "Jati" }],
        rincian: [{ label: "D ≥ 20", batang: 2, volume: 0.2, harga: 3000000, nilai: 600000 }],
        nilai: 600000,
      },
      {},
      2,
    );
    expect(teks).toBe(
      [
        "*JATI*",
        "",
        "Jenis: Jati · panjang 130 cm",
        "1. D 30 cm × 2 btg = 0,20 m³",
        "",
        "Total: 2 batang, 0,20 m³",
        "",
        "Nilai per kelas:",
        "• D ≥ 20: 2 btg, 0,20 m³ × Rp 3.000.000 = Rp 600.000",
        "*Total nilai: Rp 600.000*",
        "",
        "_Dihitung dengan Rimbawan_",
      ].join("\n"),
    );
  });

  it("single-log lines are listed in reverse with their sizes, and a flat price", () => {
    const items: GarisUkur[] = [
      { id: "1", metode: "brereton", mode: "diameter", pangkal: 32, ujung: 28, panjang: 2, jumlah: 1, volumeSatuan: 0.1414 },
      { id: "2", metode: "huber", mode: "keliling", tengah: 94, panjang: 4, jumlah: 2, volumeSatuan: 0.28, label: "Mahoni" },
    ];
    const teks = shareText({ items, harga: 1000000 }, {}, 3);
    expect(teks.split("\n").slice(1, 3)).toEqual([
      "1. Mahoni K 94 cm × 4 m × 2 btg = 0,560 m³",
      "2. Brereton D 32 / 28 cm × 2 m × 1 btg = 0,141 m³",
    ]);
    expect(teks).toContain("Harga: Rp 1.000.000/m³ → *Rp 701.400*");
  });
});
