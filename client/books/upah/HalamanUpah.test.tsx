// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useEffect, useState } from "react";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import { diZona } from "../../format/uji/zonaWaktu";
import type { PortUpah } from "./bayarUpah";
import type { RekapUpah } from "./kandidat";
import { HalamanUpah } from "./HalamanUpah";
import type { Upah } from "./upah";

afterEach(cleanup);
diZona("Asia/Jakarta");

// 10:15 on Monday 9 March 2026 in Jakarta.
const SEKARANG = new Date("2026-03-09T03:15:00.000Z");

class Toko {
  tabel: Record<"kas" | "upah" | "master", Record<string, unknown>[]> = { kas: [], upah: [], master: [] };
  private pengamat = new Set<() => void>();
  amati(f: () => void) {
    this.pengamat.add(f);
    return () => void this.pengamat.delete(f);
  }
  readonly port: PortUpah = {
    simpan: async (t, r) => {
      this.tabel[t] = [...this.tabel[t].filter((x) => x.id !== r.id), structuredClone(r)];
      for (const p of this.pengamat) p();
    },
    hapus: async (t, id) => {
      this.tabel[t] = this.tabel[t].filter((x) => x.id !== id);
      for (const p of this.pengamat) p();
    },
    penandaBaru: (cabangId) => ({ cabangId: cabangId ?? "c1", dibuatOleh: "u1" }),
  };
}

function tampilkan(toko: Toko, karyawan: { nama: string; telepon?: string }[] = [], transaksi: RekapUpah[] = []) {
  const buka = vi.fn(async () => undefined);
  function Halaman() {
    const [, setV] = useState(0);
    useEffect(() => toko.amati(() => setV((v) => v + 1)), []);
    return (
      <HalamanUpah
        upah={toko.tabel.upah as Upah[]}
        kas={toko.tabel.kas as { id: string }[]}
        karyawan={[...karyawan, ...(toko.tabel.master as { nama: string }[])]}
        transaksi={transaksi}
        aturanBm="potong"
        desimal={3}
        kertasNota="a4"
        namaPerusahaan="UD Maju"
        usaha={() => ({ nama: "UD Maju", cabang: "", alamat: "", telepon: "", lokasi: "" })}
        port={toko.port}
        sekarang={() => SEKARANG}
        konfirmasi={() => true}
        buka={buka}
      />
    );
  }
  render(
    <PemberitahuanProvider>
      <Halaman />
    </PemberitahuanProvider>,
  );
  return { buka };
}

describe("new wage dialog", () => {
  it.each([
    [false, 120_000, undefined, "3 pekerja × Rp 120.000 = Rp 360.000"],
    [true, 40_000, 3, "3 pekerja × Rp 40.000 = Rp 120.000"],
  ])("three day workers, split %s: one record each and unknown names become employees", async (bagi, jumlah, regu, hasil) => {
    const toko = new Toko();
    tampilkan(toko, [{ nama: "Andi" }]);
    fireEvent.click(screen.getByRole("button", { name: "+ Catat upah" }));
    const d = within(screen.getByRole("dialog", { name: "Catat upah" }));
    fireEvent.click(d.getByRole("button", { name: "Kemarin" }));
    fireEvent.click(d.getByRole("button", { name: "Andi" }));
    for (const nama of ["Budi", "andi ", "Citra"]) {
      fireEvent.change(d.getByLabelText("Nama pekerja"), { target: { value: nama } });
      fireEvent.click(d.getByRole("button", { name: "+ Tambah" }));
    }
    expect(d.getByText("Pekerja (3 orang)")).toBeTruthy();
    fireEvent.change(d.getByLabelText("Tarif per hari (Rp)"), { target: { value: "120.000" } });
    if (bagi) fireEvent.click(d.getByLabelText("Tarif untuk satu regu (dibagi rata)"));
    expect(d.getByText(hasil)).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Simpan upah" }));
    await vi.waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());

    const upah = toko.tabel.upah as Upah[];
    expect(upah.map((u) => [u.pekerja, u.jumlah, u.regu, u.skema, u.banyak, u.tarif])).toEqual(
      ["Andi", "Budi", "Citra"].map((n) => [n, jumlah, regu, "harian", 1, 120_000]),
    );
    // Yesterday at the hour and minute of saving.
    expect(new Date(upah[0]!.tanggal)).toEqual(new Date(2026, 2, 8, 10, 15));
    expect(toko.tabel.master).toEqual([
      { id: expect.any(String), nama: "Budi", telepon: "", alamat: "", catatan: "" },
      { id: expect.any(String), nama: "Citra", telepon: "", alamat: "", catatan: "" },
    ]);
    fireEvent.click(screen.getByRole("tab", { name: "Riwayat" }));
    expect(screen.getByRole("region", { name: "Minggu, 8 Maret 2026" })).toBeTruthy();
  });

  it("checks in order and suggests the worker's last rate", () => {
    const toko = new Toko();
    toko.tabel.upah = [
      { id: "lama", tanggal: "2026-03-01T01:00:00.000Z", pekerja: "Budi", skema: "mobil", banyak: 1, tarif: 35_000, jumlah: 35_000, catatan: "", dibayar: { tanggal: "2026-03-01T02:00:00.000Z" } },
    ];
    tampilkan(toko, [{ nama: "Budi" }]);
    fireEvent.click(screen.getByRole("button", { name: "+ Catat upah" }));
    const d = within(screen.getByRole("dialog", { name: "Catat upah" }));
    fireEvent.click(d.getByRole("button", { name: "Simpan upah" }));
    expect(d.getByRole("alert").textContent).toBe("Pilih atau ketik nama pekerja.");
    fireEvent.click(d.getByRole("button", { name: "Per mobil" }));
    fireEvent.click(d.getByRole("button", { name: "Budi" }));
    expect((d.getByLabelText("Tarif per mobil (Rp)") as HTMLInputElement).value).toBe("35000");
    fireEvent.click(d.getByRole("button", { name: "Simpan upah" }));
    expect(d.getByRole("alert").textContent).toBe("Isi jumlah mobil kerja.");
  });
});

describe("BM from the week's purchases", () => {
  const beli = (id: string, nota: string, bm: { jumlah: number; pabrik?: boolean }): RekapUpah => ({
    id,
    status: "pembelian",
    tanggal: "2026-03-08T02:00:00.000Z",
    items: [{ id: "g", metode: "sni", mode: "diameter", panjang: 4, jumlah: 10, volumeSatuan: 0.25 } as never],
    transaksi: { noNota: nota, pihak: "UD Jati", sopir: "Eko", noMobil: "B 1", penyesuaian: [{ bm: true, ...bm }] },
  });

  it("ticking fills the total and the side, refuses the other side, and saves the details split over the team", async () => {
    const toko = new Toko();
    tampilkan(toko, [{ nama: "Andi" }, { nama: "Budi" }], [
      beli("r1", "RB-P-1", { jumlah: 60_000 }),
      beli("r2", "RB-P-2", { jumlah: 40_000, pabrik: true }),
      beli("r3", "RB-P-3", { jumlah: 40_001 }),
    ]);
    fireEvent.click(screen.getByRole("button", { name: "+ Catat upah" }));
    const d = within(screen.getByRole("dialog", { name: "Catat upah" }));
    fireEvent.click(d.getByRole("button", { name: "Andi" }));
    fireEvent.click(d.getByRole("button", { name: "Budi" }));
    fireEvent.click(d.getByRole("button", { name: "BM" }));
    fireEvent.click(d.getByLabelText(/RB-P-1 ·/));
    fireEvent.click(d.getByLabelText(/RB-P-2 ·/));
    expect(d.getByRole("alert").textContent).toBe(
      "BM transaksi ini dibayar pabrik, sedangkan yang sudah dipilih dipotong ke supplier. Catat terpisah.",
    );
    fireEvent.click(d.getByLabelText(/RB-P-3 ·/));
    expect((d.getByLabelText("Total BM (dibagi rata, Rp)") as HTMLInputElement).value).toBe("100001");
    expect(d.getByText("Total BM dibagi rata 2 orang")).toBeTruthy();
    expect(d.getByText("2 pekerja × Rp 50.001 = Rp 100.002")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Simpan upah" }));
    await vi.waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    const [andi] = toko.tabel.upah as Upah[];
    expect(andi).toMatchObject({ skema: "bm", banyak: 1, tarif: 100_001, regu: 2, jumlah: 50_001, sumberBm: "supplier", rekapIds: ["r1", "r3"] });
    expect(andi!.rincianBm!.map((r) => [r.nota, r.supplier, r.sopir, r.noMobil, r.volume, r.bm])).toEqual([
      ["RB-P-1", "UD Jati", "Eko", "B 1", 2.5, 60_000],
      ["RB-P-3", "UD Jati", "Eko", "B 1", 2.5, 40_001],
    ]);
  });
});

describe("unpaid card", () => {
  it("sends the worker's slip to their WhatsApp number", () => {
    const toko = new Toko();
    toko.tabel.upah = [
      { id: "a", tanggal: "2026-03-09T01:00:00.000Z", pekerja: "Budi", skema: "harian", banyak: 1, tarif: 100_000, jumlah: 100_000, catatan: "" },
    ];
    const { buka } = tampilkan(toko, [{ nama: "budi", telepon: "0812 3456 789" }]);
    const kartu = within(screen.getByRole("article", { name: "Budi" }));
    expect(kartu.getByText("1 catatan belum dibayar")).toBeTruthy();
    fireEvent.click(kartu.getByRole("button", { name: "Slip WA" }));
    return vi.waitFor(() => {
      const alamat = (buka.mock.calls[0] as unknown as [string])[0];
      expect(alamat.startsWith("https://wa.me/628123456789?text=")).toBe(true);
      expect(decodeURIComponent(alamat.split("text=")[1]!)).toContain("*Total: Rp 100.000*\nStatus: belum dibayar");
    });
  });
});
