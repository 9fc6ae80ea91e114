// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { diZona } from "../../format/uji/zonaWaktu";
import type { Rekap } from "../../measure/transaksi/rekap";
import { buatToko, DenganToko, type TokoBuku } from "../uji/tokoBuku";
import type { KendaraanArmada } from "./akunTruk";
import { HalamanArmada } from "./HalamanArmada";

afterEach(cleanup);
diZona("Asia/Jakarta");

const SEKARANG = new Date("2026-12-15T05:00:00.000Z");
const baris = (volumeSatuan: number) => [{ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah: 1, volumeSatuan }] as Rekap["items"];
const riwayat: Rekap[] = [
  { id: "r1", tanggal: "2026-12-10T05:00:00.000Z", status: "pembelian", items: baris(10), transaksi: { noMobil: "k-1234 ab", pihak: "Pak Slamet", noNota: "B-7" } },
  { id: "r2", tanggal: "2026-12-11T05:00:00.000Z", status: "penjualan", items: baris(10), transaksi: { noMobil: "K1234AB", pihak: "PT Jaya" } },
  { id: "r3", tanggal: "2026-12-12T05:00:00.000Z", status: "penjualan", items: baris(10), transaksi: { noMobil: "K 1234 AB", pihak: "PT Jaya" } },
];

function tampilkan(toko: TokoBuku, kendaraan: KendaraanArmada[], disimpan: KendaraanArmada[] = []) {
  render(
    <DenganToko toko={toko}>
      {(t, port) => (
        <HalamanArmada
          kendaraan={kendaraan}
          riwayat={riwayat}
          kas={t.kas}
          desimal={3}
          bolehKas
          bolehKendaraan
          bolehHapus
          port={port}
          simpanKendaraan={async (v) => disimpan.push(v)}
          sekarang={() => SEKARANG}
          konfirmasi={() => true}
        />
      )}
    </DenganToko>,
  );
}

describe("fleet page", () => {
  it("records fuel tied to the newest trip and divides the cost over the merged truck's trips", async () => {
    const toko = buatToko();
    tampilkan(toko, [
      { id: "v1", noMobil: "K 1234 AB", sopir: "Joko", armada: true },
      { id: "v2", noMobil: "K1234AB", armada: true },
    ]);
    expect(screen.getAllByRole("row")).toHaveLength(2);
    fireEvent.click(screen.getByRole("button", { name: "K 1234 AB" }));
    const d = within(screen.getByRole("dialog", { name: "Truk K 1234 AB" }));
    fireEvent.change(d.getByLabelText("Jumlah (Rp)"), { target: { value: "1.000.000" } });
    fireEvent.change(d.getByLabelText("Liter (opsional)"), { target: { value: "45,5" } });
    fireEvent.click(d.getByRole("button", { name: "Catat biaya" }));
    await d.findByText("45,5 L solar");
    expect(toko.kas).toMatchObject([
      {
        jenis: "keluar",
        jumlah: 1_000_000,
        kategori: "Biaya armada",
        catatan: "Solar · K 1234 AB · 45,5 L",
        armada: { noMobil: "K 1234 AB", jenis: "solar", rekapId: "r3", liter: 45.5 },
      },
    ]);
    expect(screen.getByText("Biaya per rit").nextElementSibling?.textContent).toBe("Rp 333.333");
    expect(screen.getByText("Biaya per m³").nextElementSibling?.textContent).toBe("Rp 33.333");
  });

  it("keeps a released truck with costs as not in the fleet and reads a lost trip as deleted", () => {
    const toko = buatToko({
      kas: [{ id: "k1", tanggal: "2026-12-13T05:00:00.000Z", jenis: "keluar", jumlah: 50_000, kategori: "Biaya armada", catatan: "", armada: { noMobil: "B 9 C", jenis: "tol", rekapId: "hilang" } }],
    });
    tampilkan(toko, []);
    expect(screen.getByText("bukan armada")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "B 9 C" }));
    expect(screen.getByText(/Nota terhapus/)).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Lepas dari armada" })).toBeNull();
  });

  it("adds a new truck, refusing a number of separators only, and puts a known vehicle in the fleet", async () => {
    const disimpan: KendaraanArmada[] = [];
    tampilkan(buatToko(), [{ id: "v9", noMobil: "H 5 Z", sopir: "Dedi" }], disimpan);
    expect(screen.getByText("Belum ada truk armada")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "+ Tambah truk" }));
    const d = within(screen.getByRole("dialog", { name: "Tambah truk armada" }));
    fireEvent.change(d.getByLabelText("No. mobil"), { target: { value: " - " } });
    fireEvent.click(d.getByRole("button", { name: "Simpan truk" }));
    expect(d.getByRole("alert").textContent).toBe("Isi nomor polisi truk, mis. K 1234 AB.");
    fireEvent.change(d.getByLabelText("No. mobil"), { target: { value: "h-5z" } });
    fireEvent.click(d.getByRole("button", { name: "Simpan truk" }));
    await screen.findByRole("button", { name: "+ Tambah truk" });
    expect(disimpan).toEqual([{ id: "v9", noMobil: "H 5 Z", sopir: "Dedi", armada: true }]);
  });
});
