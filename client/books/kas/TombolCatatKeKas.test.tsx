// @vitest-environment jsdom
import { afterEach, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { buatToko, DenganToko } from "../uji/tokoBuku";
import { TombolCatatKeKas } from "./TombolCatatKeKas";

afterEach(cleanup);

it("asks, books the sale as money in once, and is gone when the entry exists; a failed save is retried with the same id", async () => {
  const toko = buatToko();
  const tanya: string[] = [];
  const jual = { id: "r1", status: "penjualan", nilaiAkhir: 2_500_000, judul: "Jual sengon", cabangId: "c2", transaksi: { pihak: "CV Jaya" } };
  render(
    <DenganToko toko={toko}>
      {(t, port) => (
        <TombolCatatKeKas
          transaksi={jual}
          kas={t.kas}
          utang={t.utang}
          hakKas
          batang={10}
          volume={1.5}
          desimal={2}
          port={port}
          sekarang={() => new Date("2026-03-09T03:00:00.000Z")}
          konfirmasi={(x) => (tanya.push(x), true)}
        />
      )}
    </DenganToko>,
  );
  toko.gagalBerikut = "kas";
  fireEvent.click(screen.getByRole("button", { name: "Catat ke Kas" }));
  await screen.findByRole("alert");
  fireEvent.click(screen.getByRole("button", { name: "Catat ke Kas" }));
  await waitFor(() => expect(screen.queryByRole("button", { name: "Catat ke Kas" })).toBeNull());
  expect(tanya[0]).toBe("Catat Rp 2.500.000 sebagai kas masuk?");
  expect(toko.kas).toEqual([
    {
      cabangId: "c2",
      dibuatOleh: "u1",
      id: expect.any(String),
      tanggal: "2026-03-09T03:00:00.000Z",
      jenis: "masuk",
      jumlah: 2_500_000,
      kategori: "Penjualan kayu",
      catatan: "Jual sengon · CV Jaya · 10 btg, 1,50 m³",
      rekapId: "r1",
    },
  ]);
});
