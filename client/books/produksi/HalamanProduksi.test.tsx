// @vitest-environment jsdom
import { afterEach, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useState } from "react";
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

const potong = (batang: number) => ({ id: `p${batang}`, produk: "Balok", tebal: 5, lebar: 10, panjang: 400, batang });
const batch: Rekaman = {
  id: "b1",
  tanggal: "2026-01-05T03:00:00.000Z",
  jenis: "produksi",
  operator: "Regu A",
  masuk: [{ id: "kor-Super|30", metode: "huber", mode: "diameter", tengah: 30, panjang: 0, jumlah: 10, volumeSatuan: 0.05, label: "Meranti · Super" }],
  hasil: [potong(10)],
};

/** The page over records that change as the store's snapshot would. */
function Panggung(props: { awal: Rekaman[]; catat: Rekaman[] }) {
  const [produksi, setProduksi] = useState(props.awal);
  const port: PortProduksi = {
    simpan: async (tabel, r) => {
      props.catat.push(r);
      if (tabel === "produksi") setProduksi((d) => [r, ...d.filter((x) => x.id !== r.id)]);
    },
    hapus: async () => {},
    penandaBaru: () => ({ cabangId: "c1" }),
  };
  return (
    <PemberitahuanProvider>
      <HalamanProduksi
        produksi={produksi}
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
        sekarang={() => new Date("2026-01-10T03:00:00.000Z")}
      />
    </PemberitahuanProvider>
  );
}

it("an edited batch keeps its id and stored date and may take its own logs again", async () => {
  const catat: Rekaman[] = [];
  render(<Panggung awal={[batch]} catat={catat} />);
  fireEvent.click(screen.getByRole("cell", { name: "Balok 5×10 cm · 400 cm × 10" }));
  const ubah = screen.getByRole("dialog", { name: "Ubah produksi" });
  expect(within(ubah).getByRole("button", { name: "Tetap" }).getAttribute("aria-pressed")).toBe("true");
  expect((within(ubah).getByLabelText("Diolah Meranti D 30 Super") as HTMLInputElement).value).toBe("10");
  fireEvent.change(within(within(ubah).getByRole("region", { name: "Hasil #1" })).getByLabelText("Jumlah (btg)"), { target: { value: "12" } });
  fireEvent.click(within(ubah).getByRole("button", { name: "Simpan produksi" }));
  await waitFor(() => expect(catat).toHaveLength(1));
  expect(catat[0]).toMatchObject({ id: "b1", tanggal: batch.tanggal, operator: "Regu A", hasil: [{ batang: 12 }] });
});

it("leaving and correcting processed timber: the remaining, the buyer, and a new size added to stock", async () => {
  const catat: Rekaman[] = [];
  render(<Panggung awal={[batch]} catat={catat} />);
  fireEvent.click(screen.getByRole("tab", { name: "Stok olahan (1)" }));
  fireEvent.click(screen.getByRole("button", { name: "Jual / keluarkan" }));
  const keluar = screen.getByRole("dialog", { name: "Kayu olahan keluar" });
  const jumlah = within(keluar).getByLabelText("Jumlah Balok 5×10 cm · 400 cm");
  const simpan = () => fireEvent.click(within(keluar).getByRole("button", { name: "Simpan" }));
  for (const [n, pesan] of [
    ["", "Isi jumlah batang minimal pada satu ukuran."],
    ["1.200", "Jumlah batang harus angka bulat."],
    ["11", "Sisa Balok 5×10 cm · 400 cm hanya 10 batang."],
    ["4", "Isi nama pembeli."],
  ]) {
    fireEvent.change(jumlah, { target: { value: n } });
    simpan();
    expect(within(keluar).getByRole("alert").textContent).toBe(pesan);
  }
  fireEvent.click(within(keluar).getByRole("button", { name: "Rusak / afkir" }));
  fireEvent.change(within(keluar).getByLabelText("Catatan"), { target: { value: "pecah" } });
  simpan();
  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(catat[0]).toMatchObject({ jenis: "keluar", catatan: "Rusak / afkir · pecah", hasil: [{ produk: "Balok", batang: 4 }] });
  expect(catat[0]).not.toHaveProperty("pihak");

  fireEvent.click(screen.getByRole("button", { name: "Koreksi" }));
  const koreksi = screen.getByRole("dialog", { name: "Koreksi stok olahan" });
  fireEvent.click(within(koreksi).getByRole("button", { name: "Tambah stok" }));
  const baru = within(koreksi).getByRole("region", { name: "Hasil #1" });
  fireEvent.click(within(baru).getByRole("button", { name: "Papan" }));
  fireEvent.change(within(baru).getByLabelText("Tebal (cm)"), { target: { value: "2" } });
  fireEvent.change(within(baru).getByLabelText("Lebar (cm)"), { target: { value: "20" } });
  fireEvent.change(within(baru).getByLabelText("Jumlah (btg)"), { target: { value: "3" } });
  fireEvent.click(within(koreksi).getByRole("button", { name: "Simpan" }));
  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(catat[1]).toMatchObject({ jenis: "koreksi", arah: "tambah", hasil: [{ produk: "Papan", tebal: 2, lebar: 20, panjang: 400, batang: 3 }] });
  expect(screen.getByRole("tab", { name: "Stok olahan (2)" })).toBeTruthy();
  expect(screen.getByRole("row", { name: /Papan 2×20 cm · 400 cm 0 0 3 3 btg/ })).toBeTruthy();
});
