// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { PilihDesimal } from "./PilihDesimal";
import { RumusPerhitungan } from "./RumusPerhitungan";

afterEach(cleanup);

describe("formula card", () => {
  it("opens the dialog with every card in order", () => {
    render(<RumusPerhitungan />);
    expect(screen.getByText("· volume log SNI 0,7854")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Lihat rumus" }));
    const dialog = screen.getByRole("dialog", { name: "Rumus perhitungan" });
    expect([...dialog.querySelectorAll("h4")].map((h) => h.textContent)).toEqual([
      "Volume log (rumus SNI, tabel jenis kayu per diameter)",
      "Metode Brereton",
      "Metode Smalian",
      "Metode Huber",
      "Metode Newton",
      "Kalkulator Balok (kayu olahan)",
      "Keterangan simbol",
    ]);
    expect(dialog.textContent).toContain("V = 0,7854 × ((Dp + Du) / 2)² × L / 10.000");
    expect(dialog.textContent).toContain("0,7854 = π ÷ 4");
    fireEvent.click(screen.getByRole("button", { name: "Tutup" }));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("desimal choice", () => {
  it("offers 1 to 4 digits and reports the choice as a number", () => {
    const onUbah = vi.fn();
    render(<PilihDesimal nilai={4} onUbah={onUbah} />);
    const pilih = screen.getByLabelText("Desimal volume (semua halaman, nota & laporan)") as HTMLSelectElement;
    expect([...pilih.options].map((o) => o.textContent)).toEqual(["1 angka", "2 angka", "3 angka", "4 angka"]);
    fireEvent.change(pilih, { target: { value: "2" } });
    expect(onUbah).toHaveBeenCalledWith(2);
  });
});
