// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { lepasHostPalsu } from "../../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "../CloudProvider";
import { GalatBackend } from "../galat";
import { klienPalsu, organisasi, P, siapkan } from "../uji/penyediaUji";
import { DialogCabang, useHapusCabang } from "./DialogCabang";
import { DialogPerusahaan } from "./DialogPerusahaan";
import type { OrganisasiPalsu } from "./uji/organisasiPalsu";

function Siap(props: { children: React.ReactNode }) {
  return useCloud().keanggotaan ? <>{props.children}</> : null;
}

function TombolHapus() {
  const { hapus, galat } = useHapusCabang();
  return (
    <>
      <button type="button" onClick={() => void hapus({ id: "B", nama: "Kudus", alamat: "" })}>
        hapus
      </button>
      {galat && <p data-testid="galat">{galat}</p>}
    </>
  );
}

function pasang(org: OrganisasiPalsu, isi: React.ReactNode) {
  render(
    <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={org} bagian={siapkan()}>
      <Siap>{isi}</Siap>
    </CloudProvider>,
  );
}

afterEach(() => {
  cleanup();
  lepasHostPalsu();
  vi.restoreAllMocks();
});

describe("owner dialogs", () => {
  it("a branch needs a name; a saved one reloads the team and says so", async () => {
    const org = organisasi();
    const tutup = vi.fn();
    pasang(org, <DialogCabang tutup={tutup} />);
    const dialog = await screen.findByRole("dialog", { name: "Cabang baru" });
    fireEvent.click(screen.getByText("Simpan"));
    expect(await within(dialog).findByText('Isi nama cabang, mis. "Cabang Kudus".')).toBeTruthy();
    expect(org.panggilan).not.toContain("tambahCabang");

    fireEvent.change(screen.getByLabelText("Nama cabang"), { target: { value: " Kudus " } });
    fireEvent.click(screen.getByText("Simpan"));
    await waitFor(() => expect(tutup).toHaveBeenCalled());
    expect(org.panggilan.slice(-3)).toEqual(["tambahCabang", `anggota user-1`, `cabang ${P}`]);
    expect(screen.getByRole("status").textContent).toContain("Cabang Kudus disimpan.");
  });

  it("deleting asks first and words a refusal for the owner", async () => {
    const org = organisasi();
    org.hapusCabang = async () => {
      throw new GalatBackend({ code: "23503", message: "violates foreign key constraint" }, 409);
    };
    org.hitungPemakaian = async (tabel) => (tabel === "utang" ? 2 : 0);
    const tanya = vi.spyOn(window, "confirm").mockReturnValueOnce(false).mockReturnValueOnce(true);
    pasang(org, <TombolHapus />);
    fireEvent.click(await screen.findByText("hapus"));
    expect(tanya).toHaveBeenCalledWith(
      "Hapus cabang Kudus? Hanya bisa bila belum punya transaksi, kas, atau utang. Anggotanya pindah ke cabang utama.",
    );
    fireEvent.click(screen.getByText("hapus"));
    expect((await screen.findByTestId("galat")).textContent).toBe(
      "Cabang Kudus tidak bisa dihapus karena masih punya 2 utang/piutang. Hapus atau pindahkan data tersebut lebih dulu.",
    );
  });

  it("company data needs a name, and without the logo column the picker gives way to the setup text", async () => {
    const org = organisasi();
    org.bacaLogo = async () => {
      throw new GalatBackend({ code: "PGRST205", message: "Could not find the 'logo' column" }, 400);
    };
    pasang(org, <DialogPerusahaan tutup={() => undefined} />);
    const dialog = await screen.findByRole("dialog", { name: "Data perusahaan" });
    expect(
      await screen.findByText("Penyimpanan logo belum siap di server. Jalankan logo-usaha-1.0.95.sql di Supabase dulu."),
    ).toBeTruthy();
    expect(screen.queryByText("Pilih logo")).toBeNull();
    fireEvent.change(screen.getByLabelText("Nama usaha"), { target: { value: "  " } });
    fireEvent.click(screen.getByText("Simpan"));
    expect(await within(dialog).findByText("Isi nama usaha.")).toBeTruthy();
    expect(org.panggilan).not.toContain("ubahPerusahaan");
  });
});
