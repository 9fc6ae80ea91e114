// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useEffect, useState } from "react";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import { diZona } from "../../format/uji/zonaWaktu";
import type { Utang } from "../booking/utang";
import { drafBaru } from "./draf";
import { HalamanGaji } from "./HalamanGaji";
import type { RekamanGaji } from "./jenis";
import type { PortGaji, TabelGaji } from "./port";
import { atur, kasbon } from "./uji/contoh";

afterEach(cleanup);
diZona("Asia/Jakarta");

// 10:00 on 2 March 2026 in Jakarta.
const SEKARANG = new Date("2026-03-02T03:00:00.000Z");

class Toko implements PortGaji {
  tabel: Record<TabelGaji, { id: string }[]> = { gaji: [], kas: [], utang: [] };
  /** The next save is written but its answer is lost. */
  hilangBerikut = false;
  private pengamat = new Set<() => void>();
  amati(f: () => void) {
    this.pengamat.add(f);
    return () => void this.pengamat.delete(f);
  }
  async simpan(t: TabelGaji, r: { id: string }) {
    const salin = structuredClone(r);
    const d = this.tabel[t];
    this.tabel[t] = d.some((x) => x.id === r.id) ? d.map((x) => (x.id === r.id ? salin : x)) : [...d, salin];
    for (const p of this.pengamat) p();
    if (this.hilangBerikut) {
      this.hilangBerikut = false;
      throw new TypeError("Failed to fetch");
    }
  }
  async hapus(t: TabelGaji, id: string) {
    this.tabel[t] = this.tabel[t].filter((x) => x.id !== id);
    for (const p of this.pengamat) p();
  }
  penandaBaru(cabangId?: string) {
    return { cabangId: cabangId ?? "c1", dibuatOleh: "u1" };
  }
}

function Halaman(props: { toko: Toko; belumAda?: boolean; buka?: (a: string) => Promise<void> }) {
  const [, setVersi] = useState(0);
  useEffect(() => props.toko.amati(() => setVersi((v) => v + 1)), [props.toko]);
  const t = props.toko.tabel;
  return (
    <PemberitahuanProvider>
      <HalamanGaji
        gaji={t.gaji as RekamanGaji[]}
        utang={t.utang as Utang[]}
        kas={t.kas}
        calon={[{ nama: "Budi" }]}
        karyawan={[{ nama: "Budi", telepon: "0812-1111-2222" }]}
        namaPerusahaan="UD Rimba"
        usaha={() => ({ nama: "UD Rimba", cabang: "", alamat: "", telepon: "", lokasi: "" })}
        kertasNota="a4"
        port={props.toko}
        belumAda={props.belumAda ?? false}
        pemilik
        sekarang={() => SEKARANG}
        konfirmasi={() => true}
        buka={props.buka}
      />
    </PemberitahuanProvider>
  );
}

/** February and March drafts made while the whole 5 jt advance was open: each deducts 3.4 jt of it. */
function denganDuaBulan(): Toko {
  const toko = new Toko();
  const a = atur();
  const u = kasbon({ jumlah: 5_000_000 });
  toko.tabel.gaji = [a, drafBaru({ atur: a, periode: "2026-02", utang: [u], id: "feb", stempel: {} }), drafBaru({ atur: a, periode: "2026-03", utang: [u], id: "mar", stempel: {} })];
  toko.tabel.utang = [u];
  return toko;
}

const dialog = (nama: string) => screen.getByRole("dialog", { name: nama });

describe("the salary page", () => {
  it("pays February, then blocks March's stale deduction until it is recounted", async () => {
    const toko = denganDuaBulan();
    render(<Halaman toko={toko} />);
    fireEvent.click(screen.getByRole("button", { name: "Bulan sebelumnya" }));
    fireEvent.click(within(screen.getByRole("article", { name: "Slip Budi" })).getByRole("button", { name: "Bayar Rp 0" }));
    fireEvent.click(within(dialog("Bayar gaji Budi?")).getByRole("button", { name: "Bayar Rp 0" }));
    expect(await screen.findByText("Gaji Budi dibayar.")).toBeTruthy();
    expect(toko.tabel.kas).toEqual([]);

    fireEvent.click(screen.getByRole("button", { name: "Bulan berikutnya" }));
    const maret = screen.getByRole("article", { name: "Slip Budi" });
    fireEvent.click(within(maret).getByRole("button", { name: "Bayar Rp 0" }));
    const bayar = dialog("Bayar gaji Budi?");
    expect(within(bayar).getByRole("alert").textContent).toBe("Budi: Potongan kasbon Rp 3.400.000 melebihi sisa kasbon Rp 1.600.000.");
    expect((within(bayar).getByRole("button", { name: "Bayar Rp 0" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(within(bayar).getByRole("button", { name: "Batal" }));

    fireEvent.click(within(maret).getByRole("button", { name: "Ubah" }));
    const draf = dialog("Gaji Budi · Maret 2026");
    expect(within(draf).getByText(/Sisa Rp 1\.600\.000 · dipotong sekaligus/)).toBeTruthy();
    fireEvent.click(within(draf).getByRole("button", { name: "Hitung ulang otomatis" }));
    fireEvent.click(within(draf).getByRole("button", { name: "Simpan draf" }));
    expect(await screen.findByText("Draf gaji Budi disimpan.")).toBeTruthy();

    fireEvent.click(within(screen.getByRole("article", { name: "Slip Budi" })).getByRole("button", { name: "Bayar Rp 1.800.000" }));
    fireEvent.click(within(dialog("Bayar gaji Budi?")).getByRole("button", { name: "Bayar Rp 1.800.000" }));
    expect(await screen.findByText("Gaji Budi dibayar.")).toBeTruthy();
    const [u] = toko.tabel.utang as Utang[];
    expect(u!.pembayaran.map((p) => [p.id, p.jumlah])).toEqual([["gaji-feb-k1", 3_400_000], ["gaji-mar-k1", 1_600_000]]);
    expect(toko.tabel.kas).toMatchObject([{ jenis: "keluar", jumlah: 1_800_000, kategori: "Gaji karyawan", catatan: "Budi · Gaji Maret 2026" }]);
  });

  it("a new setup whose answer was lost is saved again as itself, not refused as a second setup", async () => {
    const toko = new Toko();
    render(<Halaman toko={toko} />);
    fireEvent.click(screen.getByRole("tab", { name: "Karyawan (0)" }));
    fireEvent.click(screen.getByRole("button", { name: "+ Tambah karyawan" }));
    const d = within(dialog("Tambah karyawan bergaji tetap"));
    fireEvent.change(d.getByLabelText("Nama karyawan"), { target: { value: "Budi" } });
    fireEvent.change(d.getByLabelText("Gaji pokok per bulan (Rp)"), { target: { value: "3.000.000" } });
    toko.hilangBerikut = true;
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    expect(await d.findByRole("alert")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(toko.tabel.gaji).toEqual([expect.objectContaining({ jenis: "atur", nama: "Budi", gajiPokok: 3_000_000 })]);
  });

  it("sends the slip to the employee's WhatsApp number", async () => {
    const buka = vi.fn(async () => undefined);
    render(<Halaman toko={denganDuaBulan()} buka={buka} />);
    fireEvent.click(within(screen.getByRole("article", { name: "Slip Budi" })).getByRole("button", { name: "Slip WA" }));
    await vi.waitFor(() => expect(buka).toHaveBeenCalledOnce());
    const alamat = new URL((buka.mock.calls[0] as unknown as [string])[0]);
    expect(alamat.pathname).toBe("/6281211112222");
    expect(alamat.searchParams.get("text")).toContain("Periode: Maret 2026");
  });

  it("without the salary table tells the owner which script to run and hides every change", () => {
    render(<Halaman toko={denganDuaBulan()} belumAda />);
    expect(screen.getByRole("alert").textContent).toContain("Jalankan file supabase/gaji-1.0.96.sql");
    expect(screen.queryByRole("button", { name: /^Bayar/ })).toBeNull();
    expect(screen.queryByRole("button", { name: "Ubah" })).toBeNull();
  });
});
