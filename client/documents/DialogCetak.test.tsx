// @vitest-environment jsdom
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { KUNCI_PROFIL } from "./pengaturan";
import type { RekapDokumen } from "./rekapDokumen";
import { aturUjiDialogCetak, pasangCetakTransaksi, pasangDialogCetak } from "./uji/dialogCetakUji";

const rekap: RekapDokumen = {
  id: "r1",
  status: "pembelian",
  tanggal: "2026-12-14T01:00:00.000Z",
  items: [{ id: "g", metode: "huber", mode: "diameter", tengah: 30, panjang: 1.3, jumlah: 5, volumeSatuan: 0.0919, label: "Meranti" }],
  nilai: 1_000_000,
  nilaiAkhir: 815_000,
  transaksi: {
    pihak: "UMUM",
    noNota: "RB-P-2612-0001",
    penyesuaian: [
      { id: "bm", label: "BM (bongkar muat)", jumlah: 150_000, jenis: "potongan", bm: true },
      { id: "upah", label: "Upah BM", jumlah: 10_000, jenis: "tambahan", pabrik: true },
      { id: "ret", label: "Retribusi", jumlah: 35_000, jenis: "potongan", biayaId: "c2", tanpaNota: true },
    ],
  },
};

let dicetak: string[];

function pasang(simpanRekap?: (r: RekapDokumen) => Promise<unknown>) {
  dicetak = pasangDialogCetak(rekap, { nama: "UD Uji", cabang: "", alamat: "", telepon: "", lokasi: "" }, simpanRekap);
}

aturUjiDialogCetak();

describe("print dialog", () => {
  it("prints the ticked rows through the host, stores the choices and keeps costs off the note printable", async () => {
    const simpan = vi.fn(async (r: RekapDokumen) => r);
    pasang(simpan);
    expect(await screen.findByRole("dialog", { name: "Cetak nota pembelian" })).toBeTruthy();
    // Mill-borne rows that no cost produced are not offered.
    expect(screen.queryByLabelText(/Upah BM/)).toBeNull();
    expect(screen.getByText("Cetak struk Retribusi (Rp 35.000)")).toBeTruthy();
    fireEvent.click(screen.getByLabelText(/BM \(bongkar muat\)/));
    fireEvent.click(screen.getByLabelText(/Thermal 80 mm/));
    fireEvent.click(screen.getByText("Cetak / simpan PDF"));
    await waitFor(() => expect(dicetak).toHaveLength(1));
    expect(dicetak[0]).toContain("TOTAL BAYAR");
    expect(dicetak[0]).toContain("Rp 1.000.000");
    expect(dicetak[0]).not.toContain("BM (bongkar muat)");
    const ditulis = simpan.mock.calls[0]![0];
    expect(ditulis.transaksi!.penyesuaian!.map((p) => p.tanpaNota ?? false)).toEqual([true, false, true]);
    expect(ditulis.nilaiAkhir).toBe(815_000);
    expect(JSON.parse(localStorage.getItem(KUNCI_PROFIL)!)).toMatchObject({ kertasNota: "thermal80", templatePembelian: "turus" });
  });

  it("prints without writing when nothing changed or the user may not change the record", async () => {
    pasang();
    fireEvent.click(await screen.findByText("Cetak / simpan PDF"));
    await waitFor(() => expect(dicetak).toHaveLength(1));
    expect(dicetak[0]).toContain("BM (bongkar muat)");
  });
});

describe("printing a stored transaction", () => {
  it("a sawn-timber sale opens the sawn-timber papers with its parts", async () => {
    const tab = { id: "balok-1", nama: "Meranti", ukuran: [{ id: "uk-1", panjang: 400, tebal: 5, lebar: [10] }] };
    const balok = { ...rekap, status: "penjualan", items: [], nilai: 600_000, nilaiAkhir: 600_000, balok: [{ tab, isian: { "uk-1|10": 12 }, harga: 2_500_000 }] };
    dicetak = pasangCetakTransaksi({ ...balok, transaksi: { pihak: "PT Kayu", noNota: "RB-J-2612-0004" } } as RekapDokumen);
    expect(await screen.findByRole("dialog", { name: "Cetak dokumen balok" })).toBeTruthy();
    fireEvent.click(screen.getByText("Cetak / simpan PDF"));
    await waitFor(() => expect(dicetak).toHaveLength(1));
    expect(dicetak[0]).toContain("SURAT JALAN");
    expect(dicetak[0]).toContain("5 × 10 × 400 cm");
    expect(dicetak[0]).toContain("Rp 600.000");
  });
});
