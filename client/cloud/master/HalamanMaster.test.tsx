// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { JenisKayu } from "../../measure/jenisKayu";
import { PemberitahuanProvider } from "../PemberitahuanProvider";
import { HalamanMaster, type DaftarMaster, type HalamanMasterProps } from "./HalamanMaster";
import type { JenisDataMaster } from "./rekamanMaster";

afterEach(cleanup);

const sengon: JenisKayu = {
  id: "sengon",
  nama: "Sengon",
  varian: [{ id: "v1", label: "", panjang: 130, harga: 900000 }],
  hargaKelas: [{ dMin: 15, dMax: 19, harga: 1000000 }],
};

function pasang(isi: Omit<Partial<HalamanMasterProps>, "master"> & { master?: Partial<DaftarMaster> } = {}) {
  const disimpan: [unknown, JenisDataMaster][] = [];
  const dihapus: [string, JenisDataMaster][] = [];
  const ditanya: string[] = [];
  let n = 0;
  const props: HalamanMasterProps = {
    jenisKayu: [sengon],
    boleh: () => true,
    pemilik: true,
    tim: [],
    bolehBeriKode: true,
    simpan: async (r, j) => void disimpan.push([r, j]),
    hapus: async (id, j) => void dihapus.push([id, j]),
    bacaKode: async () => new Map(),
    alamatPortal: "https://app.rimbawan.id/supplier/",
    konfirmasi: (p) => (ditanya.push(p), true),
    idBaru: () => `id-${++n}`,
    ...isi,
    master: { supplier: [], buyer: [], karyawan: [], kendaraan: [], ...isi.master },
  };
  const hasil = render(
    <PemberitahuanProvider>
      <HalamanMaster {...props} />
    </PemberitahuanProvider>,
  );
  return { ...hasil, props, disimpan, dihapus, ditanya };
}

const tab = () => screen.getAllByRole("tab").map((t) => t.textContent);

describe("Data master screen", () => {
  it("shows the tabs the user may see, with counts, the first one open", () => {
    pasang({ master: { supplier: [{ id: "s", nama: "A", kode: "SUP-0001" }], kendaraan: [] } });
    expect(tab()).toEqual(["Supplier (1)", "Buyer (0)", "Karyawan (0)", "Kendaraan (0)"]);
    cleanup();
    pasang({ boleh: (k) => k === "kendaraan", pemilik: false });
    expect(tab()).toEqual(["Kendaraan (0)"]);
    expect(screen.getByRole("button", { name: "+ Tambah kendaraan" })).toBeTruthy();
    expect(screen.getByText("Belum ada data.")).toBeTruthy();
  });

  it("numbers codeless suppliers once per visit, after asking the backend, only while in step with it", async () => {
    let jawab: (kode: Map<string, string>) => void = () => undefined;
    let ditanya = 0;
    const bacaKode = () => {
      ditanya++;
      return new Promise<Map<string, string>>((r) => (jawab = r));
    };
    const master = {
      supplier: [
        { id: "1", nama: "budi" },
        { id: "2", nama: "Agus" },
        { id: "3", nama: "Citra" },
        { id: "4", nama: "Lama", kode: "SUP-0007" },
      ],
    };
    const { disimpan, rerender, props } = pasang({ master, bolehBeriKode: false, bacaKode });
    const lagi = (p: Partial<HalamanMasterProps>) =>
      rerender(
        <PemberitahuanProvider>
          <HalamanMaster {...props} {...p} />
        </PemberitahuanProvider>,
      );
    await new Promise((r) => setTimeout(r, 0));
    expect([ditanya, disimpan.length]).toEqual([0, 0]);
    lagi({ bolehBeriKode: true });
    await new Promise((r) => setTimeout(r, 0));
    expect([ditanya, disimpan.length]).toEqual([1, 0]);
    // Another device has meanwhile numbered Citra and a supplier this copy does not hold yet.
    jawab(
      new Map([
        ["1", ""],
        ["2", ""],
        ["3", "SUP-0008"],
        ["4", "SUP-0007"],
        ["5", "SUP-0020"],
      ]),
    );
    await waitFor(() => expect(disimpan).toHaveLength(2));
    expect(disimpan.map(([r]) => [(r as { id: string }).id, (r as { kode: string }).kode])).toEqual([
      ["2", "SUP-0021"],
      ["1", "SUP-0022"],
    ]);
    lagi({ bolehBeriKode: true, master: { ...props.master, supplier: [...master.supplier] } });
    await new Promise((r) => setTimeout(r, 0));
    expect([ditanya, disimpan.length]).toEqual([1, 2]);
  });

  it("numbers nothing when the backend cannot be asked", async () => {
    const { disimpan } = pasang({
      master: { supplier: [{ id: "1", nama: "budi" }] },
      bacaKode: () => Promise.reject(new TypeError("Failed to fetch")),
    });
    await new Promise((r) => setTimeout(r, 10));
    expect(disimpan).toEqual([]);
  });

  it("adds a supplier with the next code, stopping at the first broken rule", async () => {
    const { disimpan } = pasang({ master: { supplier: [{ id: "s", nama: "Budi", kode: "SUP-0004" }] } });
    fireEvent.click(screen.getByRole("button", { name: "+ Tambah supplier" }));
    const dialog = screen.getByRole("dialog", { name: "Tambah supplier" });
    const kode = within(dialog).getByLabelText("Kode supplier") as HTMLInputElement;
    expect(kode.value).toBe("SUP-0005");
    fireEvent.change(within(dialog).getByLabelText("Nama"), { target: { value: "budi" } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Simpan" }));
    expect(within(dialog).getByRole("alert").textContent).toBe('Supplier "budi" sudah terdaftar.');
    fireEvent.change(within(dialog).getByLabelText("Nama"), { target: { value: " Agus " } });
    fireEvent.change(within(dialog).getByLabelText("NIK (KTP)"), { target: { value: "3201 0000 0000 0001" } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Simpan" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(disimpan).toEqual([
      [{ id: "id-1", nama: "Agus", kode: "SUP-0005", nik: "3201 0000 0000 0001", bentuk: "perorangan" }, "supplier"],
    ]);
    expect(screen.getByText("Agus ditambahkan.")).toBeTruthy();
  });

  it("leaves a new supplier without a code while codes may not be numbered", async () => {
    const { disimpan } = pasang({ bolehBeriKode: false });
    fireEvent.click(screen.getByRole("button", { name: "+ Tambah supplier" }));
    expect((screen.getByLabelText("Kode supplier") as HTMLInputElement).value).toBe("");
    fireEvent.change(screen.getByLabelText("Nama"), { target: { value: "Agus" } });
    fireEvent.click(screen.getByRole("button", { name: "Simpan" }));
    await waitFor(() => expect(disimpan).toHaveLength(1));
    expect(disimpan[0]![0]).toEqual({ id: "id-1", nama: "Agus", bentuk: "perorangan" });
  });

  it("saves a buyer's class price from the editor", async () => {
    const { disimpan } = pasang();
    fireEvent.click(screen.getByRole("tab", { name: "Buyer (0)" }));
    fireEvent.click(screen.getByRole("button", { name: "+ Tambah buyer" }));
    fireEvent.change(screen.getByLabelText("Nama"), { target: { value: "PT Ply" } });
    const kelas = screen.getByLabelText("Sengon D 15–19 130 cm") as HTMLInputElement;
    expect(kelas.placeholder).toBe("1.000.000");
    fireEvent.change(kelas, { target: { value: "1.050.000" } });
    fireEvent.click(screen.getByRole("button", { name: "+ Potongan" }));
    fireEvent.change(screen.getByLabelText("Jumlah"), { target: { value: "5.000" } });
    fireEvent.click(screen.getByRole("button", { name: "Simpan" }));
    await waitFor(() => expect(disimpan).toHaveLength(1));
    expect(disimpan[0]).toEqual([
      {
        id: "id-1",
        nama: "PT Ply",
        harga: [{ jenisId: "sengon", kelas: { "15-19|v1": 1050000 } }],
        penyesuaian: [{ id: "id-2", label: "Potongan", jumlah: 5000, jenis: "potongan" }],
      },
      "buyer",
    ]);
  });

  it("lets only the owner delete, after asking", async () => {
    const master = { kendaraan: [{ id: "k", noMobil: "B 1234 XY", sopir: "Joko" }] };
    const { dihapus, ditanya } = pasang({ master, boleh: (k) => k === "kendaraan" });
    fireEvent.keyDown(screen.getByText("Joko").closest("tr")!, { key: "Enter" });
    expect((within(screen.getByRole("dialog", { name: "Ubah kendaraan" })).getByLabelText("No. mobil") as HTMLInputElement).value).toBe(
      "B 1234 XY",
    );
    fireEvent.click(screen.getByRole("button", { name: "Batal" }));
    fireEvent.click(screen.getByRole("button", { name: "Hapus B 1234 XY" }));
    expect(ditanya).toEqual(['Hapus kendaraan "B 1234 XY"? Ikut terhapus di semua HP tim.']);
    await waitFor(() => expect(dihapus).toEqual([["k", "kendaraan"]]));
    expect(screen.getByText('Kendaraan "B 1234 XY" dihapus.')).toBeTruthy();
    expect(screen.queryByRole("dialog")).toBeNull();
    cleanup();
    pasang({ master, pemilik: false });
    expect(screen.queryByRole("button", { name: "Hapus B 1234 XY" })).toBeNull();
  });

  it("shows a refused save in the dialog and keeps it open", async () => {
    pasang({
      boleh: (k) => k === "kendaraan",
      simpan: async () => {
        throw Object.assign(new Error("new row violates row-level security policy"), { code: "42501" });
      },
    });
    fireEvent.click(screen.getByRole("button", { name: "+ Tambah kendaraan" }));
    fireEvent.change(screen.getByLabelText("No. mobil"), { target: { value: "kt 1 a" } });
    fireEvent.click(screen.getByRole("button", { name: "Simpan" }));
    const dialog = screen.getByRole("dialog", { name: "Tambah kendaraan" });
    await waitFor(() => expect(within(dialog).getByRole("alert").textContent).toMatch(/^Server menolak: /));
  });

  it("searches the open tab and lists matching team members under the employees", () => {
    pasang({
      master: {
        karyawan: [
          { id: "1", nama: "Joko", catatan: "Operator chainsaw" },
          { id: "2", nama: "Wati", telepon: "0812" },
        ],
      },
      tim: [{ nama: "Sari", jabatan: "Kasir" }],
    });
    fireEvent.click(screen.getByRole("tab", { name: "Karyawan (2)" }));
    fireEvent.change(screen.getByRole("searchbox", { name: "Cari" }), { target: { value: "CHAIN" } });
    const baris = () => screen.getAllByRole("row").slice(1).map((r) => r.textContent);
    expect(baris()).toEqual(["JokoOperator chainsaw✕"]);
    fireEvent.change(screen.getByRole("searchbox", { name: "Cari" }), { target: { value: "sar" } });
    expect(baris()).toEqual(["Sari · anggota timKasir"]);
    expect(screen.getByTitle("Anggota tim: diatur di menu Tim")).toBeTruthy();
  });
});
