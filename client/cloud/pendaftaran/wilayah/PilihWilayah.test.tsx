// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { PilihWilayah } from "./PilihWilayah";
import { buatPemuatWilayah, type PemuatWilayah } from "./wilayah";

const BERKAS: Record<string, unknown> = {
  "provinsi.json": [["11", "Aceh"], ["12", "Sumatera Utara"]],
  "kab/12.json": [["12.01", "Kabupaten Tapanuli Tengah"]],
  "kec/12.01.json": { kec: [["12.01.01", "Barus"]], desa: { "12.01.01": [["12.01.01.1001", "Pasar Batu Gerigis"], ["12.01.01.2002", "Kinali"]] } },
};

function pemuat(gagal: string[] = []) {
  return buatPemuatWilayah(async (alamat) => {
    const nama = alamat.replace("/wilayah/", "");
    return gagal.includes(nama) || !(nama in BERKAS) ? new Response("", { status: 404 }) : Response.json(BERKAS[nama]);
  });
}

const pilihan = (nama: string) => screen.getByRole("combobox", { name: nama }) as HTMLSelectElement;

afterEach(cleanup);

describe("region picker", () => {
  it("opens a stored village code at all four levels", async () => {
    render(<PilihWilayah kode="12.01.01.1001" wajib={false} onPilih={() => undefined} pemuat={pemuat()} />);
    await waitFor(() => expect(pilihan("Desa / kelurahan").value).toBe("12.01.01.1001"));
    expect([pilihan("Provinsi").value, pilihan("Kabupaten / kota").value, pilihan("Kecamatan").value]).toEqual(["12", "12.01", "12.01.01"]);
    expect(screen.getByRole("option", { name: "Kel. Pasar Batu Gerigis" })).toBeTruthy();
    expect(screen.getByRole("option", { name: "Kinali" })).toBeTruthy();
  });

  it("reports the place on a village, clears lower levels on a change, and shows a load failure", async () => {
    const onPilih = vi.fn();
    render(<PilihWilayah wajib onPilih={onPilih} pemuat={pemuat(["kab/11.json"])} />);
    await screen.findByRole("option", { name: "Sumatera Utara" });
    fireEvent.change(pilihan("Provinsi"), { target: { value: "12" } });
    await screen.findByRole("option", { name: "Kabupaten Tapanuli Tengah" });
    fireEvent.change(pilihan("Kabupaten / kota"), { target: { value: "12.01" } });
    await screen.findByRole("option", { name: "Barus" });
    fireEvent.change(pilihan("Kecamatan"), { target: { value: "12.01.01" } });
    await screen.findByText("Pilih sampai desa / kelurahan.");
    fireEvent.change(pilihan("Desa / kelurahan"), { target: { value: "12.01.01.2002" } });
    expect(onPilih).toHaveBeenLastCalledWith("Desa Kinali, Kec. Barus, Kabupaten Tapanuli Tengah, Sumatera Utara", "12.01.01.2002");

    fireEvent.change(pilihan("Provinsi"), { target: { value: "11" } });
    expect(onPilih).toHaveBeenLastCalledWith("", undefined);
    expect(pilihan("Kecamatan").value).toBe("");
    await screen.findByText("Data wilayah tidak bisa dimuat. Periksa koneksi internet lalu coba lagi.");
  });

  it("keeps the list of the entry chosen last when an earlier choice's file arrives after it", async () => {
    const tunggu = new Map<string, (isi: [string, string][]) => void>();
    const lambat: PemuatWilayah = {
      provinsi: async () => [["11", "Aceh"], ["12", "Sumatera Utara"]],
      kabupaten: (p) => new Promise((selesai) => tunggu.set(p, selesai)),
      kecamatan: async () => [],
      desa: async () => [],
    };
    render(<PilihWilayah wajib={false} onPilih={() => undefined} pemuat={lambat} />);
    await screen.findByRole("option", { name: "Sumatera Utara" });
    fireEvent.change(pilihan("Provinsi"), { target: { value: "11" } });
    fireEvent.change(pilihan("Provinsi"), { target: { value: "12" } });
    await act(async () => tunggu.get("12")!([["12.01", "Kabupaten Tapanuli Tengah"]]));
    await act(async () => tunggu.get("11")!([["11.01", "Kabupaten Simeulue"]]));
    expect(screen.queryByRole("option", { name: "Kabupaten Simeulue" })).toBeNull();
    expect(screen.getByRole("option", { name: "Kabupaten Tapanuli Tengah" })).toBeTruthy();
    expect(pilihan("Kabupaten / kota").options[0]!.text).toBe("Kabupaten / kota");
  });
});
