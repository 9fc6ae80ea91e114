// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { JenisKayu } from "../../measure/jenisKayu";
import { DialogFormLapangan } from "./DialogFormLapangan";
import { STATUS_SINKRON, type AkunSetelan } from "./simpanan";
import { KUNCI_FORM_LAPANGAN, type SetelanForm } from "./setelan";

const jenis: JenisKayu = { id: "m", nama: "Meranti", dMin: 20, dMax: 30, langkah: 1, varian: [{ id: "v1", label: "", panjang: 130, harga: 1 }] };
const usaha = { nama: "UD Rimba", cabang: "", alamat: "", telepon: "", lokasi: "" };

/** The account's metadata as the backend keeps it, shared by both "devices". */
function akunBersama() {
  let isi: SetelanForm | null = null;
  const tulis = vi.fn(async (s: SetelanForm) => {
    isi = structuredClone(s);
  });
  const akun: AkunSetelan = { baca: async () => (isi ? structuredClone(isi) : null), tulis };
  return { akun, tulis };
}

// The preview measures its box; jsdom has no layout to observe.
beforeEach(() => {
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
});

afterEach(() => {
  vi.unstubAllGlobals();
  cleanup();
  vi.useRealTimers();
  localStorage.clear();
});

describe("field form dialog", () => {
  it("a style changed on one device shows on another device of the account once the account copy is read", async () => {
    const bersama = akunBersama();
    const a = render(<DialogFormLapangan jenis={jenis} usaha={usaha} akun={bersama.akun} onTutup={() => undefined} />);
    await screen.findByText(STATUS_SINKRON.tersimpan);
    vi.useFakeTimers();
    fireEvent.click(screen.getByRole("tab", { name: "Gaya" }));
    fireEvent.click(screen.getByRole("button", { name: "Biru" }));
    // Kept here at once, sent only after the pause.
    expect(JSON.parse(localStorage.getItem(KUNCI_FORM_LAPANGAN)!).setelan.gaya).toEqual({ warna: "biru" });
    expect(bersama.tulis).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTimeAsync(800));
    expect(bersama.tulis).toHaveBeenCalledTimes(1);
    vi.useRealTimers();
    a.unmount();

    // The second device has its own browser storage, with nothing in it.
    localStorage.clear();
    render(<DialogFormLapangan jenis={jenis} usaha={usaha} akun={bersama.akun} onTutup={() => undefined} />);
    await waitFor(() => expect(JSON.parse(localStorage.getItem(KUNCI_FORM_LAPANGAN) ?? "{}").setelan?.gaya).toEqual({ warna: "biru" }));
    fireEvent.click(screen.getByRole("tab", { name: "Gaya" }));
    expect(screen.getByRole("button", { name: "Biru" }).getAttribute("aria-pressed")).toBe("true");
  });

  it("an unreachable account keeps the change in the browser and says so", async () => {
    const akun: AkunSetelan = { baca: async () => null, tulis: async () => Promise.reject(new Error("offline")) };
    render(<DialogFormLapangan jenis={jenis} usaha={usaha} akun={akun} onTutup={() => undefined} />);
    fireEvent.click(screen.getByRole("radio", { name: "Pengiriman" }));
    await screen.findByText(STATUS_SINKRON.gagal, {}, { timeout: 3000 });
    expect(JSON.parse(localStorage.getItem(KUNCI_FORM_LAPANGAN)!).jenis).toBe("pengiriman");
  });

  it("several copies print as one job named by its sheet count; unreadable copies read as one", () => {
    render(<DialogFormLapangan jenis={jenis} usaha={usaha} onTutup={() => undefined} />);
    const lembar = screen.getByLabelText("Lembar");
    fireEvent.change(lembar, { target: { value: "4" } });
    expect(screen.getByRole("button", { name: "Cetak 4 lembar" })).toBeTruthy();
    fireEvent.change(lembar, { target: { value: "abc" } });
    expect(screen.getByRole("button", { name: "Cetak" })).toBeTruthy();
  });

  it("a custom table column goes into the form and the default layout removes it again", () => {
    vi.spyOn(window, "confirm").mockReturnValue(true);
    render(<DialogFormLapangan jenis={jenis} usaha={usaha} onTutup={() => undefined} />);
    fireEvent.click(screen.getByRole("button", { name: "+ Kolom tabel" }));
    fireEvent.change(screen.getByLabelText("Nama kolom"), { target: { value: "Cacat" } });
    expect(document.querySelector("iframe")!.getAttribute("srcdoc")).toContain("<th>Cacat</th>");
    fireEvent.click(screen.getByRole("button", { name: "Kembalikan tampilan bawaan" }));
    expect(document.querySelector("iframe")!.getAttribute("srcdoc")).not.toContain("Cacat");
    expect(screen.queryByRole("button", { name: "Kembalikan tampilan bawaan" })).toBeNull();
  });
  it("the title's size, weight, slant, underline and alignment are set in the style tab and printed", () => {
    render(<DialogFormLapangan jenis={jenis} usaha={usaha} onTutup={() => undefined} />);
    fireEvent.click(screen.getByRole("tab", { name: "Gaya" }));
    for (let i = 0; i < 20; i++) fireEvent.click(screen.getByRole("button", { name: "Besarkan judul" }));
    fireEvent.click(screen.getByRole("button", { name: "Besarkan huruf" }));
    fireEvent.click(screen.getByLabelText("Tebal"));
    fireEvent.click(screen.getByLabelText("Miring"));
    fireEvent.click(screen.getByLabelText("Garis bawah"));
    fireEvent.click(screen.getByLabelText("Kanan"));
    expect(screen.getByText("22 pt")).toBeTruthy();
    expect(screen.getByText("11 pt")).toBeTruthy();
    const disimpan = JSON.parse(localStorage.getItem(KUNCI_FORM_LAPANGAN)!) as SetelanForm;
    expect(disimpan.setelan.gaya).toEqual({ ukuran: 11, ukuranJudul: 22, judulTebal: false, judulMiring: true, judulGaris: true, rataJudul: "kanan" });
    const html = (screen.getByTitle("Pratinjau dokumen") as HTMLIFrameElement).srcdoc;
    expect(html).toContain(".fl .fl-judul{font-size:22pt;font-weight:400;font-style:italic;text-decoration:underline;text-align:right;");
  });

  it("opened right after a new species it says so and can be left for later", () => {
    const tutup = vi.fn();
    render(<DialogFormLapangan jenis={jenis} usaha={usaha} jenisBaru onTutup={tutup} />);
    expect(screen.getByText(/tersimpan\. Dokumen lapangan untuk turus sudah dibuat sesuai format jenis ini\./).textContent).toBe(
      "Jenis Meranti tersimpan. Dokumen lapangan untuk turus sudah dibuat sesuai format jenis ini. Cetak sekarang, atau nanti lewat tombol Dokumen lapangan di daftar jenis kayu.",
    );
    fireEvent.click(screen.getByRole("button", { name: "Nanti saja" }));
    expect(tutup).toHaveBeenCalled();
  });
});
