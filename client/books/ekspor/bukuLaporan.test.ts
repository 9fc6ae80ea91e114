import { describe, expect, it } from "vitest";
import { diSetiapZona } from "../../format/uji/zonaWaktu";
import { rentangLaporan } from "../laporan/periodeLaporan";
import { susunLaporan } from "../laporan/susunLaporan";
import { perusahaanKecil } from "../laporan/uji/perusahaanKecil";
import { bukuLaporan, namaBerkasLaporan } from "./bukuLaporan";

diSetiapZona(() => {
  describe("report file names", () => {
    it.each([
      ["", "", "Laporan-Rimbawan_Semua.xlsx"],
      ["2026-03-05", "", "Laporan-Rimbawan_Semua.xlsx"],
      ["2026-03-05", "2026-03-05", "Laporan-Rimbawan_2026-03-05.xlsx"],
      ["2026-03-31", "2026-03-01", "Laporan-Rimbawan_2026-03-01_sd_2026-03-31.xlsx"],
      ["2025-12-31", "2026-01-01", "Laporan-Rimbawan_2025-12-31_sd_2026-01-01.xlsx"],
    ])("%s – %s is %s", (dari, sampai, nama) => expect(namaBerkasLaporan(rentangLaporan(dari, sampai))).toBe(nama));
  });
});

describe("report workbook", () => {
  const buku = (dari: string, sampai: string) => {
    const rentang = rentangLaporan(dari, sampai);
    return bukuLaporan({
      laporan: susunLaporan(perusahaanKecil(), rentang),
      upah: [],
      rentang,
      periode: "x",
      perusahaan: " ",
      desimal: 4,
      sekarang: new Date(2026, 2, 20),
    });
  };

  it("has no wage sheet without wages in the range, and names the company Rimbawan when it has no name", () => {
    const b = buku("2026-03-01", "2026-03-31");
    expect(b.judul).toBe("Laporan Rimbawan");
    expect(b.lembar.map((l) => l.nama)).toEqual(["Ringkasan", "Laba Rugi", "Pembelian", "Penjualan", "Kas", "Utang & Piutang", "Per Jenis Kayu", "Mitra"]);
    expect(b.lembar[0]!.kepala).toEqual(["Laporan Ringkasan Usaha", "Rimbawan", "Periode: x"]);
  });

  it("an empty period's lists have no total rows", () => {
    const b = buku("2027-01-01", "2027-01-31");
    const per = Object.fromEntries(b.lembar.map((l) => [l.nama, l]));
    for (const nama of ["Pembelian", "Penjualan", "Kas", "Utang & Piutang"]) {
      expect(per[nama]!.baris, nama).toEqual([]);
      expect(per[nama]!.total, nama).toBeUndefined();
    }
  });

  it("profit rows: species, gross profit, each cost negative, net profit as the total", () => {
    const l = buku("2026-03-01", "2026-03-31").lembar[1]!;
    const label = l.baris.map((b) => b[0]);
    expect(label.slice(-4)).toEqual(["Laba kotor", "Biaya: BBM / solar", "Biaya: Komisi makelar", "Biaya: Selisih kas"]);
    expect(l.baris.at(-3)![7]).toBe(-600_000);
    expect(l.total![0]).toBe("Laba bersih (estimasi)");
    const kotor = l.baris.at(-4)![7] as number;
    expect(l.total![7]).toBe(kotor - 600_000 - 150_000 - 50_000);
  });
});
