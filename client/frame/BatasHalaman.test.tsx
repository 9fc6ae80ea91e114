// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { PelaporGalat } from "../cloud/galatAplikasiPelapor";
import { JamPalsu } from "../cloud/uji/palsu";
import { BatasHalaman } from "./BatasHalaman";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const gagal = { aktif: true };
function Rapuh() {
  if (gagal.aktif) throw new TypeError("baris tidak ada");
  return <p>Isi halaman</p>;
}

function pasang() {
  let simpanan: string | null = null;
  const pelapor = new PelaporGalat({
    pewaktu: new JamPalsu(),
    baca: () => simpanan,
    tulis: (t) => (simpanan = t),
    online: () => true,
    kirim: async () => undefined,
    lingkungan: () => ({ versi: "web 1", platform: "web Chrome 1", perangkat: "Linux desktop · layar 1×1" }),
    layar: () => "",
  });
  const keBeranda = vi.fn();
  const tampil = (halaman: string) => (
    <BatasHalaman halaman={halaman} pelapor={pelapor} keBeranda={keBeranda}>
      <Rapuh />
    </BatasHalaman>
  );
  return { pelapor, keBeranda, tampil };
}

describe("page error boundary", () => {
  it("replaces a failed page with the card and reports it as a failed screen", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    gagal.aktif = true;
    const u = pasang();
    render(u.tampil("kas"));
    expect(screen.getByRole("alert")).toHaveProperty("textContent", expect.stringContaining("Maaf, terjadi kesalahan"));
    const [laporan] = u.pelapor.daftar();
    expect(laporan).toMatchObject({ sumber: "tampilan", layar: "kas", pesan: "TypeError: baris tidak ada", fatal: false });
    expect(laporan!.stack).toMatch(/\n--\n[\s\S]*Rapuh/);
    fireEvent.click(screen.getByRole("button", { name: "Ke Beranda" }));
    expect(u.keBeranda).toHaveBeenCalledOnce();
  });

  it("Ke Beranda from the home page itself shows the page again", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    gagal.aktif = true;
    const u = pasang();
    render(u.tampil("dashboard"));
    gagal.aktif = false;
    fireEvent.click(screen.getByRole("button", { name: "Ke Beranda" }));
    expect(u.keBeranda).toHaveBeenCalledOnce();
    expect(screen.getByText("Isi halaman")).toBeTruthy();
  });

  it("renders again on Coba lagi, and moving to another page clears the failure", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    gagal.aktif = true;
    const u = pasang();
    const { rerender } = render(u.tampil("kas"));
    gagal.aktif = false;
    fireEvent.click(screen.getByRole("button", { name: "Coba lagi" }));
    expect(screen.getByText("Isi halaman")).toBeTruthy();

    gagal.aktif = true;
    rerender(u.tampil("utang"));
    expect(screen.getByRole("alert")).toBeTruthy();
    gagal.aktif = false;
    rerender(u.tampil("stok"));
    expect(screen.getByText("Isi halaman")).toBeTruthy();
  });
});
