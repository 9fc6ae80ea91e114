// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { useState } from "react";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import type { JenisKayu } from "../jenisKayu";
import { AturHarga } from "./AturHarga";

afterEach(cleanup);

const jenis = (id: string, nama: string, harga: number, lain: Partial<JenisKayu> = {}): JenisKayu => ({
  id, nama, harga, dMin: 10, dMax: 40, varian: [{ id: "v1", label: "", panjang: 130, harga }], ...lain,
});

/** The tool over an in-memory store whose writes of `tolak` fail, re-rendered with the stored records. */
function Panggung(props: { awal: JenisKayu[]; tolak: Set<string> }) {
  const [isi, setIsi] = useState(props.awal);
  return (
    <>
      <AturHarga
        jenis={isi}
        konfirmasi={() => true}
        pesanGalat={(g) => String((g as Error).message)}
        simpan={async (j) => {
          if (props.tolak.has(j.id)) throw new Error("Koneksi terputus.");
          setIsi((lama) => lama.map((x) => (x.id === j.id ? j : x)));
        }}
      />
      <div data-testid="harga">{isi.map((j) => j.harga).join(" ")}</div>
    </>
  );
}

describe("the set-prices tool", () => {
  it("a write failing halfway shows the error and still offers the undo of what was written", async () => {
    const tolak = new Set(["c"]);
    render(<Panggung awal={[jenis("a", "Akasia", 1000000), jenis("c", "Cempaka", 2000000)]} tolak={tolak} />);
    fireEvent.change(screen.getByLabelText("Besar perubahan (%)"), { target: { value: "10" } });
    fireEvent.click(screen.getByRole("button", { name: "Terapkan ke 2 jenis" }));
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", "Koneksi terputus.");
    expect(screen.getByRole("status").textContent).toContain("Harga 1 jenis kayu baru diubah.");
    expect(screen.getByTestId("harga").textContent).toBe("1100000 2000000");

    fireEvent.click(screen.getByRole("button", { name: "Urungkan" }));
    await screen.findByText("1000000 2000000");
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("refuses to apply while a chosen species cannot change, and with none chosen", () => {
    render(<Panggung awal={[jenis("a", "Akasia", 1000000), jenis("k", "Karet", 0, { tersembunyi: true })]} tolak={new Set()} />);
    fireEvent.change(screen.getByLabelText("Besar perubahan (%)"), { target: { value: "10" } });
    expect(screen.getByRole("button", { name: "Terapkan ke 1 jenis" })).toHaveProperty("disabled", false);
    fireEvent.click(screen.getByLabelText("Karet (tersembunyi)"));
    expect(screen.getByRole("button", { name: "Terapkan ke 2 jenis" })).toHaveProperty("disabled", true);
    fireEvent.click(screen.getByRole("button", { name: "Kosongkan" }));
    expect(screen.getByRole("button", { name: "Pilih jenis kayu" })).toHaveProperty("disabled", true);
    expect(screen.getByText("Pilih jenis kayu untuk melihat perubahan harga.")).toBeTruthy();
  });
});
