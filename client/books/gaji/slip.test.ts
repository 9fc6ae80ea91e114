import { describe, expect, test } from "vitest";
import { diZona } from "../../format/uji/zonaWaktu";
import { kertas } from "../../documents/kertas";
import { dokumenSlip } from "./slipCetak";
import { teksWaSlip } from "./slipWa";
import { slip } from "./uji/contoh";

diZona("Asia/Jakarta");

const USAHA = { nama: "UD Rimba", cabang: "", alamat: "", telepon: "", lokasi: "" };
const dibayar = slip({
  tambahan: [{ id: "x", nama: "Lembur", jumlah: 150_000 }],
  kasbon: [{ utangId: "k1", jumlah: 500_000, keterangan: "Kasbon 10 Jan 2026" }],
  catatan: "Semangat",
  dibayar: { tanggal: "2026-02-28T05:00:00.000Z" },
});

describe("the salary slip", () => {
  test("as a WhatsApp message", () => {
    expect(teksWaSlip(dibayar, "UD Rimba").split("\n")).toEqual([
      "*Slip gaji — UD Rimba*",
      "Nama: Budi (Admin)",
      "Periode: Februari 2026",
      "",
      "*Pendapatan*",
      "• Gaji pokok: Rp 3.000.000",
      "• Uang makan: Rp 500.000",
      "• Lembur: Rp 150.000",
      "Total: Rp 3.650.000",
      "",
      "*Potongan*",
      "• Iuran BPJS Kesehatan: Rp 100.000",
      "• Kasbon 10 Jan 2026: Rp 500.000",
      "Total: Rp 600.000",
      "",
      "*Gaji bersih: Rp 3.050.000*",
      "Dibayar: 28 Februari 2026",
      "",
      "Semangat",
      "",
      "Terima kasih.",
    ]);
  });

  test("a draft without deductions or company says so and leaves those lines out", () => {
    const teks = teksWaSlip(slip({ potongan: [], jabatan: "" }), " ");
    expect(teks).toContain("*Slip gaji*\nNama: Budi\n");
    expect(teks).not.toContain("*Potongan*");
    expect(teks).toContain("Status: belum dibayar");
  });

  test.each([
    { kertas: "a4" as const, pembayar: true },
    { kertas: "thermal58" as const, pembayar: false },
  ])("printed on $kertas: escaped, advance lines in lower case, the payer signs only on sheets", ({ kertas: id, pembayar }) => {
    const html = dokumenSlip(slip({ ...dibayar, nama: "<b>Budi</b>" }), { usaha: USAHA, kertas: kertas(id), sisaKasbon: 1_000_000 });
    expect(html).toContain("SLIP GAJI");
    expect(html).not.toContain("<b>Budi</b>");
    expect(html).toContain("&lt;b&gt;Budi&lt;/b&gt;");
    expect(html).toContain("Potongan kasbon 10 Jan 2026");
    expect(html).toContain("Dibayar 28 Februari 2026");
    expect(html).toContain("Sisa kasbon setelah gajian ini: Rp 1.000.000");
    expect(html.includes("Dibayar oleh,")).toBe(pembayar);
  });
});
