// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { diZona, lokal } from "../../format/uji/zonaWaktu";
import { HalamanDashboard } from "./HalamanDashboard";
import { garis, transaksi } from "./uji/perusahaanKecil";

afterEach(cleanup);
diZona("Asia/Jakarta");

describe("dashboard", () => {
  it("a month that sold exactly the logs it bought shows no volume difference, not a red minus", () => {
    const log = (id: string, status: string, jumlah: number) =>
      transaksi({ id, status, waktu: "2026-03-05 10:00", items: [garis("Meranti", jumlah, 0.2827)], nilaiAkhir: jumlah * 400_000 });
    render(
      <HalamanDashboard
        namaPerusahaan="UD Rimba"
        cabang={[]}
        cabangAktif=""
        pilihCabang={() => {}}
        riwayat={[log("b", "pembelian", 6), log("j1", "penjualan", 1), log("j2", "penjualan", 5)]}
        kas={[]}
        utang={[]}
        koreksiStok={[]}
        produksi={[]}
        semuaRiwayat={[]}
        semuaKas={[]}
        boleh={() => true}
        jatuhTempo={{ daftar: [], hariDepan: 3 }}
        desimal={4}
        sekarang={() => lokal("2026-03-20 12:00")}
      />,
    );
    fireEvent.click(screen.getByRole("button", { name: "m³" }));
    const selisih = screen.getByText(/^Selisih volume:/);
    expect(selisih.textContent).toBe("Selisih volume: +0,0000 m³");
    expect(selisih.hasAttribute("data-negatif")).toBe(false);
  });
});
