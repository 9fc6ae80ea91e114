// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { lepasHostPalsu } from "../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "../cloud/CloudProvider";
import { klienPalsu, organisasi, siapkan } from "../cloud/uji/penyediaUji";
import { DialogCetak } from "./DialogCetak";
import { KUNCI_PROFIL } from "./pengaturan";
import type { RekapDokumen } from "./rekapDokumen";

function Siap(props: { children: React.ReactNode }) {
  return useCloud().keanggotaan ? <>{props.children}</> : null;
}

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
  const bagian = siapkan();
  const api = (window as unknown as { __HOST_API__: { invoke(n: string, a?: Record<string, unknown>): Promise<unknown> } }).__HOST_API__;
  const asli = api.invoke.bind(api);
  api.invoke = async (nama, argumen) => {
    if (nama === "cetak_dokumen") {
      dicetak.push(String(argumen?.html));
      return null;
    }
    return asli(nama, argumen);
  };
  render(
    <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={organisasi()} bagian={bagian}>
      <Siap>
        <DialogCetak
          rekap={rekap}
          usaha={{ nama: "UD Uji", cabang: "", alamat: "", telepon: "", lokasi: "" }}
          semua={[rekap]}
          simpanRekap={simpanRekap}
          onTutup={() => undefined}
        />
      </Siap>
    </CloudProvider>,
  );
}

beforeEach(() => {
  dicetak = [];
  localStorage.clear();
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
});

afterEach(() => {
  cleanup();
  lepasHostPalsu();
  vi.unstubAllGlobals();
});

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
