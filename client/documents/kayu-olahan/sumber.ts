// Where a sawn-timber print job gets its contents: the calculator's current counts or a saved transaction.
import { bagianRekaman } from "../../measure/balok/bagianRekaman";
import type { RekapDokumen } from "../rekapDokumen";
import { penyesuaianTercetak } from "../totalCetak";
import type { HasilPabrik } from "./barang";
import type { DataBalok, PenerimaBalok } from "./data";
import { nomorDasarNota } from "./katalog";

/** A saved transaction's paper contents; the recipient starts from its party, destination and vehicle. */
export function dataTransaksi(r: RekapDokumen, penerima: PenerimaBalok): Omit<DataBalok, "tanggal" | "catatan"> & { tanggal: string } {
  const t = r.transaksi ?? {};
  const jual = r.status === "penjualan";
  const hasil = t.revisiHasil ?? [];
  const akhir = hasil[hasil.length - 1] as (HasilPabrik & { nilai?: number }) | undefined;
  const hasilPabrik = jual && akhir && typeof akhir.nilai === "number" ? { batang: Number(akhir.batang) || 0, volume: Number(akhir.volume) || 0, nilai: akhir.nilai, catatan: akhir.catatan } : undefined;
  return {
    bagian: bagianRekaman(r),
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
