// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useEffect, useState } from "react";
import { GalatBackend } from "../../cloud/galat";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import type { Rekaman } from "../../cloud/tabel";
import { price } from "../harga";
import type { JenisKayu } from "../jenisKayu";
import type { Serahan } from "../kalkulator/serahan";
import { tallyLines } from "../tally";
import { rekamanBalok } from "../balok/transaksi";
import { FormTransaksi, type FormTransaksiProps } from "./FormTransaksi";
import type { PengaturanTransaksi } from "./pengaturan";
import { siapkanDunia } from "./uji/dunia";
import { komisiRekap } from "../../books/makelar/akunMakelar";
import { formatRupiah } from "../../format/uang";
import type { Rekap } from "./rekap";

afterEach(cleanup);

const meranti: JenisKayu = { id: "m", nama: "Meranti", varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }], biayaBm: 10000 };

function dasarBaru(id = "r1"): Rekaman {
  const tally = { "v1|30": 10 };
  const p = price(meranti, tally);
  return { id, tanggal: "2026-11-05T01:00:00.000Z", status: "draft", judul: "", items: tallyLines(meranti, tally), jenisId: "m", tally, harga: 1000000, nilai: p.total, rincian: [], cabangId: "cab-1" };
}

const aturan: PengaturanTransaksi = { crossCheck: false, aturanBm: "potong", pphOtomatis: "tidak" };

async function tampilkan(x: { serahan?: Partial<Serahan>; pengaturan?: Partial<PengaturanTransaksi>; isi?: (d: Awaited<ReturnType<typeof siapkanDunia>>) => Promise<void> } = {}) {
  const d = await siapkanDunia();
  await d.mesin.simpan("jenis_kayu", meranti as unknown as Rekaman);
  await x.isi?.(d);
  const selesai = vi.fn();
  let idKe = 0;
  const serahan: Serahan = { jenis: "pembelian", dasar: dasarBaru(), baru: true, hitunganUbah: false, ...x.serahan };
  function Rangka() {
    const [semua, setSemua] = useState(() => d.mesin.keadaan().semua);
    useEffect(() => d.mesin.amati((k) => setSemua(k.semua)), []);
    const props: FormTransaksiProps = {
      serahan,
      semua,
      data: semua,
      toko: d.toko,
      pengaturan: { ...aturan, ...x.pengaturan },
      kasOtomatis: true,
      desimal: 3,
      portFoto: d.portFoto,
      onSelesai: selesai,
      sekarang: () => new Date(2026, 10, 5, 8, 0),
      idBaru: () => `id-${++idKe}`,
    };
    return <FormTransaksi {...props} />;
  }
  render(
    <PemberitahuanProvider>
      <Rangka />
    </PemberitahuanProvider>,
  );
  return { ...d, selesai };
}

const dialog = () => within(screen.getByRole("dialog", { name: /^(Simpan|Ubah) / }));
const isi = (label: string | RegExp, nilai: string) => fireEvent.change(dialog().getByLabelText(label), { target: { value: nilai } });
const klik = (nama: string | RegExp) => fireEvent.click(screen.getByRole("button", { name: nama }));

describe("the transaction form", () => {
  it("saves an unregistered seller as UMUM, unpaid with a down payment, with its debt and cash entry", async () => {
    const d = await tampilkan();
    expect(screen.getByRole("heading", { name: "Simpan pembelian" })).toBeTruthy();
    isi(/^Supplier/, "Pak Budi");
    expect(screen.getByText("Disimpan sebagai supplier UMUM (nama penjual: Pak Budi). Daftarkan supplier baru di Data master.")).toBeTruthy();
    fireEvent.click(screen.getByLabelText("Belum lunas (utang)"));
    isi("DP / bayar sekarang (Rp)", "100.000");
    klik("Simpan");
    await waitFor(() => expect(d.selesai).toHaveBeenCalled());
    const [rekap] = d.tabel("rekap");
    expect(rekap).toMatchObject({
      status: "pembelian",
      judul: "Pembelian Pak Budi",
      transaksi: { pihak: "UMUM", kodePihak: "UMUM", noNota: "RB-P-2611-0001", infoLain: [{ label: "Nama penjual", nilai: "Pak Budi" }] },
    });
    // BM of 0.9189 m³ at 10,000 is a deduction of 9,189 on a wood value of 918,916.
    expect(rekap!.nilaiAkhir).toBeCloseTo(918916.3 - 9189, 0);
    expect(d.tabel("utang")).toEqual([expect.objectContaining({ jumlah: 909727, pihak: "UMUM", pembayaran: [expect.objectContaining({ jumlah: 100000 })] })]);
    expect(d.tabel("kas")).toEqual([expect.objectContaining({ jumlah: 100000, catatan: "RB-P-2611-0001 · UMUM · DP" })]);
  });

  it("stops with the first failing check and writes nothing", async () => {
    const d = await tampilkan({ serahan: { jenis: "penjualan" } });
    klik("Simpan");
    expect(screen.getByText("Isi nama buyer.")).toBeTruthy();
    fireEvent.click(screen.getByLabelText("Belum lunas (piutang)"));
    isi(/^Buyer/, "PT Kayu");
    isi("DP / bayar sekarang (Rp)", "5.000.000");
    klik("Simpan");
    expect(screen.getByText("Pembayaran awal melebihi total.")).toBeTruthy();
    expect(d.tabel("rekap")).toEqual([]);
  });

  it("a purchase lays its fields out in the owner's order; a sale keeps its own", async () => {
    const urutan = () =>
      dialog()
        .getAllByText(/^(Supplier|Buyer|No\. nota|No\. invoice|Nama nota|No\. mobil|Sopir|Catatan)/, { selector: "label" })
        .map((l) => l.firstChild?.textContent);
    await tampilkan({
      isi: async (d) => {
        await d.mesin.simpan("master", { id: "form-pembelian", kolom: [{ id: "catatan" }, { id: "sopir", tampil: false }, { id: "supplier" }] }, "setelan");
      },
    });
    expect(urutan()).toEqual(["Catatan", "No. mobil", "Supplier", "No. nota (otomatis)", "Nama nota"]);
    cleanup();
    await tampilkan({ serahan: { jenis: "penjualan" } });
    expect(urutan()).toEqual(["Buyer", "No. invoice (otomatis)", "Nama nota", "No. mobil", "Sopir", "Catatan"]);
  });

  it.each([
    ["waiting for the mill", undefined, /^Nilai di atas sementara \(harga yang ditetapkan sebagai acuan\)\. Setelah hasil checker pabrik keluar/],
    [
      "with the mill's result",
      [{ id: "h1", tanggal: "", batang: 9, volume: 0.81234, nilai: 800000, catatan: "" }],
      "Sudah ada hasil pabrik (9 btg, 0,8123 m³, Rp 800.000); total memakai nominal itu. Ubah lewat Riwayat → Hasil pabrik.",
    ],
  ])("a sale's mill choice explains itself: %s", async (_nama, revisiHasil, teks) => {
    const lama = { ...dasarBaru(), status: "penjualan", transaksi: { pihak: "PT Kayu", jenisHasil: "pabrik", revisiHasil } };
    await tampilkan({ serahan: { jenis: "penjualan", dasar: lama, baru: !revisiHasil } });
    expect(within(screen.getByRole("group", { name: "Hasil penjualan" })).getByText(teks)).toBeTruthy();
  });

  it("field documents are photos added on the form: required ones hold the save until one is there", async () => {
    const d = await tampilkan({
      isi: async (d) => {
        await d.mesin.simpan("master", { id: "form-pembelian", kolom: [{ id: "dokumen", wajib: true }] }, "setelan");
      },
    });
    klik("Simpan");
    expect(screen.getByText("Dokumen lapangan wajib: unggah minimal 1 foto nota / dokumen.")).toBeTruthy();
    const strip = within(screen.getByRole("region", { name: "Dokumen lapangan (foto) *" }));
    fireEvent.change(strip.getByLabelText("Pilih foto"), { target: { files: [new File(["x"], "nota.jpg", { type: "image/jpeg" })] } });
    await waitFor(() => expect(strip.getByText("Dokumen lapangan (foto) * (1/3)")).toBeTruthy());
    klik("Simpan");
    await waitFor(() => expect(d.selesai).toHaveBeenCalled());
    expect(d.tabel("rekap")[0]!.lampiran).toEqual([{ id: "foto-1", dibuat: new Date(0).toISOString(), path: "perusahaan-1/foto-1.jpg" }]);
  });

  it("a photo removed while editing a stored record leaves the record at once, before its file goes", async () => {
    const foto = { id: "f1", dibuat: "2026-11-05T01:00:00.000Z", path: "perusahaan-1/f1.jpg" };
    const lama = { ...dasarBaru(), status: "pembelian", lampiran: [foto], transaksi: { pihak: "UMUM", noNota: "RB-P-2611-0007", penyesuaian: [] } };
    const d = await tampilkan({ serahan: { dasar: lama, baru: false }, isi: async (d) => void (await d.mesin.simpan("rekap", lama)) });
    d.berkas.add(foto.path);
    const konfirmasi = vi.spyOn(window, "confirm").mockReturnValue(true);
    fireEvent.click(screen.getByRole("button", { name: "Buka foto 1" }));
    fireEvent.click(within(screen.getByRole("dialog", { name: "Lihat foto" })).getByRole("button", { name: "Hapus" }));
    await waitFor(() => expect(d.berkas.size).toBe(0));
    expect(d.tabel("rekap")[0]!.lampiran).toEqual([]);
    konfirmasi.mockRestore();
  });

  it("a sale from the beam calculator shows its pieces and volume in the summary bar", async () => {
    const usuk = { id: "t1", nama: "Usuk", ukuran: [{ id: "u", panjang: 400, tebal: 5, lebar: [10] }] };
    const dasar = rekamanBalok([{ tab: usuk, isian: { "u|10": 12 }, harga: 2_500_000 }], { stempel: {}, id: "b1", tanggal: "2026-11-05T01:00:00.000Z" });
    await tampilkan({ serahan: { jenis: "penjualan", dasar } });
    expect(dialog().getByText(/^12 batang · 0,240 m³ ·/)).toBeTruthy();
  });

  it("after a failure halfway, Simpan again completes the save without duplicates", async () => {
    const d = await tampilkan();
    let gagal = true;
    d.backend.sebelum = (p) => {
      if (p.jenis === "upsert" && p.tabel === "kas" && gagal) {
        gagal = false;
        throw new GalatBackend({ message: "server sibuk", code: "XX000" }, 500);
      }
    };
    isi(/^Supplier/, "Pak Budi");
    klik("Simpan");
    await waitFor(() => expect(screen.getAllByText(/server sibuk/).length).toBeGreaterThan(0));
    expect(d.selesai).not.toHaveBeenCalled();
    klik("Simpan");
    await waitFor(() => expect(d.selesai).toHaveBeenCalled());
    expect(d.tabel("rekap")).toHaveLength(1);
    expect(d.tabel("kas")).toHaveLength(1);
    expect(d.tabel("utang")).toHaveLength(0);
  });

  it("a supplier with special prices switches the price source, and the tax row follows the supplier", async () => {
    await tampilkan({
      pengaturan: { pphOtomatis: "pembelian" },
      isi: async (d) => {
        await d.mesin.simpan(
          "master",
          { id: "s1", nama: "Budi", kode: "SUP-0001", hargaKhusus: true, pph: "khusus", tarifPph: 1.5, harga: [{ jenisId: "m", varian: { v1: 2000000 } }] },
          "supplier",
        );
      },
    });
    const label = () => dialog().getAllByLabelText("Keterangan").map((e) => (e as HTMLInputElement).value);
    expect(label()).toContain("PPh 22 0,25%");
    isi(/^Supplier/, "sup-0001");
    expect(screen.getByText("✓ SUP-0001 · Budi")).toBeTruthy();
    expect((screen.getByLabelText("Harga supplier") as HTMLInputElement).checked).toBe(true);
    expect(screen.getByText("Memakai harga khusus Budi. Ubah di Data master → Supplier.")).toBeTruthy();
    expect(label()).toContain("PPh 22 1,5%");
    expect(screen.getByText(/^1,5% × nilai kayu Rp 1\.837\.832 = Rp 27\.567/)).toBeTruthy();
  });

  it("offers the supplier's down payment and refuses a deduction above it", async () => {
    await tampilkan({
      isi: async (d) => {
        await d.mesin.simpan("master", { id: "s1", nama: "Budi", kode: "SUP-0001" }, "supplier");
        await d.mesin.simpan("utang", { id: "dp", arah: "piutang", tipePihak: "supplier", panjar: true, pihak: "budi", jumlah: 300000, tanggal: "", catatan: "", pembayaran: [] });
      },
    });
    isi(/^Supplier/, "Budi");
    expect(screen.getByText(/Budi punya uang muka \(DP\) Rp 300\.000/)).toBeTruthy();
    klik("Potong");
    expect(screen.getByText("Sisa uang muka yang bisa dipotong Rp 300.000")).toBeTruthy();
    isi("Jumlah Potong uang muka (DP)", "400.000");
    klik("Simpan");
    expect(screen.getByText("Potong uang muka terlalu besar: sisa uang muka (DP) Budi hanya Rp 300.000.")).toBeTruthy();
  });

  it("editing a paid purchase warns that its cash entry follows the new total", async () => {
    const lama = { ...dasarBaru(), status: "pembelian", nilaiAkhir: 5000000, transaksi: { pihak: "UMUM", noNota: "RB-P-2611-0007", penyesuaian: [] } };
    await tampilkan({
      serahan: { dasar: lama, baru: false },
      isi: async (d) => {
        await d.mesin.simpan("rekap", lama);
        await d.mesin.simpan("kas", { id: "k", jenis: "keluar", jumlah: 5000000, rekapId: "r1", kategori: "Pembelian kayu", catatan: "", tanggal: "" });
      },
    });
    expect(screen.getByRole("heading", { name: "Ubah pembelian" })).toBeTruthy();
    expect((dialog().getByLabelText(/^No\. nota \(otomatis\)/) as HTMLInputElement).value).toBe("RB-P-2611-0007");
    expect(screen.getByText("Total berubah dari Rp 5.000.000 menjadi Rp 918.916. Kas terkait ikut disesuaikan.")).toBeTruthy();
  });

  it("a sale with a mill result previews the commission the commission book will count", async () => {
    // The mill's nominal replaces the bill, but the broker's percentage is taken from the priced timber value,
    // as the commission page and the per-load profit read it.
    const dasar = dasarBaru();
    const lama = {
      ...dasar,
      status: "penjualan",
      nilaiAkhir: 500000,
      transaksi: {
        pihak: "PT Kayu",
        noNota: "RB-J-2611-0003",
        jenisHasil: "pabrik" as const,
        revisiHasil: [{ id: "h1", tanggal: "2026-11-06T01:00:00.000Z", batang: 9, volume: 0.4, nilai: 500000, catatan: "" }],
        makelar: { nama: "Pak Budi", cara: "persen" as const, tarif: 10 },
        penyesuaian: [],
      },
    };
    await tampilkan({ serahan: { jenis: "penjualan", dasar: lama, baru: false }, isi: async (d) => void (await d.mesin.simpan("rekap", lama)) });
    const buku = komisiRekap(lama as Rekap);
    expect(buku).toBe(Math.round((dasar.nilai as number) / 10));
    const pratinjau = screen.getByText((_, el) => el?.tagName === "SMALL" && (el.textContent ?? "").startsWith("Komisi "));
    expect(pratinjau.textContent).toMatch(`Komisi ${formatRupiah(buku)} (10% nilai kayu)`);
  });

  it("a stored tally counting a variant the species has since lost keeps the stored value", async () => {
    // Column "vx" was removed from the species after this purchase was saved; its 4 logs are still in `items`.
    const items = [...tallyLines(meranti, { "v1|30": 10 }), { ...tallyLines(meranti, { "v1|30": 4 })[0]!, id: "m-vx-30", varian: "vx" }];
    const nilai = items.reduce((t, g) => t + g.volumeSatuan * g.jumlah, 0) * 1000000;
    const tally = { "v1|30": 10, "vx|30": 4 };
    const lama = { ...dasarBaru(), tally, items, nilai, nilaiAkhir: nilai, status: "pembelian", transaksi: { pihak: "UMUM", noNota: "RB-P-2611-0007", penyesuaian: [] } };
    const d = await tampilkan({
      serahan: { dasar: lama, baru: false },
      isi: async (d) => {
        await d.mesin.simpan("rekap", lama);
        await d.mesin.simpan("kas", { id: "k", jenis: "keluar", jumlah: Math.round(nilai), rekapId: "r1", kategori: "Pembelian kayu", catatan: "", tanggal: "" });
      },
    });
    expect(screen.queryByText(/^Total berubah/)).toBeNull();
    isi(/^Sopir/, "Pak Amir");
    klik("Simpan");
    await waitFor(() => expect(d.selesai).toHaveBeenCalled());
    expect(d.tabel("rekap")[0]).toMatchObject({ nilai, nilaiAkhir: nilai, transaksi: { sopir: "Pak Amir" } });
    expect(d.tabel("kas")).toEqual([expect.objectContaining({ jumlah: Math.round(nilai) })]);
  });
});

describe("the review before saving", () => {
  it("shows a card every 850 ms; Enter shows the next; only a fresh Enter after the last card saves", async () => {
    const d = await tampilkan({ pengaturan: { crossCheck: true } });
    vi.useFakeTimers();
    try {
      klik("Simpan");
      const tinjau = within(screen.getByRole("dialog", { name: "Cross check pembelian" }));
      expect(tinjau.getAllByRole("listitem")).toHaveLength(1);
      act(() => vi.advanceTimersByTime(850));
      expect(tinjau.getAllByRole("listitem")).toHaveLength(2);
      fireEvent.keyDown(window, { key: "Enter" });
      expect(tinjau.getAllByRole("listitem")).toHaveLength(3);
      expect((tinjau.getByRole("button", { name: "Data sesuai, simpan" }) as HTMLButtonElement).disabled).toBe(true);
      fireEvent.click(tinjau.getByRole("button", { name: "Tampilkan semua" }));
      const kartu = tinjau.getAllByRole("listitem").map((li) => li.textContent);
      expect(kartu.at(-1)).toContain("No. nota RB-P-2611-0001");
      expect(tinjau.getByText(/hal perlu diperhatikan/)).toBeTruthy();
      fireEvent.keyDown(window, { key: "Enter", repeat: true });
      expect(d.tabel("rekap")).toEqual([]);
    } finally {
      vi.useRealTimers();
    }
    fireEvent.keyDown(window, { key: "Enter" });
    await waitFor(() => expect(d.selesai).toHaveBeenCalled());
    expect(d.tabel("rekap")).toHaveLength(1);
  });

  it("Escape goes back to the form", async () => {
    await tampilkan({ pengaturan: { crossCheck: true } });
    klik("Simpan");
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog", { name: "Cross check pembelian" })).toBeNull();
  });
});
