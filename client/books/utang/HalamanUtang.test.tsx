// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, renderHook, screen, within } from "@testing-library/react";
import { diZona } from "../../format/uji/zonaWaktu";
import type { Utang } from "../booking/utang";
import { buatToko, DenganToko, type TokoBuku } from "../uji/tokoBuku";
import { HalamanUtang, type HalamanUtangProps } from "./HalamanUtang";
import type { Izin, PortNotifikasi } from "./notifikasi";
import { usePengingat } from "./usePengingat";

afterEach(() => {
  cleanup();
  localStorage.clear();
});
diZona("Asia/Jakarta");

// 10:00 on Monday 9 March 2026 in Jakarta.
const SEKARANG = new Date("2026-03-09T03:00:00.000Z");

function utang(isi: Partial<Utang>): Utang {
  return {
    id: "d",
    arah: "utang",
    tipePihak: "supplier",
    pihak: "Pak Budi",
    jumlah: 1_000_000,
    tanggal: "2026-03-01T02:00:00.000Z",
    catatan: "",
    pembayaran: [],
    ...isi,
  };
}

function notifPalsu(izin: Izin = "granted") {
  const tampil: { judul: string; isi: string }[] = [];
  const port: PortNotifikasi & { izinNya: Izin } = {
    izinNya: izin,
    izin: () => port.izinNya,
    minta: vi.fn(async (): Promise<Izin> => (port.izinNya = "granted")),
    tampilkan: (judul, isi) => (tampil.push({ judul, isi }), true),
  };
  return { port, tampil };
}

function tampilkan(toko: TokoBuku, isi: Partial<HalamanUtangProps> = {}) {
  const buka = vi.fn<(alamat: string) => Promise<void>>(async () => undefined);
  const notif = notifPalsu("default");
  function Halaman(p: { t: TokoBuku; port: HalamanUtangProps["port"] }) {
    const pengingat = usePengingat({ utang: p.t.utang, boleh: true, sekarang: () => SEKARANG, notifikasi: notif.port });
    return (
      <HalamanUtang
        utang={p.t.utang}
        master={{ supplier: [{ nama: "Pak Budi", telepon: "0812-3456-7890", kode: "SUP-0001" }], buyer: [], karyawan: [] }}
        nota={new Map([["r1", "B-0007"]])}
        port={p.port}
        pengingat={pengingat}
        namaPerusahaan="UD Rimba"
        bolehHapus
        panjar
        sekarang={() => SEKARANG}
        konfirmasi={() => true}
        buka={buka}
        notifikasi={notif.port}
        {...isi}
      />
    );
  }
  render(<DenganToko toko={toko}>{(t, port) => <Halaman t={t} port={port} />}</DenganToko>);
  return { buka, notif };
}

const klik = (nama: string | RegExp, di: Pick<typeof screen, "getByRole"> = screen) => fireEvent.click(di.getByRole("button", { name: nama }));
const dialog = (judul: string) => within(screen.getByRole("dialog", { name: judul }));
const ketik = (d: ReturnType<typeof dialog>, label: string, teks: string) =>
  fireEvent.change(d.getByLabelText(label), { target: { value: teks } });

describe("debts page", () => {
  it("a payment retried after a failed save books one payment and one cash entry", async () => {
    const toko = buatToko({ utang: [utang({ id: "d1" })] });
    tampilkan(toko);
    klik("Bayar");
    const d = dialog("Bayar utang · Pak Budi");
    expect(d.getByText("Sisa: Rp 1.000.000 dari Rp 1.000.000")).toBeTruthy();
    expect((d.getByLabelText("Jumlah (Rp)") as HTMLInputElement).value).toBe("1000000");
    ketik(d, "Jumlah (Rp)", "1.000.001");
    klik("Simpan", d);
    expect(d.getByRole("alert").textContent).toBe("Melebihi sisa Rp 1.000.000.");
    ketik(d, "Jumlah (Rp)", "400.000");
    toko.gagalBerikut = "utang";
    klik("Simpan", d);
    expect(await d.findByRole("alert")).toBeTruthy();
    expect(toko.kas).toHaveLength(1);
    klik("Simpan", d);
    await screen.findByText("1× pembayaran");
    expect(toko.kas).toHaveLength(1);
    expect(toko.kas[0]).toMatchObject({ jenis: "keluar", jumlah: 400_000, kategori: "Bayar utang", catatan: "Pak Budi" });
    expect(toko.utang[0]!.pembayaran).toEqual([{ id: expect.any(String), tanggal: SEKARANG.toISOString(), jumlah: 400_000, catatan: "" }]);
    expect(screen.getByText("Rp 600.000", { selector: "td" })).toBeTruthy();
  });

  it("the same party's open debt takes a new amount as an addition, with its initial payment", async () => {
    const toko = buatToko({ utang: [utang({ id: "d1", catatan: "kayu", pembayaran: [{ id: "p", tanggal: "2026-03-02T02:00:00.000Z", jumlah: 200_000, catatan: "" }] })] });
    tampilkan(toko);
    klik("+ Catat utang");
    const d = dialog("Catat utang");
    ketik(d, "Nama pihak", "pak budi");
    expect(d.getByText("Tambahkan ke utang lama Pak Budi")).toBeTruthy();
    ketik(d, "Jumlah tambahan (Rp)", "500.000");
    ketik(d, "Sudah dibayar / DP (Rp)", "100.000");
    klik("Tambahkan", d);
    await screen.findByText("kayu · 1× tambahan · 2× pembayaran");
    expect(toko.utang).toHaveLength(1);
    expect(toko.utang[0]).toMatchObject({ jumlah: 1_500_000 });
    expect(toko.kas).toHaveLength(0);
    expect(screen.getByText("Rp 1.200.000", { selector: "td" })).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Pak Budi" }));
    const h = dialog("Pak Budi");
    const baris = within(h.getByRole("table", { name: "Histori transaksi" })).getAllByRole("row").slice(1);
    expect(baris.map((b) => b.textContent)).toEqual([
      "9 Mar 2026Bayar · Pembayaran awal (DP) tambahan · untuk: kayuRp 100.000Rp 1.200.000",
      "9 Mar 2026Tambah utang · ke: kayuRp 500.000Rp 1.300.000",
      "2 Mar 2026Bayar · untuk: kayuRp 200.000Rp 800.000",
      "1 Mar 2026Utang baru · kayuRp 1.000.000Rp 1.000.000",
    ]);
  });

  it("a supplier advance books money out to cash; a blank name is refused", async () => {
    const toko = buatToko();
    tampilkan(toko);
    klik("+ Uang muka (DP)");
    const d = dialog("Catat uang muka (DP) supplier");
    klik("Simpan", d);
    expect(d.getByRole("alert").textContent).toBe("Isi nama pihak dan jumlah.");
    ketik(d, "Supplier", "Pak Budi");
    ketik(d, "Jumlah (Rp)", "5.000.000");
    ketik(d, "Jatuh tempo", "2026-03-09");
    klik("Simpan", d);
    fireEvent.click(await screen.findByRole("button", { name: "Piutang" }));
    expect(screen.getByText("Uang muka (DP)", { selector: "small" })).toBeTruthy();
    expect(screen.getByText("Hari ini")).toBeTruthy();
    expect(toko.utang[0]).toMatchObject({ arah: "piutang", panjar: true, tipePihak: "supplier", jatuhTempo: "2026-03-09T00:00:00.000Z", pembayaran: [] });
    expect(toko.kas[0]).toMatchObject({ jenis: "keluar", kategori: "Uang muka (DP) supplier", jumlah: 5_000_000 });
  });

  it("state filters count the shown direction; settled debts move to Lunas", () => {
    tampilkan(
      buatToko({
        utang: [
          utang({ id: "a", pihak: "A", jatuhTempo: "2026-03-08T00:00:00.000Z" }),
          utang({ id: "b", pihak: "B", jatuhTempo: "2026-03-12T00:00:00.000Z" }),
          utang({ id: "c", pihak: "C", pembayaran: [{ id: "p1", tanggal: "", jumlah: 400_000, catatan: "" }, { id: "p2", tanggal: "", jumlah: 600_000, catatan: "" }], jatuhTempo: "2026-03-01T00:00:00.000Z" }),
          utang({ id: "d", pihak: "D", arah: "piutang", jatuhTempo: "2026-03-01T00:00:00.000Z" }),
        ],
      }),
    );
    const status = screen.getByLabelText("Status") as HTMLSelectElement;
    expect([...status.options].map((o) => o.text)).toEqual(["Belum lunas", "Segera jatuh tempo (1)", "Lewat jatuh tempo (1)", "Lunas", "Semua"]);
    const pihak = () => screen.queryAllByRole("button", { name: /^[A-D]$/ }).map((b) => b.textContent);
    expect(pihak()).toEqual(["A", "B"]);
    fireEvent.change(status, { target: { value: "lunas" } });
    expect(pihak()).toEqual(["C"]);
    fireEvent.change(status, { target: { value: "lewat" } });
    expect(pihak()).toEqual(["A"]);
    expect(screen.getByText("Lewat 1 hari")).toBeTruthy();
  });

  it("WA opens the click-to-chat link with the party's normalised number", async () => {
    const { buka } = tampilkan(buatToko({ utang: [utang({ id: "d1" })] }));
    klik("WA");
    await vi.waitFor(() => expect(buka).toHaveBeenCalled());
    const alamat = new URL(buka.mock.calls[0]![0]);
    expect(alamat.pathname).toBe("/6281234567890");
    expect(alamat.searchParams.get("text")).toContain("Kami dari UD Rimba mencatat sisa pembayaran kami sebesar *Rp 1.000.000*.");
  });
});

describe("reminders", () => {
  const jatuh = [utang({ id: "a", pihak: "A", jatuhTempo: "2026-03-09T00:00:00.000Z" })];

  it("switching the notification on asks for permission; the sample sends the current summary", async () => {
    const { notif } = tampilkan(buatToko({ utang: jatuh }));
    klik("🔔 Pengingat");
    const d = dialog("Pengingat jatuh tempo");
    expect(d.getByText(/Izin: Belum diizinkan/)).toBeTruthy();
    await act(async () => fireEvent.click(d.getByLabelText("Notifikasi browser")));
    expect(notif.port.minta).toHaveBeenCalled();
    expect((d.getByLabelText("Notifikasi browser") as HTMLInputElement).checked).toBe(true);
    expect(JSON.parse(localStorage.getItem("rimbawan-web-pengingat-tempo")!)).toEqual({ hariDepan: 7, notifBrowser: true });
    klik("Kirim notifikasi contoh", d);
    expect(d.getByText("Notifikasi contoh dikirim.")).toBeTruthy();
    expect(notif.tampil.at(-1)).toEqual({ judul: "Rimbawan: 1 jatuh tempo hari ini", isi: "Utang A · Rp 1.000.000 (hari ini)" });
  });

  it("notifies once per local day and user, and only when showing succeeded", () => {
    localStorage.setItem("rimbawan-web-pengingat-tempo", JSON.stringify({ hariDepan: 7, notifBrowser: true }));
    const { port, tampil } = notifPalsu();
    let berhasil = false;
    port.tampilkan = (judul, isi) => (berhasil && tampil.push({ judul, isi }), berhasil);
    let kini = SEKARANG;
    const { rerender, result } = renderHook((p: { utang: Utang[] }) =>
      usePengingat({ utang: p.utang, boleh: true, uid: "u1", sekarang: () => kini, notifikasi: port }),
    { initialProps: { utang: jatuh } });
    expect([result.current.mendesak, tampil.length, localStorage.getItem("rimbawan-web-pengingat-tempo-terakhir:u1")]).toEqual([1, 0, null]);
    berhasil = true;
    rerender({ utang: [...jatuh, utang({ id: "b", pihak: "B", jatuhTempo: "2026-03-10T00:00:00.000Z" })] });
    expect(tampil).toHaveLength(1);
    expect(localStorage.getItem("rimbawan-web-pengingat-tempo-terakhir:u1")).toBe("2026-03-09");
    rerender({ utang: jatuh });
    expect(tampil).toHaveLength(1);
    kini = new Date("2026-03-10T01:00:00.000Z");
    rerender({ utang: jatuh });
    expect(tampil.map((t) => t.judul)).toEqual(["Rimbawan: 1 jatuh tempo hari ini, 1 jatuh tempo besok", "Rimbawan: 1 lewat jatuh tempo"]);
  });

  it("without the debts right the list is empty and nothing is shown", () => {
    localStorage.setItem("rimbawan-web-pengingat-tempo", JSON.stringify({ hariDepan: 7, notifBrowser: true }));
    const { port, tampil } = notifPalsu();
    const { result } = renderHook(() => usePengingat({ utang: jatuh, boleh: false, uid: "u1", sekarang: () => SEKARANG, notifikasi: port }));
    expect([result.current.daftar, tampil]).toEqual([[], []]);
  });
});
