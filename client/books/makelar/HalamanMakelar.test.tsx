// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { diZona } from "../../format/uji/zonaWaktu";
import type { Rekap } from "../../measure/transaksi/rekap";
import { buatToko, DenganToko, type TokoBuku } from "../uji/tokoBuku";
import { HalamanMakelar } from "./HalamanMakelar";

afterEach(cleanup);
diZona("Asia/Jakarta");

const SEKARANG = new Date("2026-12-15T05:00:00.000Z");
const nota: Rekap = {
  id: "r1",
  tanggal: "2026-12-02T05:00:00.000Z",
  status: "penjualan",
  nilai: 20_000_000,
  transaksi: { pihak: "PT Kayu", makelar: { nama: "Pak Budi", cara: "persen", tarif: 2.5 } },
};

function tampilkan(toko: TokoBuku, tanya: string[], jawab = true) {
  render(
    <DenganToko toko={toko}>
      {(t, port) => (
        <HalamanMakelar
          riwayat={[nota]}
          kas={t.kas}
          desimal={3}
          bolehBayar
          bolehHapus
          port={port}
          sekarang={() => SEKARANG}
          konfirmasi={(teks) => (tanya.push(teks), jawab)}
        />
      )}
    </DenganToko>,
  );
}

describe("commission page", () => {
  it("pays more than due after confirmation, then shows the overpayment and settles the filter", async () => {
    const toko = buatToko();
    const tanya: string[] = [];
    tampilkan(toko, tanya);
    expect(screen.getByText("Komisi belum dibayar · 1 makelar").nextElementSibling?.textContent).toBe("Rp 500.000");
    fireEvent.click(screen.getByRole("button", { name: "Pak Budi" }));
    const d = within(screen.getByRole("dialog", { name: "Komisi Pak Budi" }));
    expect((d.getByLabelText("Jumlah (Rp)") as HTMLInputElement).value).toBe("500000");
    fireEvent.change(d.getByLabelText("Jumlah (Rp)"), { target: { value: "600.000" } });
    fireEvent.change(d.getByLabelText("Catatan"), { target: { value: "transfer" } });
    fireEvent.click(d.getByRole("button", { name: "Catat pembayaran" }));
    await screen.findByText("Lebih bayar");
    expect(tanya).toEqual(["Sisa komisi Pak Budi Rp 500.000. Tetap catat Rp 600.000 (kelebihan dianggap bayar di muka)?"]);
    expect(toko.kas).toMatchObject([
      { jenis: "keluar", jumlah: 600_000, kategori: "Komisi makelar", catatan: "Pak Budi · transfer", makelar: "Pak Budi", cabangId: "c1" },
    ]);
    expect(d.getByText("Persen · 2,5% × Rp 20.000.000")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Tutup" }));
    expect(screen.getByText("Semua komisi sudah lunas")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Semua makelar (1)" }));
    expect(screen.getByText("+Rp 100.000 lebih")).toBeTruthy();
  });

  it("a payment whose answer was lost, retried after deleting another payment, is written once", async () => {
    const lama = { id: "k0", tanggal: "2026-12-03T05:00:00.000Z", jenis: "keluar", jumlah: 100_000, kategori: "Komisi makelar", catatan: "Pak Budi", makelar: "Pak Budi", cabangId: "c1", dibuatOleh: "u1" };
    const toko = buatToko({ kas: [lama as never] });
    toko.jawabanHilangBerikut = "kas";
    tampilkan(toko, []);
    fireEvent.click(screen.getByRole("button", { name: "Pak Budi" }));
    const d = within(screen.getByRole("dialog", { name: "Komisi Pak Budi" }));
    fireEvent.change(d.getByLabelText("Jumlah (Rp)"), { target: { value: "200.000" } });
    fireEvent.click(d.getByRole("button", { name: "Catat pembayaran" }));
    await waitFor(() => expect(toko.kas).toHaveLength(2));
    fireEvent.click(await d.findByRole("button", { name: "Hapus pembayaran Rp 100.000" }));
    await waitFor(() => expect(toko.kas.map((k) => k.jumlah)).toEqual([200_000]));
    fireEvent.click(d.getByRole("button", { name: "Catat pembayaran" }));
    await waitFor(() => expect(d.getByRole("button", { name: "Catat pembayaran" })).toHaveProperty("disabled", true));
    expect(toko.kas.map((k) => k.jumlah)).toEqual([200_000]);
  });

  it("the full commission paid again after a lost answer is not taken for an overpayment", async () => {
    const toko = buatToko();
    toko.jawabanHilangBerikut = "kas";
    const tanya: string[] = [];
    tampilkan(toko, tanya, false);
    fireEvent.click(screen.getByRole("button", { name: "Pak Budi" }));
    const d = within(screen.getByRole("dialog", { name: "Komisi Pak Budi" }));
    fireEvent.click(d.getByRole("button", { name: "Catat pembayaran" }));
    expect(await d.findByRole("alert")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Catat pembayaran" }));
    await waitFor(() => expect((d.getByLabelText("Jumlah (Rp)") as HTMLInputElement).value).toBe(""));
    expect(tanya).toEqual([]);
    expect(toko.kas.map((k) => k.jumlah)).toEqual([500_000]);
  });

  it("declining the overpayment question writes nothing", () => {
    const toko = buatToko();
    tampilkan(toko, [], false);
    fireEvent.click(screen.getByRole("button", { name: "Pak Budi" }));
    const d = within(screen.getByRole("dialog", { name: "Komisi Pak Budi" }));
    fireEvent.change(d.getByLabelText("Jumlah (Rp)"), { target: { value: "600000" } });
    fireEvent.click(d.getByRole("button", { name: "Catat pembayaran" }));
    expect(toko.kas).toEqual([]);
  });
});
