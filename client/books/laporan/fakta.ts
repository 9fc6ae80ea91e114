// What every report reads of one transaction, worked out once per report so that each aggregation over the
// same transactions does not split and sum their lines again.
import { pecahJenis, type BagianJenis } from "./pecahJenis";
import { batangTransaksi, jenisTransaksi, nilaiLaporan, volumeTransaksi, waktu, type JenisTransaksi, type TransaksiLaporan } from "./transaksi";

export interface Fakta {
  t: TransaksiLaporan;
  jenis: JenisTransaksi;
  /** `tanggal` in ms; NaN when it cannot be read. */
  waktu: number;
  volume: number;
  batang: number;
  nilai: number;
  bagian: BagianJenis[];
}

export function fakta(t: TransaksiLaporan): Fakta {
  const nilai = nilaiLaporan(t);
  return { t, jenis: jenisTransaksi(t), waktu: waktu(t), volume: volumeTransaksi(t), batang: batangTransaksi(t), nilai, bagian: pecahJenis(t, nilai) };
}

/** A purchase or sale that is not deleted. */
export function berlaku(f: Fakta): boolean {
  return f.jenis !== "draft" && !f.t.dihapus;
}
