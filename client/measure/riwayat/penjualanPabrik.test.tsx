// @vitest-environment jsdom
// One sale to a mill followed through the books: a buyer's down payment deducted on the note, a broker, a
// truck cost and a load link; then the mill's count, an edit of the details, the undo and the delete. Every
// step goes through the real sync engine (only the backend's tables are in memory) and the screens' own
// figures are read after it.
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { EntriKas } from "../../books/booking/kas";
import type { Utang } from "../../books/booking/utang";
import { akunMakelar } from "../../books/makelar/akunMakelar";
import { angkaMuatan, kandidatSumber } from "../../books/muatan/labaMuatan";
import { denganTautan, tautanRekap } from "../../books/muatan/tautanMuatan";
import { nilaiLaporan } from "../../books/laporan/transaksi";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../jenisKayu";
import { tallyLines } from "../tally";
import { finalValue, type Penyesuaian, type Rekap } from "../transaksi/rekap";
import { lunasiSetelahHapus, type IsiSimpan } from "../transaksi/simpan";
import { siapkanDunia, simpanDiDunia } from "../transaksi/uji/dunia";
import { DialogHasilPabrik } from "./DialogHasilPabrik";

afterEach(cleanup);

const meranti: JenisKayu = { id: "m", nama: "Meranti", varian: [{ id: "v1", label: "", panjang: 130, harga: 1000000 }] };
const TANGGAL = "2026-11-05T01:00:00.000Z";
const POTONG_DP: Penyesuaian = { id: "p-dp", label: "Potong uang muka (DP)", jumlah: 3_000_000, jenis: "potongan", panjarId: "dp-1" };

async function siapkan() {
  const d = await siapkanDunia();
  const simpan = simpanDiDunia(d, () => "RB-J-2611-0001");
  const semua = () => d.mesin.keadaan().semua;
  const jual = () => semua().riwayat.find((r) => r.id === "jual-1") as Rekap | undefined;
  const utang = () => semua().utang as unknown as Utang[];
  const kas = () => semua().kas as unknown as EntriKas[];
  const riwayat = () => semua().riwayat as unknown as Rekap[];
  return { ...d, simpan, semua, jual, utang, kas, riwayat };
}

function penjualan(dasar: Rekap, x: { baru: boolean; nilaiKayu: number; catatan?: string }): IsiSimpan {
  return {
    jenis: "penjualan",
    dasar,
    baru: x.baru,
    judul: "Penjualan PT Kayu",
    nilai: 10_000_000,
    rincian: [],
    nilaiAkhir: finalValue(x.nilaiKayu, [POTONG_DP]),
    transaksi: {
      pihak: "PT Kayu",
      noMobil: "K 1234 AB",
      sopir: "",
      tujuan: "",
      jenisHasil: "pabrik",
      catatan: x.catatan ?? "",
      penyesuaian: [POTONG_DP],
      sumberHarga: "pengaturan",
      makelar: { nama: "Pak Budi", cara: "persen", tarif: 2 },
    },
    bayar: { lunas: false, dp: 0, hariTempo: 30 },
    kasOtomatis: true,
  };
}

/** The mill dialog on the sale as stored now: types the value, or undoes the last result. */
async function dialogPabrik(s: Awaited<ReturnType<typeof siapkan>>, aksi: { nilai: string } | "batal") {
  render(
    <PemberitahuanProvider>
      <DialogHasilPabrik rekap={s.jual()!} semuaUtang={s.utang()} port={s.toko} konfirmasi={() => true} tutup={() => undefined} />
    </PemberitahuanProvider>,
  );
  const sebelum = JSON.stringify(s.jual());
  if (aksi === "batal") fireEvent.click(screen.getByRole("button", { name: "Batalkan hasil terakhir" }));
  else {
    fireEvent.change(screen.getByLabelText("Nominal / nilai kayu (Rp)"), { target: { value: aksi.nilai } });
    fireEvent.click(screen.getByRole("button", { name: "Simpan hasil pabrik" }));
  }
  await waitFor(() => expect(JSON.stringify(s.jual())).not.toBe(sebelum));
  cleanup();
}

describe("a sale to a mill through the books", () => {
  it("every derived record and figure follows the mill result, the edit, the undo and the delete", async () => {
    const s = await siapkan();
    const items = tallyLines(meranti, { "v1|30": 10 });
    await s.mesin.simpan("utang", {
      id: "dp-1", arah: "utang", tipePihak: "buyer", pihak: "PT Kayu", jumlah: 3_000_000, tanggal: TANGGAL, catatan: "", pembayaran: [], dpBuyer: true,
    });
    await s.mesin.simpan("rekap", {
      id: "beli-1", tanggal: TANGGAL, status: "pembelian", jenisId: "m", items, nilai: 8_000_000, nilaiAkhir: 8_000_000,
      transaksi: { pihak: "Budi", noNota: "RB-P-2611-0001", penyesuaian: [] },
    });
    const dasar: Rekap = { id: "jual-1", tanggal: TANGGAL, status: "draft", judul: "", jenisId: "m", items, cabangId: "cab-1" };
    await s.simpan(penjualan(dasar, { baru: true, nilaiKayu: 10_000_000 }));

    const piutang = () => s.utang().filter((u) => u.rekapId === "jual-1");
    const dp = () => s.utang().find((u) => u.id === "dp-1")!;
    const potongDp = () => (dp().pembayaran ?? []).map((p) => [p.id, p.jumlah]);
    const komisi = () => akunMakelar(s.riwayat(), s.kas()).find((a) => a.nama === "Pak Budi")?.komisi ?? 0;
    const laba = () => angkaMuatan(s.jual()!, s.riwayat(), tautanRekap(s.jual()!), s.kas()).laba;

    expect(piutang()).toEqual([expect.objectContaining({ arah: "piutang", jumlah: 7_000_000, pembayaran: [] })]);
    expect(potongDp()).toEqual([["panjar-jual-1", 3_000_000]]);
    expect(s.kas()).toEqual([]);
    expect(komisi()).toBe(200_000);
    expect(nilaiLaporan(s.jual()!)).toBe(10_000_000);

    await s.mesin.simpan("kas", {
      id: "k-solar", tanggal: TANGGAL, jenis: "keluar", jumlah: 500_000, kategori: "Biaya armada", catatan: "Solar",
      armada: { noMobil: "K 1234 AB", jenis: "solar", rekapId: "jual-1" },
    });
    await s.mesin.simpan("rekap", denganTautan(s.jual()!, { sumber: ["beli-1"], biaya: [{ id: "b1", label: "Bongkar muat", jumlah: 200_000 }] }) as Rekaman);
    // 10 jt sold against 8 jt bought, 200 rb load cost, 200 rb commission and 500 rb of the truck.
    expect(laba()).toBe(1_100_000);

    await dialogPabrik(s, { nilai: "9.400.000" });
    expect(s.jual()).toMatchObject({ nilaiAkhir: 6_400_000, transaksi: { muatan: { sumber: ["beli-1"] } } });
    expect(piutang()).toEqual([expect.objectContaining({ jumlah: 6_400_000 })]);
    expect(potongDp()).toEqual([["panjar-jual-1", 3_000_000]]);
    expect(nilaiLaporan(s.jual()!)).toBe(9_400_000);
    expect(laba()).toBe(500_000);

    // "Ubah info transaksi": the form's wood value is the mill's nominal; the fields it does not edit stay.
    await s.simpan(penjualan(s.jual()!, { baru: false, nilaiKayu: 9_400_000, catatan: "kirim ulang" }));
    expect(s.jual()).toMatchObject({ nilaiAkhir: 6_400_000, transaksi: { catatan: "kirim ulang", muatan: { sumber: ["beli-1"] } } });
    expect(s.jual()!.transaksi!.revisiHasil).toHaveLength(1);
    expect(piutang()).toEqual([expect.objectContaining({ jumlah: 6_400_000 })]);
    expect(potongDp()).toEqual([["panjar-jual-1", 3_000_000]]);
    expect(s.kas().map((k) => k.id)).toEqual(["k-solar"]);
    expect(laba()).toBe(500_000);

    await dialogPabrik(s, "batal");
    expect(s.jual()!.nilaiAkhir).toBe(7_000_000);
    expect(s.jual()!.transaksi!.revisiHasil).toBeUndefined();
    expect(piutang()).toEqual([expect.objectContaining({ jumlah: 7_000_000 })]);
    expect(laba()).toBe(1_100_000);

    const sebelumHapus = s.semua();
    await s.toko.hapus("rekap", "jual-1");
    await lunasiSetelahHapus(sebelumHapus, "jual-1", s.toko);
    // The down payment is whole again; the receivable and the truck cost stay for the user to settle.
    expect(potongDp()).toEqual([]);
    expect(piutang()).toEqual([expect.objectContaining({ jumlah: 7_000_000 })]);
    expect(s.kas().map((k) => k.id)).toEqual(["k-solar"]);
    expect(komisi()).toBe(0);
    const laris: Rekap = { id: "jual-2", tanggal: TANGGAL, status: "penjualan", jenisId: "m", items };
    expect(kandidatSumber(laris, s.riwayat()).map((k) => k.rekap.id)).toEqual(["beli-1"]);
  });
});

describe("mill result preview", () => {
  it("an untouched form over a shipped value with a fraction of a rupiah is neither upgrade nor downgrade", () => {
    const rekap: Rekap = { id: "j", judul: "Jual", status: "penjualan", items: tallyLines(meranti, { "v1|30": 10 }), nilai: 9_999_999.6, transaksi: { pihak: "PT Kayu", jenisHasil: "pabrik" } };
    render(
      <PemberitahuanProvider>
        <DialogHasilPabrik rekap={rekap} semuaUtang={[]} port={{ penandaBaru: () => ({ cabangId: "c1" }) } as never} tutup={() => undefined} />
      </PemberitahuanProvider>,
    );
    const teks = screen.getByTestId("pratinjau-hasil").textContent ?? "";
    expect(teks).toContain("±Rp 0");
    expect(teks).not.toMatch(/upgrade|downgrade/);
  });
});
