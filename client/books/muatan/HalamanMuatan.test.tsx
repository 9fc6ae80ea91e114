// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import { diZona } from "../../format/uji/zonaWaktu";
import type { Rekap } from "../../measure/transaksi/rekap";
import { HalamanMuatan } from "./HalamanMuatan";

afterEach(cleanup);
diZona("Asia/Jakarta");

const JT = 1_000_000;
const SEKARANG = new Date("2026-12-15T05:00:00.000Z");
const baris = (volume: number) => [{ id: "g", metode: "smalian", mode: "diameter", panjang: 4, jumlah: 10, volumeSatuan: volume / 10 }] as Rekap["items"];
const awal: Rekap[] = [
  { id: "j", tanggal: "2026-12-10T05:00:00.000Z", status: "penjualan", jenisId: "m", items: baris(9.5), nilaiAkhir: 19 * JT, transaksi: { pihak: "PT Jaya", revisiHasil: [{ id: "x" }] } },
  { id: "b1", tanggal: "2026-12-09T05:00:00.000Z", status: "pembelian", jenisId: "m", items: baris(5), nilaiAkhir: 8 * JT, transaksi: { pihak: "Slamet" } },
  { id: "b2", tanggal: "2026-12-08T05:00:00.000Z", status: "pembelian", jenisId: "m", items: baris(5), nilaiAkhir: 8 * JT, transaksi: { pihak: "Darmo" } },
  { id: "b3", tanggal: "2026-12-10T08:00:00.000Z", status: "pembelian", jenisId: "m", items: baris(1), nilaiAkhir: JT, transaksi: { pihak: "Telat" } },
];

function Uji(props: { disimpan: Rekap[]; awal?: Rekap[] }) {
  const [riwayat, setRiwayat] = useState(props.awal ?? awal);
  let n = 0;
  return (
    <PemberitahuanProvider>
      <HalamanMuatan
        riwayat={riwayat}
        kas={[]}
        desimal={3}
        bolehTautkan
        simpanRekap={async (r) => {
          props.disimpan.push(r);
          setRiwayat((d) => d.map((x) => (x.id === r.id ? r : x)));
        }}
        buatId={() => `c${++n}`}
        sekarang={() => SEKARANG}
      />
    </PemberitahuanProvider>
  );
}

describe("per-load profit page", () => {
  it("links a sale to the suggested purchases with a load cost and shows the profit", async () => {
    const disimpan: Rekap[] = [];
    render(<Uji disimpan={disimpan} />);
    fireEvent.click(screen.getByRole("button", { name: "1 penjualan belum dihubungkan ke pembelian. Klik untuk melengkapi." }));
    fireEvent.click(screen.getByRole("button", { name: "PT Jaya" }));
    const d = within(screen.getByRole("dialog", { name: "Laba muatan" }));
    expect(d.queryByText(/Telat/)).toBeNull();
    fireEvent.click(d.getByRole("button", { name: /Slamet · disarankan/ }));
    fireEvent.click(d.getByRole("button", { name: /Darmo · disarankan/ }));
    fireEvent.click(d.getByRole("button", { name: "+ Ongkos angkut" }));
    fireEvent.change(d.getByLabelText("Jumlah Ongkos angkut"), { target: { value: "1000000" } });
    expect(d.getByText("Margin 10,5% · Rp 210.526 per m³")).toBeTruthy();
    expect(d.getByText("0,500 m³ · 5,0% ≈ Rp 800.000")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Simpan laba muatan" }));
    await screen.findByText("Laba bersih · 1 muatan");
    expect(disimpan[0]?.transaksi).toEqual({
      pihak: "PT Jaya",
      revisiHasil: [{ id: "x" }],
      muatan: { sumber: ["b1", "b2"], biaya: [{ id: "c1", label: "Ongkos angkut", jumlah: JT }] },
    });
    expect(screen.getByText("Laba bersih · 1 muatan").nextElementSibling?.textContent).toBe("Rp 2.000.000");
  });

  it("warns when a source of this sale is also a source of another one", () => {
    const ganda = [
      ...awal.map((r) => (r.id === "j" ? { ...r, transaksi: { pihak: "PT Jaya", muatan: { sumber: ["b1"] } } } : r)),
      { id: "j2", tanggal: "2026-12-11T05:00:00.000Z", status: "penjualan", items: baris(5), nilaiAkhir: JT, transaksi: { pihak: "CV Lain", muatan: { sumber: ["b1"] } } },
    ];
    render(<Uji disimpan={[]} awal={ganda} />);
    fireEvent.click(screen.getByRole("button", { name: "PT Jaya" }));
    const d = within(screen.getByRole("dialog", { name: "Laba muatan" }));
    expect(d.getByRole("status").textContent).toMatch(/sumber penjualan lain ikut terhitung dua kali/);
    expect(d.getByText("juga sumber penjualan lain")).toBeTruthy();
  });
});
