// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SEMUA_KUNCI } from "./akses";
import { EditorAkses } from "./EditorAkses";

afterEach(cleanup);

function pasang(akses: string[] | null) {
  const simpan = vi.fn();
  render(<EditorAkses akses={akses} nama="Budi" simpan={simpan} />);
  const pilih = screen.getByLabelText("Hak akses Budi") as HTMLSelectElement;
  return { simpan, pilih, buka: () => fireEvent.click(screen.getByRole("button", { name: "Rincian akses Budi" })) };
}

describe("access editor", () => {
  it("offers Akses khusus only for a list that matches no preset", () => {
    expect(pasang(["kas"]).pilih.value).toBe("khusus");
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Tally", "Admin / kasir", "Semua menu", "Akses khusus"]);
    cleanup();
    expect(pasang([...SEMUA_KUNCI, "gaji"]).pilih.value).toBe("semua");
    expect(screen.queryByRole("option", { name: "Akses khusus" })).toBeNull();
  });

  it("unticking a key of a missing list stores the other eleven; salaries are ticked apart", () => {
    const { simpan, buka } = pasang(null);
    buka();
    expect(screen.getByRole("button", { name: "Rincian akses Budi" }).textContent).toBe("▲");
    fireEvent.click(screen.getByLabelText("Laporan"));
    expect(simpan).toHaveBeenLastCalledWith(SEMUA_KUNCI.filter((k) => k !== "laporan"));
    const gaji = screen.getByLabelText(/Gaji & kasbon/);
    expect(gaji.closest("label")!.title).toBe('Melihat & mengubah gaji karyawan. Tidak termasuk "Semua menu"; harus dicentang khusus.');
    fireEvent.click(gaji);
    expect(simpan).toHaveBeenLastCalledWith([...SEMUA_KUNCI, "gaji"]);
  });

  it("picking a preset stores its keys and keeps the salary right", () => {
    const { simpan, pilih } = pasang(["kas", "gaji"]);
    fireEvent.change(pilih, { target: { value: "tally" } });
    expect(simpan).toHaveBeenLastCalledWith(["dashboard", "calculator", "riwayat", "kendaraan", "gaji"]);
    fireEvent.change(pilih, { target: { value: "semua" } });
    expect(simpan).toHaveBeenLastCalledWith([...SEMUA_KUNCI, "gaji"]);
  });
});
