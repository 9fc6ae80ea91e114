// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { GalatBackend } from "../../cloud/galat";
import type { JenisKayu } from "../jenisKayu";
import { HalamanJenis, type HalamanJenisProps } from "./HalamanJenis";

afterEach(cleanup);

const jati: JenisKayu = {
  id: "jati",
  nama: "Jati",
  varian: [{ id: "v1", label: "", panjang: 200, harga: 2000000 }],
  panjang: 200,
  harga: 2000000,
  dMin: 10,
  dMax: 60,
  langkah: 2,
  spek: "lurus",
};
const akasia: JenisKayu = { id: "akasia", nama: "Akasia", panjang: 130, harga: 0, dMin: 8, dMax: 50, langkah: 1, tersembunyi: true };

function tampilkan(isi: Partial<HalamanJenisProps> = {}) {
  const props: HalamanJenisProps = {
    jenis: [jati, akasia],
    rekap: [{ jenisId: "jati" }, { bagian: [{ jenisId: "jati" }] }, { jenisId: "akasia", dihapus: "2026-12-01T00:00:00.000Z" }],
    pemilik: true,
    simpan: vi.fn(async () => {}),
    hapus: vi.fn(async () => {}),
    bukaDokumenLapangan: vi.fn(),
    setelahJenisBaru: vi.fn(),
    konfirmasi: vi.fn(() => true),
    idBaru: () => "id-baru",
    ...isi,
  };
  render(<HalamanJenis {...props} />);
  return props;
}

const baris = (nama: string) => screen.getByText(nama, { selector: "strong" }).closest("tr")!;
const klik = (nama: string, dalam: HTMLElement = document.body) => fireEvent.click(within(dalam).getByRole("button", { name: nama }));
const isi = (label: string, nilai: string, i = 0) =>
  fireEvent.change(screen.getAllByLabelText(label)[i]!, { target: { value: nilai } });

describe("species list", () => {
  it("lists species by name with their texts, usage and hidden badge", () => {
    tampilkan();
    const rows = screen.getAllByRole("row").slice(1);
    expect(rows.map((r) => r.querySelector("strong")!.textContent)).toEqual(["Akasia", "Jati"]);
    expect(baris("Jati").textContent).toContain("200 cm · Rp 2.000.000/m³");
    expect(baris("Jati").textContent).toContain("10–60 cm, langkah 2");
    expect(within(baris("Jati")).getByText("2 transaksi")).toBeTruthy();
    expect(within(baris("Akasia")).getByText("0 transaksi")).toBeTruthy();
    expect(within(baris("Akasia")).getByText("disembunyikan")).toBeTruthy();
    expect(within(baris("Akasia")).getByRole("button", { name: "Tampilkan" })).toBeTruthy();
  });

  it("shows the empty text", () => {
    tampilkan({ jenis: [] });
    expect(screen.getByText("Belum ada jenis kayu di cloud.")).toBeTruthy();
  });

  it("staff see the owner-only notice and no editing, even when asked to open a new species", () => {
    const p = tampilkan({ pemilik: false, bukaBaru: true });
    expect(screen.getByText("Jenis kayu & harga hanya bisa diubah oleh pemilik.")).toBeTruthy();
    expect(screen.queryByRole("dialog")).toBeNull();
    for (const nama of ["+ Jenis kayu", "Ubah", "Sembunyikan", "Tampilkan", "Hapus"]) {
      expect(screen.queryByRole("button", { name: nama })).toBeNull();
    }
    klik("Dokumen lapangan", baris("Jati"));
    expect(p.bukaDokumenLapangan).toHaveBeenCalledWith(jati);
  });

  it("refuses to delete a species in use", () => {
    const p = tampilkan();
    klik("Hapus", baris("Jati"));
    expect(screen.getByRole("alert").textContent).toBe("Jati sudah dipakai di transaksi. Sembunyikan saja dari Kalkulator.");
    expect(p.konfirmasi).not.toHaveBeenCalled();
    expect(p.hapus).not.toHaveBeenCalled();
  });

  it("deletes a species used only by a deleted transaction after confirmation", async () => {
    const p = tampilkan();
    klik("Hapus", baris("Akasia"));
    expect(p.konfirmasi).toHaveBeenCalledWith('Hapus jenis "Akasia"? Ikut terhapus di semua HP tim.');
    await waitFor(() => expect(p.hapus).toHaveBeenCalledWith(akasia));
  });

  it("keeps the species when the confirmation is declined", () => {
    const p = tampilkan({ konfirmasi: () => false });
    klik("Hapus", baris("Akasia"));
    expect(p.hapus).not.toHaveBeenCalled();
  });

  it("hides and shows through the store and reports a refusal", async () => {
    const p = tampilkan({
      simpan: vi.fn(async (j: JenisKayu) => {
        if (j.id === "akasia") throw new Error("Hanya pemilik yang boleh mengubah.");
      }),
    });
    klik("Sembunyikan", baris("Jati"));
    await waitFor(() => expect(p.simpan).toHaveBeenCalledWith({ ...jati, tersembunyi: true }));
    klik("Tampilkan", baris("Akasia"));
    const terlihat = { ...akasia };
    delete terlihat.tersembunyi;
    await waitFor(() => expect(p.simpan).toHaveBeenLastCalledWith(terlihat));
    expect((await screen.findByRole("alert")).textContent).toBe("Hanya pemilik yang boleh mengubah.");
  });
});

describe("species editor", () => {
  it("creates a species with grades and classes, then hands it on", async () => {
    const p = tampilkan({ bukaBaru: true });
    const dialog = screen.getByRole("dialog", { name: "Jenis kayu baru" });
    expect(within(dialog).getByText("Input / kolom (1/3)")).toBeTruthy();
    isi("Nama jenis kayu", "Log Sengon");
    isi("Harga (Rp/m³)", "150.000,5");
    klik("+ Grade (panjang sama)", dialog);
    expect(screen.getAllByLabelText("Grade / label (opsional)").map((e) => (e as HTMLInputElement).value)).toEqual([
      "Super",
      "Standar",
    ]);
    isi("Diameter min (cm)", "15");
    expect(within(dialog).getByText("36 baris diameter di tabel.")).toBeTruthy();
    fireEvent.click(screen.getByLabelText("Harga berbeda per kelas diameter"));
    expect(screen.getAllByLabelText("Harga di luar kelas (Rp/m³)")).toHaveLength(2);
    expect(screen.getAllByLabelText("D min").map((e) => (e as HTMLInputElement).value)).toEqual(["15", "20", "25", "30", "40"]);
    expect(dialog.textContent).toContain("Contoh: D 15–19, D 20–24, D 25–29");
    isi("Harga Super", "1.000.000");
    isi("Harga Standar", "800.000");
    klik("Simpan", dialog);

    await waitFor(() => expect(p.setelahJenisBaru).toHaveBeenCalled());
    const ditulis = vi.mocked(p.simpan).mock.calls[0]![0];
    expect(ditulis).toMatchObject({ id: "id-baru", nama: "Log Sengon", harga: 150000, dMin: 15, dMax: 50, langkah: 1 });
    expect(ditulis.varian!.map((v) => [v.label, v.panjang, v.harga])).toEqual([["Super", 130, 150000], ["Standar", 130, 0]]);
    expect(ditulis.hargaKelas![0]).toEqual({ dMin: 15, dMax: 19, harga: 1000000, hargaVarian: { [ditulis.varian![1]!.id]: 800000 } });
    expect(ditulis.hargaKelas!.at(-1)).toMatchObject({ dMin: 40, dMax: 999, harga: 0 });
    expect(p.setelahJenisBaru).toHaveBeenCalledWith(ditulis);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("stops at the first failed check without writing", () => {
    const p = tampilkan();
    klik("+ Jenis kayu");
    klik("Simpan", screen.getByRole("dialog"));
    expect(screen.getByRole("alert").textContent).toBe('Isi nama jenis kayu, misalnya "Log Sengon".');
    expect(p.simpan).not.toHaveBeenCalled();
  });

  it("keeps the dialog open with the translated refusal when the write fails", async () => {
    const tolak = new GalatBackend({ code: "42501", message: "new row violates row-level security policy" }, 403);
    tampilkan({ simpan: vi.fn(async () => Promise.reject(tolak)) });
    klik("Ubah", baris("Jati"));
    const dialog = screen.getByRole("dialog", { name: "Ubah Jati" });
    klik("Simpan", dialog);
    expect((await within(dialog).findByRole("alert")).textContent).toBe("Server menolak: peran Anda tidak diizinkan mengubah data ini.");
    expect(screen.getByRole("dialog")).toBe(dialog);
  });

  it("changes an existing species in place and adds a length column", async () => {
    const p = tampilkan();
    klik("Ubah", baris("Jati"));
    const dialog = screen.getByRole("dialog", { name: "Ubah Jati" });
    klik("+ Panjang lain", dialog);
    expect(screen.getAllByLabelText("Panjang cm").map((e) => (e as HTMLInputElement).value)).toEqual(["200", "100"]);
    klik("+ Panjang lain", dialog);
    expect(within(dialog).queryByRole("button", { name: "+ Panjang lain" })).toBeNull();
    fireEvent.click(within(dialog).getAllByRole("button", { name: "Hapus input" })[2]!);
    klik("Simpan", dialog);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    const ditulis = vi.mocked(p.simpan).mock.calls[0]![0];
    expect(ditulis).toMatchObject({ id: "jati", spek: "lurus", harga: 2000000 });
    expect(ditulis.varian!.map((v) => v.panjang)).toEqual([200, 100]);
    expect(p.setelahJenisBaru).not.toHaveBeenCalled();
  });
});
