// @vitest-environment jsdom
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { KUNCI_PROFIL } from "../pengaturan";
import type { RekapDokumen } from "../rekapDokumen";
import { aturUjiDialogCetak, pasangDialogCetak } from "../uji/dialogCetakUji";
import { penjualan, USAHA_JUAL } from "./uji/contoh";

let dicetak: string[];

function pasang(rekap: RekapDokumen, simpanRekap: (r: RekapDokumen) => Promise<unknown>) {
  dicetak = pasangDialogCetak(rekap, USAHA_JUAL, simpanRekap);
}

aturUjiDialogCetak();

describe("sale print dialog", () => {
  it("prints the ticked papers, remembers them and marks the printed legality papers present", async () => {
    localStorage.setItem(KUNCI_PROFIL, JSON.stringify({ dokumenCustom: [{ id: "bast", judul: "Berita acara", catatan: "", tampilkanHarga: true, ttd: ["Pengirim"] }] }));
    const simpan = vi.fn(async (r: RekapDokumen) => r);
    pasang(penjualan(), simpan);
    expect(await screen.findByRole("dialog", { name: "Cetak dokumen penjualan" })).toBeTruthy();
    // The invoice alone needs no transport data.
    expect(screen.queryByText("Alat angkut")).toBeNull();
    // The last ticked document cannot be unticked.
    fireEvent.click(screen.getByLabelText("Invoice"));
    expect((screen.getByLabelText("Invoice") as HTMLInputElement).checked).toBe(true);
    fireEvent.click(screen.getByLabelText("Surat Jalan"));
    fireEvent.click(screen.getByLabelText("Nota Angkutan"));
    fireEvent.click(screen.getByLabelText("BERITA ACARA"));
    expect((screen.getByLabelText("Nomor Surat Jalan") as HTMLInputElement).placeholder).toBe("SJ-2611-0007");
    fireEvent.change(screen.getByLabelText("Nomor Nota Angkutan"), { target: { value: "NA-77" } });
    fireEvent.change(screen.getByLabelText("Versi Surat Jalan"), { target: { value: "sederhana" } });
    fireEvent.click(screen.getByText("Cetak / simpan PDF"));
    await waitFor(() => expect(dicetak).toHaveLength(1));
    for (const t of ["INVOICE PENJUALAN", "Bersama surat ini kami kirimkan", "NOTA ANGKUTAN", "NA-77", "BERITA ACARA"]) expect(dicetak[0]).toContain(t);
    const ditulis = simpan.mock.calls[0]![0].transaksi!.dokumen as Record<string, unknown>;
    expect(ditulis).toMatchObject({ nomor: { na: "NA-77" }, alatAngkut: "Truk", berlakuHari: 14 });
    expect(ditulis.legal).toEqual({ sj: { ada: true, nomor: "SJ-2611-0007" }, na: { ada: true, nomor: "NA-77" } });
    expect(JSON.parse(localStorage.getItem(KUNCI_PROFIL)!)).toMatchObject({
      dokumenPenjualan: ["invoice", "sj", "na", "custom:bast"],
      versiDokumen: { sj: "sederhana" },
    });
  });

  it("disables the versions on a receipt roll", async () => {
    localStorage.setItem(KUNCI_PROFIL, JSON.stringify({ dokumenPenjualan: ["invoice"], versiDokumen: { invoice: "profesional" } }));
    pasang(penjualan(), async (r) => r);
    fireEvent.click(await screen.findByLabelText(/Thermal 58 mm/));
    const versi = screen.getByLabelText("Versi Invoice") as HTMLSelectElement;
    expect([versi.disabled, versi.value]).toEqual([true, "umum"]);
  });
});
