import { describe, expect, it } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import { kelompokHari, kelompokkan, ruteNotifikasi, tandaNotifikasi, type Notifikasi } from "./notifikasi";

diSetiapZona(() => {
  it.each([
    ["earlier today", "2026-03-10 00:01", "Hari ini"],
    ["a minute before midnight", "2026-03-09 23:59", "Kemarin"],
    ["two days back", "2026-03-08 12:00", "7 hari terakhir"],
    ["seven days back", "2026-03-03 00:00", "7 hari terakhir"],
    ["eight days back", "2026-03-02 23:59", "Lebih lama"],
  ])("%s", (nama, waktu, kelompok) => {
    expect(kelompokHari(lokal(waktu), lokal("2026-03-10 08:00")), nama).toBe(kelompok);
  });

  it("groups in fixed order and keeps the list order inside a group", () => {
    const n = (id: number, waktu: string) => ({ id, dibuat: lokal(waktu).toISOString() });
    const grup = kelompokkan([n(1, "2026-03-10 07:00"), n(2, "2026-03-01 07:00"), n(3, "2026-03-10 06:00"), n(4, "2026-03-09 07:00")], lokal("2026-03-10 08:00"));
    expect(grup.map((g) => [g.judul, g.isi.map((x) => x.id)])).toEqual([
      ["Hari ini", [1, 3]],
      ["Kemarin", [4]],
      ["Lebih lama", [2]],
    ]);
  });
});

describe("marks and routes", () => {
  const n = (tabel: string, aksi: string, judul: string, isi = ""): Notifikasi => ({
    id: 1, tabel, aksi, judul, isi, ref_id: "r", pelaku_nama: "", cabang_nama: "", dibuat: "", dibaca: null,
  });
  it.each([
    [n("rekap", "hapus", "Transaksi dihapus"), "merah", undefined],
    [n("rekap", "ubah", "Koreksi stok diubah"), "kuning", "stok"],
    [n("rekap", "tambah", "Nota penjualan ditambahkan"), "hijau", "riwayat"],
    [n("kas", "tambah", "Kas masuk ditambahkan"), "hijau", "kas"],
    [n("kas", "tambah", "Tutup kas", "Saldo cocok"), "hijau", "kas"],
    [n("utang", "ubah", "Utang/piutang diubah"), "biru", "utang"],
    [n("upah", "bayar", "Upah dibayar"), "biru", "upah"],
    [n("anggota", "keluar", "Anggota keluar dari tim"), "abu", "tim"],
    [n("gaji", "ubah", "Gaji diubah"), "biru", undefined],
  ])("$judul", (item, warna, rute) => {
    expect([tandaNotifikasi(item).warna, ruteNotifikasi(item)]).toEqual([warna, rute]);
  });
});
