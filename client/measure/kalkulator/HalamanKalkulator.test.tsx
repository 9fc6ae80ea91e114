// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { lepasHostPalsu, pasangHostPalsu } from "../../bridge/uji/hostPalsu";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../jenisKayu";
import { HalamanKalkulator, type HalamanKalkulatorProps } from "./HalamanKalkulator";
import { KUNCI_MINTA_UBAH, KUNCI_TALLY, KUNCI_UBAH, penyimpanBrowser, type Penyimpan } from "./simpanan";
import { PESAN_GAGAL_SIMPAN_LOKAL } from "./useKalkulator";

afterEach(cleanup);
beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

const jati: JenisKayu = {
  id: "jati",
  nama: "Jati",
  varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }],
  harga: 1000000,
  dMin: 10,
  dMax: 14,
  langkah: 1,
};
const sengon: JenisKayu = {
  id: "sengon",
  nama: "Sengon",
  varian: [
    { id: "a", label: "Super", panjang: 200, harga: 900000 },
    { id: "b", label: "Standar", panjang: 200, harga: 700000 },
  ],
  harga: 900000,
  dMin: 20,
  dMax: 22,
  langkah: 1,
};

function tampilkan(isi: Partial<HalamanKalkulatorProps> = {}) {
  const props: HalamanKalkulatorProps = {
    jenis: [jati, sengon],
    riwayat: [],
    siap: true,
    bolehTransaksi: true,
    pemilik: true,
    desimal: 4,
    penandaBaru: () => ({ cabangId: "c1" }),
    simpan: vi.fn(async (s) => ({ ...s.dasar, judul: "Beli jati", status: s.jenis })),
    cetak: vi.fn(),
    sempit: false,
    penyimpan: penyimpanBrowser(localStorage, false),
    peringatan: vi.fn(),
    konfirmasi: vi.fn(() => true),
    idBaru: () => "id-baru",
    sekarang: () => new Date("2026-12-20T01:00:00.000Z"),
    ...isi,
  };
  const hasil = render(<HalamanKalkulator {...props} />);
  return { props, ...hasil };
}

const sel = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const ketik = (label: string, teks: string) => fireEvent.change(sel(label), { target: { value: teks } });
const klik = (nama: string | RegExp) => fireEvent.click(screen.getByRole("button", { name: nama }));
const samping = () => within(screen.getByRole("complementary", { name: "Ringkasan" }));
const batang = () => samping().getByText((_, el) => el?.getAttribute("data-nilai") === "batang").textContent;
// The tally is written just after each keystroke's task; leaving the page writes what still waits.
const tersimpan = () => {
  window.dispatchEvent(new Event("pagehide"));
  return JSON.parse(localStorage.getItem(KUNCI_TALLY) ?? "{}");
};

describe("wide layout", () => {
  it("a sum typed into a cell shows its result and updates the totals as the user types", () => {
    tampilkan();
    ketik("D 12", "10+");
    expect(batang()).toMatch(/^10/);
    ketik("D 12", "10+10");
    expect(screen.getByText("= 20")).toBeTruthy();
    expect(batang()).toMatch(/^20/);
    ketik("D 12", "10+10÷0");
    expect(batang()).toMatch(/^20/);
    fireEvent.blur(sel("D 12"));
    expect(sel("D 12").value).toBe("20");
    expect(tersimpan()).toEqual({ jati: { "v1|12": 20 } });
  });

  it("keyboard: Enter and arrows move between rows and variants, Alt+arrows add and remove one", () => {
    tampilkan();
    fireEvent.click(screen.getByRole("tab", { name: /Sengon/ }));
    sel("D 20 Super").focus();
    fireEvent.keyDown(sel("D 20 Super"), { key: "Enter" });
    expect(document.activeElement).toBe(sel("D 21 Super"));
    fireEvent.keyDown(sel("D 21 Super"), { key: "ArrowRight" });
    expect(document.activeElement).toBe(sel("D 21 Standar"));
    fireEvent.keyDown(sel("D 21 Standar"), { key: "ArrowUp", altKey: true });
    fireEvent.keyDown(sel("D 21 Standar"), { key: "ArrowUp", altKey: true });
    fireEvent.keyDown(sel("D 21 Standar"), { key: "ArrowDown", altKey: true });
    expect(tersimpan()).toEqual({ sengon: { "b|21": 1 } });
    fireEvent.keyDown(sel("D 21 Standar"), { key: "Enter", shiftKey: true });
    expect(document.activeElement).toBe(sel("D 20 Standar"));
  });

  it("undo treats typing into one cell as one step and redo brings it back", () => {
    tampilkan();
    sel("D 10").focus();
    ketik("D 10", "1");
    ketik("D 10", "12");
    sel("D 11").focus();
    ketik("D 11", "3");
    expect(screen.getByRole("status").textContent).toContain("D 11: 0 → 3 batang");
    fireEvent.keyDown(window, { key: "z", ctrlKey: true });
    expect(tersimpan()).toEqual({ jati: { "v1|10": 12 } });
    expect(screen.getByRole("status").textContent).toContain("Perubahan dibatalkan");
    klik("↶ Urungkan");
    expect(tersimpan()).toEqual({});
    fireEvent.keyDown(window, { key: "y", ctrlKey: true });
    expect(tersimpan()).toEqual({ jati: { "v1|10": 12 } });
    expect(sel("D 10").value).toBe("12");
  });

  it("tap mode adds one per click and removes one on right click or shift+click", () => {
    tampilkan();
    klik("Ketuk +1");
    const tombol = screen.getByRole("button", { name: "D 13" });
    fireEvent.click(tombol);
    fireEvent.click(tombol);
    fireEvent.click(tombol);
    fireEvent.contextMenu(tombol);
    fireEvent.click(tombol, { shiftKey: true });
    expect(tersimpan()).toEqual({ jati: { "v1|13": 1 } });
    expect(localStorage.getItem("rimbawan-web-mode-ketuk")).toBe("1");
  });

  it("the jump box adds a log at a diameter outside the range and keeps its row", () => {
    tampilkan();
    fireEvent.change(screen.getByLabelText("Diameter"), { target: { value: "7,5" } });
    klik("Ke / tambah");
    expect(tersimpan()).toEqual({ jati: { "v1|7.5": 1 } });
    expect(document.activeElement).toBe(sel("D 7,5"));
  });

  it("two species are saved as one combined purchase, then both tabs are empty and printing opens", async () => {
    const { props } = tampilkan();
    ketik("D 12", "4");
    fireEvent.click(screen.getByRole("tab", { name: /Sengon/ }));
    ketik("D 21 Super", "2");
    ketik("D 21 Standar", "1");
    expect(screen.getByText("Gabungan 2 jenis kayu")).toBeTruthy();
    await act(async () => klik("Simpan pembelian"));
    const serahan = vi.mocked(props.simpan).mock.calls[0]![0];
    expect(serahan).toMatchObject({ jenis: "pembelian", baru: true, hitunganUbah: false });
    expect(serahan.dasar).toMatchObject({ id: "id-baru", cabangId: "c1", status: "draft", judul: "", harga: 0 });
    expect(screen.queryByRole("button", { name: "↶ Urungkan" })).toHaveProperty("disabled", true);
    expect(serahan.dasar.bagian).toEqual([
      { jenisId: "jati", tally: { "v1|12": 4 } },
      { jenisId: "sengon", tally: { "a|21": 2, "b|21": 1 } },
    ]);
    expect(tersimpan()).toEqual({});
    expect(props.cetak).toHaveBeenCalledWith(expect.objectContaining({ id: "id-baru" }));
    expect(screen.getByText(/Beli jati tersimpan dan langsung tampil di aplikasi HP\./)).toBeTruthy();
  });

  it("a form closed without saving leaves the tally as it was", async () => {
    const { props } = tampilkan({ simpan: vi.fn(async () => undefined) });
    ketik("D 12", "4");
    await act(async () => klik("Simpan penjualan"));
    expect(props.cetak).not.toHaveBeenCalled();
    expect(tersimpan()).toEqual({ jati: { "v1|12": 4 } });
  });

  it("a save tried again after its form was closed keeps the record's id; a saved or emptied tally ends it", async () => {
    // The closed form may have written part of the purchase already: a second id would make it two purchases.
    let n = 0;
    const simpan = vi.fn<HalamanKalkulatorProps["simpan"]>(async () => undefined);
    const { props } = tampilkan({ simpan, idBaru: () => `id-${++n}` });
    const tersimpanKali = (ya: boolean) =>
      simpan.mockImplementation(async (s) => (ya ? { ...s.dasar, judul: "Beli jati", status: s.jenis } : undefined));
    ketik("D 12", "4");
    await act(async () => klik("Simpan pembelian"));
    tersimpanKali(true);
    await act(async () => klik("Simpan pembelian"));
    ketik("D 12", "2");
    tersimpanKali(false);
    await act(async () => klik("Simpan pembelian"));
    // Emptying the calculator starts another delivery.
    ketik("D 12", "");
    ketik("D 13", "1");
    await act(async () => klik("Simpan pembelian"));
    expect(vi.mocked(props.simpan).mock.calls.map((c) => c[0].dasar.id)).toEqual(["id-1", "id-1", "id-2", "id-3"]);
  });

  it("a count typed over an older stored key replaces it instead of adding to it", () => {
    localStorage.setItem(KUNCI_TALLY, JSON.stringify({ jati: { "12": 2, "v1|12": 1 } }));
    tampilkan();
    expect(sel("D 12").value).toBe("3");
    ketik("D 12", "5");
    expect(tersimpan()).toEqual({ jati: { "v1|12": 5 } });
  });

  it("the tally in progress survives a reload", () => {
    const { unmount } = tampilkan();
    ketik("D 12", "5×4-2");
    unmount();
    tampilkan();
    expect(sel("D 12").value).toBe("18");
    expect(batang()).toMatch(/^18/);
  });

  it("on the desktop the tally survives a restart that lost the web view's storage", async () => {
    const host = pasangHostPalsu();
    try {
      const { unmount } = tampilkan({ penyimpan: undefined });
      ketik("D 12", "9");
      await waitFor(() => expect(host.simpanan.get(KUNCI_TALLY)).toBe(JSON.stringify({ jati: { "v1|12": 9 } })));
      unmount();
      localStorage.clear();
      tampilkan({ penyimpan: undefined });
      await waitFor(() => expect(sel("D 12").value).toBe("9"));
    } finally {
      lepasHostPalsu();
    }
  });

  it("a browser that refuses to keep the tally is told once, and counting goes on", async () => {
    const penuh: Penyimpan = { baca: () => undefined, tulis: () => false, hapus: () => {} };
    tampilkan({ penyimpan: penuh });
    ketik("D 12", "2");
    ketik("D 13", "3");
    expect((await screen.findAllByRole("alert")).map((e) => e.textContent)).toEqual([PESAN_GAGAL_SIMPAN_LOKAL]);
    ketik("D 14", "1");
    window.dispatchEvent(new Event("pagehide"));
    expect(screen.getAllByRole("alert")).toHaveLength(1);
    expect(batang()).toMatch(/^6/);
  });

  it("without the transaction right there are no save buttons but the value stays", () => {
    tampilkan({ bolehTransaksi: false });
    ketik("D 12", "4");
    expect(screen.queryByRole("button", { name: /Simpan/ })).toBeNull();
    expect(screen.getByText("Nilai (harga pengaturan)")).toBeTruthy();
    expect(screen.getByText("Akun Anda hanya bisa menghitung. Draft Tally disimpan lewat aplikasi HP.")).toBeTruthy();
  });
});

describe("narrow layout", () => {
  it("the keypad appends operators and Lanjut walks down the rows; the last cell closes the keypad", () => {
    tampilkan({ sempit: true });
    sel("D 13").focus();
    ketik("D 13", "10");
    fireEvent.click(screen.getByRole("button", { name: "+" }));
    fireEvent.click(screen.getByRole("button", { name: "×" }));
    expect(sel("D 13").value).toBe("10×");
    ketik("D 13", "10×3");
    klik("Lanjut ↓");
    expect(document.activeElement).toBe(sel("D 14"));
    klik("Lanjut ↓");
    expect(document.activeElement).not.toBe(sel("D 14"));
    expect(tersimpan()).toEqual({ jati: { "v1|13": 30 } });
  });

  it("merging a non-empty last column into the previous one keeps the tally total", () => {
    tampilkan({ sempit: true });
    ketik("D 12", "3");
    klik("+ Kolom");
    ketik("D 12 kolom 2", "4");
    expect(screen.getByText("2 kolom isian · semua dijumlahkan jadi 7 btg di nota")).toBeTruthy();
    klik("Hapus kolom terakhir");
    const dialog = within(screen.getByRole("dialog", { name: "Hapus kolom 2?" }));
    expect(dialog.getByText("Kolom 2 berisi 4 batang.")).toBeTruthy();
    fireEvent.click(dialog.getByRole("button", { name: "Gabung ke kolom 1" }));
    expect(tersimpan()).toEqual({ jati: { "v1|12": 7 } });
    expect(sel("D 12").value).toBe("7");
    expect(JSON.parse(localStorage.getItem("rimbawan-web-kolom-tally")!)).toEqual({});
  });

  it("dropping the last column's counts reduces the tally", () => {
    tampilkan({ sempit: true });
    ketik("D 12", "3");
    klik("+ Kolom");
    ketik("D 12 kolom 2", "4");
    klik("Hapus kolom terakhir");
    klik("Buang isinya");
    expect(tersimpan()).toEqual({ jati: { "v1|12": 3 } });
  });

  it("Diameter lain adds a diameter outside the range; its count reads a thousands point as grouping", () => {
    tampilkan({ sempit: true });
    klik("Diameter lain");
    const dialog = within(screen.getByRole("dialog", { name: "Tambah diameter lain" }));
    fireEvent.change(dialog.getByLabelText("Diameter (cm)"), { target: { value: "7,5" } });
    fireEvent.change(dialog.getByLabelText("Jumlah batang"), { target: { value: "1.200" } });
    fireEvent.click(dialog.getByRole("button", { name: "Tambah" }));
    expect(tersimpan()).toEqual({ jati: { "v1|7.5": 1200 } });
  });

  it("the floating total lists each filled tab, and choosing one opens it", () => {
    tampilkan({ sempit: true });
    ketik("D 12", "2");
    fireEvent.click(screen.getByRole("tab", { name: /Sengon/ }));
    ketik("D 21 Super", "3");
    fireEvent.click(screen.getByRole("button", { name: /Total 2 tab/ }));
    const daftar = within(screen.getByRole("list", { name: "Total per tab" }));
    expect(daftar.getAllByRole("listitem").map((x) => x.textContent!.split(":")[0])).toEqual(["Jati", "Sengon"]);
    fireEvent.click(daftar.getByRole("button", { name: /Jati/ }));
    expect(screen.getByRole("tab", { name: /Jati/ }).getAttribute("aria-selected")).toBe("true");
    expect(screen.getByRole("button", { name: "Simpan semua" })).toBeTruthy();
  });

  it("Simpan without logs alerts; with logs it asks purchase or sale", async () => {
    const { props } = tampilkan({ sempit: true });
    klik("Simpan");
    expect(props.peringatan).toHaveBeenCalledWith("Isi jumlah batang minimal satu diameter.");
    ketik("D 12", "2");
    fireEvent.click(screen.getAllByRole("button", { name: "Simpan" })[0]!);
    const dialog = within(screen.getByRole("dialog", { name: "Simpan sebagai" }));
    expect(dialog.getByText("Draft perhitungan hanya bisa disimpan di aplikasi HP.")).toBeTruthy();
    await act(async () => fireEvent.click(dialog.getByRole("button", { name: /Penjualan/ })));
    expect(vi.mocked(props.simpan).mock.calls[0]![0]).toMatchObject({ jenis: "penjualan", dasar: { jenisId: "jati", tally: { "v1|12": 2 } } });
  });

  it("without the transaction right the value card is replaced by the explanation", () => {
    tampilkan({ sempit: true, bolehTransaksi: false });
    expect(screen.queryByRole("button", { name: "Simpan" })).toBeNull();
    expect(screen.getByText(/Akun Anda hanya bisa menghitung\. Harga & transaksi diproses admin/)).toBeTruthy();
  });

  it("single-log mode measures logs into a list that is never saved", () => {
    tampilkan({ sempit: true });
    klik("Ukur per batang");
    expect(screen.getByRole("status").textContent).toBe("Isi ukuran pangkal");
    fireEvent.change(screen.getByLabelText("Diameter pangkal (cm)"), { target: { value: "32" } });
    fireEvent.change(screen.getByLabelText("Diameter ujung (cm)"), { target: { value: "28" } });
    expect(screen.getByRole("status").textContent).toBe("Isi panjang log");
    fireEvent.change(screen.getByLabelText("Panjang (m)"), { target: { value: "2" } });
    fireEvent.change(screen.getByLabelText("Jumlah batang"), { target: { value: "2,9" } });
    expect(screen.getByRole("status").textContent).toBe("Volume per batang: 0,1414 m³");
    klik("+ Tambah ke daftar");
    const daftar = within(screen.getByRole("list", { name: "Daftar ukur" }));
    expect(daftar.getByRole("listitem").textContent).toContain("Brereton · 32/28 cm × 2 m × 2");
    expect(screen.getByText((_, el) => el?.getAttribute("data-nilai") === "volume").textContent).toBe("0,2827 m³");
    expect(tersimpan()).toEqual({});
    klik("‹ Tabel diameter");
    expect(sel("D 12")).toBeTruthy();
  });
});

describe("editing a saved tally", () => {
  const jual: Rekaman = {
    id: "r1",
    status: "penjualan",
    jenisId: "jati",
    tally: { "v1|12": 6 },
    nilai: 500000,
    items: [{ id: "x", metode: "huber", mode: "diameter", tengah: 12, panjang: 1.3, jumlah: 6, volumeSatuan: 0.0147 }],
    transaksi: { noNota: "RB-J-2612-0001", pihak: "Toko Maju" },
  };

  it("loads the sale, offers only its own kind, and cancelling restores exactly the earlier contents", () => {
    localStorage.setItem(KUNCI_TALLY, JSON.stringify({ jati: { "v1|10": 2 }, sengon: { "a|20": 1 } }));
    sessionStorage.setItem(KUNCI_MINTA_UBAH, "r1");
    const { props } = tampilkan({ riwayat: [jual] });
    expect(screen.getByText("Mengubah hitungan penjualan RB-J-2612-0001 · Toko Maju")).toBeTruthy();
    expect(screen.getByText(/^Semula 6 batang · 0,0882 m³ · Rp 500\.000\. Perbaiki isian/)).toBeTruthy();
    expect(sessionStorage.getItem(KUNCI_MINTA_UBAH)).toBeNull();
    expect(sel("D 12").value).toBe("6");
    expect(screen.queryByRole("button", { name: "Simpan pembelian" })).toBeNull();
    ketik("D 12", "8");
    klik("Batal ubah");
    expect(props.konfirmasi).toHaveBeenCalledWith("Batalkan perubahan hitungan? Transaksi tetap seperti semula.");
    expect(tersimpan()).toEqual({ jati: { "v1|10": 2 }, sengon: { "a|20": 1 } });
    expect(localStorage.getItem(KUNCI_UBAH)).toBeNull();
    expect(screen.queryByText(/Mengubah hitungan/)).toBeNull();
  });

  it("saving the edit hands over the same transaction and gives the earlier contents back", async () => {
    localStorage.setItem(KUNCI_TALLY, JSON.stringify({ sengon: { "a|20": 1 } }));
    sessionStorage.setItem(KUNCI_MINTA_UBAH, "r1");
    const { props } = tampilkan({ riwayat: [jual] });
    ketik("D 12", "8");
    await act(async () => klik("Simpan perubahan"));
    expect(vi.mocked(props.simpan).mock.calls[0]![0]).toMatchObject({
      jenis: "penjualan",
      baru: false,
      hitunganUbah: true,
      dasar: { id: "r1", jenisId: "jati", tally: { "v1|12": 8 }, transaksi: { noNota: "RB-J-2612-0001" } },
    });
    expect(tersimpan()).toEqual({ sengon: { "a|20": 1 } });
  });

  it("a species hidden elsewhere during the edit stays a tab and keeps its logs in the saved record", async () => {
    const dua: Rekaman = {
      id: "r3",
      status: "penjualan",
      bagian: [{ jenisId: "jati", tally: { "v1|12": 6 } }, { jenisId: "sengon", tally: { "a|20": 2 } }],
      nilai: 500000,
      transaksi: { noNota: "RB-J-2612-0003", pihak: "Toko Maju" },
    };
    sessionStorage.setItem(KUNCI_MINTA_UBAH, "r3");
    const { props, rerender } = tampilkan({ riwayat: [dua] });
    expect(screen.getByText(/^Mengubah hitungan penjualan RB-J-2612-0003/)).toBeTruthy();
    rerender(<HalamanKalkulator {...props} jenis={[jati, { ...sengon, tersembunyi: true }]} />);
    ketik("D 12", "8");
    await act(async () => klik("Simpan perubahan"));
    const bagian = (vi.mocked(props.simpan).mock.calls[0]![0].dasar as { bagian?: { jenisId: string; tally: object }[] }).bagian;
    expect(bagian?.map((b) => [b.jenisId, b.tally])).toEqual([
      ["jati", { "v1|12": 8 }],
      ["sengon", { "a|20": 2 }],
    ]);
  });

  it("saving again after a closed form hands over the total the edit began with, not a half-saved one", async () => {
    // The first attempt stored the record at its new total and then failed: its cash entry and debt still hold
    // the old one, and only that tells the form which of them to move.
    sessionStorage.setItem(KUNCI_MINTA_UBAH, "r1");
    const simpan = vi.fn<HalamanKalkulatorProps["simpan"]>(async () => undefined);
    const { props, rerender } = tampilkan({ riwayat: [jual], simpan });
    ketik("D 12", "8");
    await act(async () => klik("Simpan perubahan"));
    const separuh = { ...jual, tally: { "v1|12": 8 }, nilai: 650000, nilaiAkhir: 650000 };
    rerender(<HalamanKalkulator {...props} riwayat={[separuh]} />);
    await act(async () => klik("Simpan perubahan"));
    expect(simpan.mock.calls.map((c) => c[0].dasar.nilaiAkhir)).toEqual([500000, 500000]);
  });

  it("a transaction with a variant the species no longer has is refused and nothing changes", () => {
    localStorage.setItem(KUNCI_TALLY, JSON.stringify({ jati: { "v1|10": 2 } }));
    sessionStorage.setItem(KUNCI_MINTA_UBAH, "r2");
    tampilkan({ riwayat: [{ id: "r2", status: "pembelian", jenisId: "jati", tally: { "v1|12": 1, "v2|12": 5 } }] });
    expect(screen.queryByText(/Mengubah hitungan/)).toBeNull();
    expect(sessionStorage.getItem(KUNCI_MINTA_UBAH)).toBeNull();
    expect(tersimpan()).toEqual({ jati: { "v1|10": 2 } });
  });

  it("waits for the snapshot, and ends when the transaction disappears from a loaded snapshot", () => {
    localStorage.setItem(KUNCI_TALLY, JSON.stringify({ jati: { "v1|10": 2 } }));
    sessionStorage.setItem(KUNCI_MINTA_UBAH, "r1");
    const { rerender, props } = tampilkan({ riwayat: [], siap: false });
    expect(sessionStorage.getItem(KUNCI_MINTA_UBAH)).toBe("r1");
    rerender(<HalamanKalkulator {...props} riwayat={[jual]} siap />);
    expect(sel("D 12").value).toBe("6");
    rerender(<HalamanKalkulator {...props} riwayat={[]} siap={false} />);
    expect(sel("D 12").value).toBe("6");
    rerender(<HalamanKalkulator {...props} riwayat={[]} siap />);
    expect(tersimpan()).toEqual({ jati: { "v1|10": 2 } });
  });
});
