// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { diZona } from "../../format/uji/zonaWaktu";
import { buatToko, DenganToko, type TokoBuku } from "../uji/tokoBuku";
import { HalamanKas, type HalamanKasProps } from "./HalamanKas";
import type { EntriTutup } from "./tutupKas";

afterEach(cleanup);
diZona("Asia/Jakarta");

// 17:00 on 4 March 2026 in Jakarta, where make test runs.
const SEKARANG = new Date("2026-03-04T10:00:00.000Z");

function entri(id: string, jenis: "masuk" | "keluar", jumlah: number, tanggal: string, lain: Partial<EntriTutup> = {}): EntriTutup {
  return { id, jenis, jumlah, tanggal, kategori: "Modal", catatan: "", ...lain };
}

function tampilkan(toko: TokoBuku, isi: Partial<HalamanKasProps> = {}) {
  render(
    <DenganToko toko={toko}>
      {(t, port) => (
        <HalamanKas
          kas={t.kas}
          port={port}
          bolehHapus
          cabang={[{ id: "c1", nama: "Pusat" }]}
          cabangAktif=""
          sekarang={() => SEKARANG}
          konfirmasi={() => true}
          {...isi}
        />
      )}
    </DenganToko>,
  );
}

const angka = (label: string) => screen.getByText(label).nextElementSibling?.textContent;
const klik = (nama: string) => fireEvent.click(screen.getByRole("button", { name: nama }));
const dialog = (judul: string) => within(screen.getByRole("dialog", { name: judul }));
const ketik = (d: ReturnType<typeof dialog>, label: string, teks: string) =>
  fireEvent.change(d.getByLabelText(label), { target: { value: teks } });

describe("cash page", () => {
  it("an empty company shows Rp 0 and the empty-period text", () => {
    tampilkan(buatToko());
    expect(angka("Saldo kas (semua waktu)")).toBe("Rp 0");
    expect(screen.getByText("Belum ada catatan kas pada periode ini.")).toBeTruthy();
  });

  it("the balance covers all time while the figures follow the period; a search sums its matches", () => {
    tampilkan(
      buatToko({
        kas: [
          entri("a", "masuk", 2_000_000, "2025-12-01T02:00:00.000Z"),
          entri("b", "keluar", 1_500_000, "2026-03-02T02:00:00.000Z", { kategori: "BBM / solar" }),
          entri("c", "masuk", 300_000, "2026-03-03T02:00:00.000Z", { catatan: "jual sisa" }),
        ],
      }),
    );
    expect(angka("Saldo kas (semua waktu)")).toBe("Rp 800.000");
    expect(angka("Keluar · Bulan ini")).toBe("Rp 1.500.000");
    expect(angka("Selisih · Bulan ini")).toBe("Rp -1.200.000");
    fireEvent.change(screen.getByLabelText("Cari"), { target: { value: "1.500.000" } });
    expect(screen.getByText("1 transaksi · masuk Rp 0 · keluar Rp 1.500.000")).toBeTruthy();
    expect(screen.getByText("− Rp 1.500.000")).toBeTruthy();
    fireEvent.change(screen.getByLabelText("Cari"), { target: { value: "tidak ada" } });
    expect(screen.getByText("Tidak ada yang cocok. Ubah kata pencarian atau pilihan tanggal / jenis.")).toBeTruthy();
  });

  it("a manual entry rounds the typed amount; nothing is written for 0; a failed save keeps the dialog and reuses the id", async () => {
    const toko = buatToko();
    tampilkan(toko);
    klik("+ Kas keluar");
    const d = dialog("Kas keluar");
    expect((d.getByLabelText("Kategori") as HTMLSelectElement).value).toBe("Pembelian kayu");
    ketik(d, "Jumlah (Rp)", "0");
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    expect(d.getByRole("alert").textContent).toBe("Isi jumlah lebih dari 0.");
    ketik(d, "Jumlah (Rp)", "1.250.000,5");
    ketik(d, "Catatan", "  solar truk  ");
    toko.gagalBerikut = "kas";
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    expect(await d.findByRole("alert")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    await screen.findByText("solar truk");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(toko.kas).toEqual([
      { cabangId: "c1", dibuatOleh: "u1", id: expect.any(String), tanggal: SEKARANG.toISOString(), jenis: "keluar", jumlah: 1_250_001, kategori: "Pembelian kayu", catatan: "solar truk" },
    ]);
  });

  it("closing short books the difference with its reason; a recount finds it matching", async () => {
    const toko = buatToko({ kas: [entri("a", "masuk", 1_250_000, "2026-03-04T01:00:00.000Z")] });
    tampilkan(toko);
    expect(screen.getByRole("heading", { name: "Tutup kas hari ini" })).toBeTruthy();
    klik("Tutup kas");
    let d = dialog("Tutup kas hari ini");
    expect(d.getByText("1 transaksi kas hari ini")).toBeTruthy();
    fireEvent.click(d.getByLabelText("Hitung per pecahan"));
    ketik(d, "Jumlah lembar 100000", "12");
    ketik(d, "Jumlah lembar 500", "1a0");
    expect((d.getByLabelText("Jumlah lembar 500") as HTMLInputElement).value).toBe("10");
    expect(d.getByText("Rp 1.205.000")).toBeTruthy();
    ketik(d, "Jumlah lembar 500", "");
    expect(d.getByText("Kurang Rp 50.000")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Tutup kas" }));
    expect(d.getByRole("alert").textContent).toBe("Pilih alasan selisih agar pemilik tahu penyebabnya.");
    fireEvent.change(d.getByLabelText("Alasan selisih"), { target: { value: "Uang hilang" } });
    fireEvent.click(d.getByRole("button", { name: "Tutup kas" }));
    await screen.findByRole("heading", { name: "Kas ditutup 17.00" });
    expect(screen.getByText("Uang fisik Rp 1.200.000 · Kurang Rp 50.000")).toBeTruthy();
    expect(angka("Saldo kas (semua waktu)")).toBe("Rp 1.200.000");
    expect(toko.kas[0]).toMatchObject({ jenis: "keluar", jumlah: 50_000, kategori: "Selisih kas", tutup: { saldo: 1_250_000, fisik: 1_200_000, alasan: "Uang hilang" } });

    klik("Hitung ulang");
    d = dialog("Tutup kas hari ini");
    expect(d.getByText("Selisih tutup kas sebelumnya")).toBeTruthy();
    ketik(d, "Uang fisik di kas (Rp)", "1.200.000");
    expect(d.getByText("Cocok dengan catatan")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Tutup kas" }));
    await screen.findByText("Uang fisik Rp 1.200.000 · Cocok");
    expect(toko.kas[0]).toMatchObject({ jenis: "masuk", jumlah: 0, kategori: "Tutup kas", tutup: { saldo: 1_200_000, fisik: 1_200_000 } });
  });

  it("a close whose answer was lost keeps its difference when saved again", async () => {
    const toko = buatToko({ kas: [entri("a", "masuk", 1_250_000, "2026-03-04T01:00:00.000Z")] });
    toko.jawabanHilangBerikut = "kas";
    tampilkan(toko);
    klik("Tutup kas");
    const d = dialog("Tutup kas hari ini");
    ketik(d, "Uang fisik di kas (Rp)", "1.200.000");
    fireEvent.change(d.getByLabelText("Alasan selisih"), { target: { value: "Uang hilang" } });
    fireEvent.click(d.getByRole("button", { name: "Tutup kas" }));
    expect(await d.findByRole("alert")).toBeTruthy();
    expect(d.getByText("Kurang Rp 50.000")).toBeTruthy();
    fireEvent.click(d.getByRole("button", { name: "Tutup kas" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(toko.kas).toHaveLength(2);
    expect(toko.kas[0]).toMatchObject({ jenis: "keluar", jumlah: 50_000, kategori: "Selisih kas", tutup: { saldo: 1_250_000, fisik: 1_200_000, alasan: "Uang hilang" } });
    expect(angka("Saldo kas (semua waktu)")).toBe("Rp 1.200.000");
  });

  it("with several branches and none selected the close cannot be started", () => {
    tampilkan(buatToko(), { cabang: [{ id: "c1", nama: "Pusat" }, { id: "c2", nama: "Kudus" }] });
    expect(screen.getByText("Pilih satu cabang dulu: tutup kas dihitung per cabang.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Tutup kas" })).toBeNull();
  });

  it("deleting asks with the category and amount", async () => {
    const toko = buatToko({ kas: [entri("a", "keluar", 5000, "2026-03-04T01:00:00.000Z", { kategori: "Makan" })] });
    const tanya: string[] = [];
    tampilkan(toko, { konfirmasi: (t) => (tanya.push(t), true) });
    fireEvent.click(screen.getByRole("button", { name: "Hapus kas Makan" }));
    await screen.findByText("Belum ada catatan kas pada periode ini.");
    expect(tanya).toEqual(["Hapus kas Makan Rp 5.000?"]);
  });
});
