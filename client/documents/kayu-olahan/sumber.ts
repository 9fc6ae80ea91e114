// Where a sawn-timber print job gets its contents: the calculator's current counts or a saved transaction.
import { bacaIsian } from "../../measure/balok/isian";
import { bacaTab } from "../../measure/balok/tab";
import type { BagianBalok } from "../../measure/balok/volume";
import type { RekapDokumen } from "../rekapDokumen";
import { penyesuaianTercetak } from "../totalCetak";
import type { HasilPabrik } from "./barang";
import type { DataBalok, PenerimaBalok } from "./data";
import { nomorDasarNota } from "./katalog";

/** The `balok` parts of a stored transaction; unreadable parts are left out. */
export function bagianTransaksi(r: RekapDokumen & { balok?: unknown }): BagianBalok[] {
  const mentah = Array.isArray(r.balok) ? (r.balok as unknown[]) : [];
  return mentah.flatMap((b) => {
    const x = (b ?? {}) as Record<string, unknown>;
    const tab = bacaTab(x.tab);
    const harga = typeof x.harga === "number" && Number.isFinite(x.harga) ? x.harga : 0;
    return tab ? [{ tab, isian: bacaIsian(x.isian), harga }] : [];
  });
}

/** A saved transaction's paper contents; the recipient starts from its party, destination and vehicle. */
export function dataTransaksi(r: RekapDokumen, penerima: PenerimaBalok): Omit<DataBalok, "tanggal" | "catatan"> & { tanggal: string } {
  const t = r.transaksi ?? {};
  const jual = r.status === "penjualan";
  const hasil = t.revisiHasil ?? [];
  const akhir = hasil[hasil.length - 1] as (HasilPabrik & { nilai?: number }) | undefined;
  const hasilPabrik = jual && akhir && typeof akhir.nilai === "number" ? { batang: Number(akhir.batang) || 0, volume: Number(akhir.volume) || 0, nilai: akhir.nilai, catatan: akhir.catatan } : undefined;
  return {
    bagian: bagianTransaksi(r),
    pembelian: r.status === "pembelian",
    penerima: { ...penerima, pembeli: t.pihak ?? "", alamat: t.tujuan ?? "", sopir: t.sopir ?? "", noPol: t.noMobil ?? "" },
    nomor: nomorDasarNota(t.noNota ?? ""),
    tanggal: r.waktuTransaksi ?? r.tanggal ?? new Date().toISOString(),
    noNota: t.noNota,
    penyesuaian: penyesuaianTercetak(r, true).map((p) => ({ label: p.label, jenis: p.jenis, jumlah: p.jumlah })),
    ...(hasilPabrik ? { hasilPabrik } : {}),
    menungguPabrik: jual && !hasilPabrik && t.jenisHasil === "pabrik",
  };
}
