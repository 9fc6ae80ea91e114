// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { lepasHostPalsu } from "../../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "../../cloud/CloudProvider";
import { klienPalsu, organisasi, siapkan } from "../../cloud/uji/penyediaUji";
import { bacaPengaturan, simpanPengaturan } from "../pengaturan";
import { bacaTtd, SetelanDokumenCustom } from "./SetelanDokumenCustom";

function Siap(props: { children: React.ReactNode }) {
  return useCloud().keanggotaan ? <>{props.children}</> : null;
}

afterEach(() => {
  cleanup();
  lepasHostPalsu();
  vi.restoreAllMocks();
  simpanPengaturan({ dokumenCustom: [] });
});

describe("custom sale documents", () => {
  it.each([
    ["Pengirim, Penerima", ["Pengirim", "Penerima"]],
    [" a ,, b , c, d, e ", ["a", "b", "c", "d"]],
    ["", []],
  ])("signer roles %j are read as %j", (teks, ttd) => {
    expect(bacaTtd(teks)).toEqual(ttd);
  });

  it("adds, changes and deletes a document in this browser's settings", async () => {
    render(
      <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={organisasi()} bagian={siapkan()}>
        <Siap>
          <SetelanDokumenCustom />
        </Siap>
      </CloudProvider>,
    );
    expect(await screen.findByText("Belum ada.")).toBeTruthy();
    fireEvent.click(screen.getByText("+ Dokumen custom"));
    const dialog = screen.getByRole("dialog", { name: "Dokumen custom" });
    const simpan = within(dialog).getByText("Simpan") as HTMLButtonElement;
    // A title is required.
    expect(simpan.disabled).toBe(true);
    fireEvent.change(within(dialog).getByPlaceholderText("BERITA ACARA SERAH TERIMA"), { target: { value: "berita acara" } });
    fireEvent.click(within(dialog).getByLabelText(/Tampilkan harga/));
    fireEvent.click(simpan);
    expect(bacaPengaturan().dokumenCustom).toMatchObject([{ judul: "BERITA ACARA", tampilkanHarga: true, ttd: ["Pengirim", "Penerima"] }]);
    expect(screen.getByText(/dengan harga · 2 tanda tangan/)).toBeTruthy();

    fireEvent.click(screen.getByText("Ubah"));
    const ubah = screen.getByRole("dialog", { name: "Ubah dokumen" });
    fireEvent.change(within(ubah).getByLabelText(/Kolom tanda tangan/), { target: { value: "Pengirim, Sopir, Penerima" } });
    fireEvent.click(within(ubah).getByText("Simpan"));
    expect(bacaPengaturan().dokumenCustom).toMatchObject([{ judul: "BERITA ACARA", ttd: ["Pengirim", "Sopir", "Penerima"] }]);

    const tanya = vi.spyOn(window, "confirm").mockReturnValueOnce(false).mockReturnValueOnce(true);
    fireEvent.click(screen.getByText("Hapus"));
    expect(bacaPengaturan().dokumenCustom).toHaveLength(1);
    fireEvent.click(screen.getByText("Hapus"));
    expect(tanya).toHaveBeenCalledWith("Hapus dokumen BERITA ACARA?");
    expect(bacaPengaturan().dokumenCustom).toEqual([]);
  });
});
