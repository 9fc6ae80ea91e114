// @vitest-environment jsdom
import { afterEach, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import type { Rekaman } from "../../cloud/tabel";
import { HalamanProduksi } from "./HalamanProduksi";
import type { PortProduksi } from "./simpanProduksi";

afterEach(cleanup);

const beli: Rekaman = {
  id: "b1",
  status: "pembelian",
  items: [{ id: "g", metode: "huber", mode: "diameter", tengah: 30, panjang: 4, jumlah: 10, volumeSatuan: 0.05, label: "Meranti · Super" }],
};

it("beam-calculator counts become output rows of a batch; Escape there leaves the batch dialog open", async () => {
  const disimpan: Rekaman[] = [];
  const port: PortProduksi = {
    simpan: async (_t, r) => void disimpan.push(r),
    hapus: async () => {},
    penandaBaru: () => ({ cabangId: "c1" }),
  };
  render(
    <PemberitahuanProvider>
      <HalamanProduksi
        produksi={[]}
        riwayat={[beli]}
        koreksiStok={[]}
        kas={[]}
        tabBalok={[]}
        karyawan={[]}
        pembeli={[]}
        unitSawmill={1}
        desimal={4}
        bolehUbah
        bolehHapus
        port={port}
      />
    </PemberitahuanProvider>,
  );
  fireEvent.click(screen.getByRole("button", { name: "+ Catat produksi" }));
  const batch = screen.getByRole("dialog", { name: "Catat produksi" });
  fireEvent.click(within(batch).getByRole("button", { name: "Semua" }));

  fireEvent.click(within(batch).getByRole("button", { name: "Hitung (Kalkulator Balok)" }));
  fireEvent.keyDown(screen.getByRole("dialog", { name: "Hitung dengan Kalkulator Balok" }), { key: "Escape" });
  expect(screen.queryByRole("dialog", { name: "Hitung dengan Kalkulator Balok" })).toBeNull();
  expect(screen.getByRole("dialog", { name: "Catat produksi" })).toBeTruthy();

  fireEvent.click(within(batch).getByRole("button", { name: "Hitung (Kalkulator Balok)" }));
  const hitung = screen.getByRole("dialog", { name: "Hitung dengan Kalkulator Balok" });
  expect(within(hitung).getByRole("button", { name: "✓ Pakai hasil" })).toHaveProperty("disabled", true);
  fireEvent.change(within(hitung).getByLabelText("P 130 × T 6 cm L 8"), { target: { value: "10+2" } });
  fireEvent.click(within(hitung).getByRole("button", { name: "✓ Pakai hasil" }));
  expect(screen.queryByRole("dialog", { name: "Hitung dengan Kalkulator Balok" })).toBeNull();

  // The untouched starting row gave way to the counted one.
  expect(within(batch).queryByRole("region", { name: "Hasil #2" })).toBeNull();
  const baris = within(batch).getByRole("region", { name: "Hasil #1" });
  expect(["Tebal (cm)", "Lebar (cm)", "Panjang (cm)", "Jumlah (btg)"].map((l) => (within(baris).getByLabelText(l) as HTMLInputElement).value)).toEqual(["6", "8", "130", "12"]);
  fireEvent.click(within(batch).getByRole("button", { name: "Simpan produksi" }));
  await waitFor(() => expect(screen.queryByRole("dialog", { name: "Catat produksi" })).toBeNull());
  expect(disimpan).toHaveLength(1);
  expect(disimpan[0]).toMatchObject({ jenis: "produksi", cabangId: "c1", hasil: [{ produk: "Palet", tebal: 6, lebar: 8, panjang: 130, batang: 12 }] });
  expect(disimpan[0]!.masuk).toEqual([expect.objectContaining({ id: "kor-Super|30", jumlah: 10, label: "Meranti · Super" })]);
});
