// @vitest-environment jsdom
// The transaction settings edited on the settings page and read back by a new purchase form.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { lepasHostPalsu } from "../../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { klienPalsu, organisasi, P, siapkan } from "../../cloud/uji/penyediaUji";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import { price } from "../../measure/harga";
import type { JenisKayu } from "../../measure/jenisKayu";
import { tallyLines } from "../../measure/tally";
import { FormTransaksi } from "../../measure/transaksi/FormTransaksi";
import { bacaPengaturan } from "../../measure/transaksi/pengaturan";
import { portFotoUji } from "../../measure/transaksi/uji/dunia";
import { SetelanBm } from "./SetelanBm";
import { SetelanTransaksi } from "./SetelanTransaksi";

const meranti: JenisKayu = { id: "m", nama: "Meranti", varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }], biayaBm: 10000 };
const jati: JenisKayu = { id: "j", nama: "Jati", varian: [{ id: "v1", label: "", panjang: 130, harga: 3000000 }] };

function tally(): Rekaman {
  const t = { "v1|30": 10 };
  return { id: "r1", tanggal: "2026-12-20T01:00:00.000Z", status: "draft", judul: "", items: tallyLines(meranti, t), jenisId: "m", tally: t, harga: 1000000, nilai: price(meranti, t).total, rincian: [], cabangId: "A" };
}

function Halaman() {
  const cloud = useCloud();
  const [buka, setBuka] = useState(false);
  if (!cloud.keanggotaan) return null;
  return (
    <>
      <SetelanTransaksi />
      <SetelanBm />
      <button type="button" onClick={() => setBuka(true)}>
        Buka form
      </button>
      {buka && (
        <FormTransaksi
          serahan={{ jenis: "pembelian", dasar: tally(), baru: true, hitunganUbah: false }}
          semua={cloud.semua}
          data={cloud.data}
          toko={cloud}
          pengaturan={bacaPengaturan()}
          kasOtomatis
          desimal={3}
          portFoto={portFotoUji(P).portFoto}
          onSelesai={() => setBuka(false)}
          sekarang={() => new Date(2026, 11, 20, 8, 0)}
        />
      )}
    </>
  );
}

function pasang(pemilik = true) {
  const bagian = siapkan();
  const org = organisasi();
  if (!pemilik) org.anggotaDari.get("user-1")!.peran = "petugas";
  render(
    <PemberitahuanProvider>
      <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={org} bagian={bagian}>
        <Halaman />
      </CloudProvider>
    </PemberitahuanProvider>,
  );
  return bagian;
}

const bagianDari = (nama: string) => within(screen.getByRole("group", { name: nama }));
const ubahNilai = (el: HTMLElement, nilai: string) => fireEvent.change(el, { target: { value: nilai } });

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  lepasHostPalsu();
});

describe("transaction settings", () => {
  it("what the owner sets here is what a new purchase form shows, computes and checks", async () => {
    const b = pasang();
    await screen.findByRole("group", { name: "Form pembelian" });
    await act(async () => {
      await b.mesin.simpan("jenis_kayu", meranti as unknown as Rekaman);
      await b.mesin.simpan("jenis_kayu", jati as unknown as Rekaman);
    });

    // The layout: the driver hidden, the plate required, a required extra field.
    const form = bagianDari("Form pembelian");
    expect(form.getByText(/10 tampil · tanpa kolom wajib/)).toBeTruthy();
    fireEvent.click(form.getByLabelText("Tampil Sopir"));
    await waitFor(() => expect(form.getByText(/9 tampil/)).toBeTruthy());
    fireEvent.click(form.getByLabelText("Wajib No. mobil"));
    await waitFor(() => expect(form.getByText(/9 tampil · 1 wajib/)).toBeTruthy());
    fireEvent.click(form.getByRole("button", { name: "+ Isian" }));
    let d = within(screen.getByRole("dialog", { name: "Tambah isian" }));
    ubahNilai(d.getByLabelText("Nama isian"), "  No.   SKSHH ");
    fireEvent.click(d.getByLabelText("Wajib diisi"));
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    await waitFor(() => expect(form.getByText("No. SKSHH")).toBeTruthy());

    // A volume cost: a BM-like name is refused, then a weighing cost for one species.
    const biaya = bagianDari("Biaya per m³ (selain BM)");
    expect(biaya.getByText("Belum ada biaya per m³.")).toBeTruthy();
    fireEvent.click(biaya.getByRole("button", { name: "+ Biaya per m³" }));
    d = within(screen.getByRole("dialog", { name: "Tambah biaya per m³" }));
    ubahNilai(d.getByLabelText("Nama biaya"), "Bongkar lagi");
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    expect(d.getByRole("alert").textContent).toBe("BM sudah diatur sendiri (tarif BM per jenis kayu). Pakai nama lain.");
    ubahNilai(d.getByLabelText("Nama biaya"), "Biaya timbang");
    ubahNilai(d.getByLabelText("Tarif Meranti (Rp / m³)"), "2.000");
    fireEvent.click(d.getByRole("button", { name: "Simpan" }));
    await waitFor(() => expect(biaya.getByText("Pembelian · Dipotong dari tagihan supplier · 1 jenis kayu · tercetak di nota")).toBeTruthy());

    // This browser's tax and BM rules.
    const pph = bagianDari("Potongan PPh");
    ubahNilai(pph.getByLabelText("Tarif bawaan (%)"), "1,5");
    ubahNilai(pph.getByLabelText("Otomatis ditambahkan di transaksi baru"), "pembelian");
    expect(pph.getByText(/“PPh 22 1,5%”/)).toBeTruthy();
    fireEvent.click(bagianDari("Biaya bongkar muat (BM)").getByLabelText("Dibayar pabrik"));

    // The stored records are the shapes the phone app reads.
    const setelan = (id: string) => b.backend.hidup(P, "master").find((r) => r.id === id)?.data as Record<string, unknown>;
    expect(setelan("biaya-volume").daftar).toEqual([
      { id: expect.any(String), nama: "Biaya timbang", aturan: "potong", berlaku: "pembelian", cetak: true, tarif: { m: 2000 } },
    ]);
    expect(setelan("form-pembelian-tambahan").kustom).toEqual([
      { id: expect.any(String), label: "No. SKSHH", format: "teks", nota: true, wajib: true, sembunyi: false },
    ]);

    fireEvent.click(screen.getByRole("button", { name: "Buka form" }));
    const f = within(await screen.findByRole("dialog", { name: "Simpan pembelian" }));
    expect(f.queryByLabelText(/^Sopir/)).toBeNull();
    expect(f.getByLabelText("No. mobil *")).toBeTruthy();
    const label = f.getAllByLabelText("Keterangan").map((e) => (e as HTMLInputElement).value);
    expect(label).toEqual(expect.arrayContaining(["BM (bongkar muat)", "Biaya timbang", "PPh 22 1,5%"]));
    // 10 logs of 0,9189 m³ in all: 2.000 per m³ is 1.838; 1,5 % of the wood value 918.916 is 13.783.
    expect((f.getByLabelText("Jumlah Biaya timbang") as HTMLInputElement).value).toBe("1838");
    expect(f.getByText(/Meranti 0,919 m³ × 2\.000 = 1\.838/)).toBeTruthy();
    expect(f.getByText(/1,5% × nilai kayu Rp 918\.916 = Rp 13\.783/)).toBeTruthy();
    fireEvent.click(f.getByRole("button", { name: "Simpan" }));
    expect(f.getByText("No. mobil wajib diisi.")).toBeTruthy();
    ubahNilai(f.getByLabelText("No. mobil *"), "KB 1234 XY");
    fireEvent.click(f.getByRole("button", { name: "Simpan" }));
    expect(f.getByText("No. SKSHH wajib diisi.")).toBeTruthy();
  });

  it("staff read the shared settings but cannot change them", async () => {
    pasang(false);
    const form = within(await screen.findByRole("group", { name: "Form pembelian" }));
    expect((form.getByLabelText("Tampil Supplier") as HTMLInputElement).disabled).toBe(true);
    expect(form.queryByRole("button", { name: "+ Isian" })).toBeNull();
    const biaya = bagianDari("Biaya per m³ (selain BM)");
    expect(biaya.queryByRole("button", { name: "+ Biaya per m³" })).toBeNull();
    expect(biaya.getByText("Hanya pemilik usaha yang bisa mengubah.")).toBeTruthy();
  });
});
