import { batangTransaksi, jenisTransaksi, nilaiLaporan, volumeTransaksi, type TransaksiLaporan } from "./transaksi";

export interface TotalTransaksi {
  volume: number;
  batang: number;
  nilai: number;
  nilaiBeli: number;
  nilaiJual: number;
  volumeBeli: number;
  volumeJual: number;
  jumlahBeli: number;
  jumlahJual: number;
  jumlahDraft: number;
}

export function totalTransaksi(daftar: readonly TransaksiLaporan[]): TotalTransaksi {
  const t: TotalTransaksi = {
    volume: 0,
    batang: 0,
    nilai: 0,
    nilaiBeli: 0,
    nilaiJual: 0,
    volumeBeli: 0,
    volumeJual: 0,
    jumlahBeli: 0,
    jumlahJual: 0,
    jumlahDraft: 0,
  };
  for (const r of daftar) {
    const v = volumeTransaksi(r);
    const n = nilaiLaporan(r);
    t.volume += v;
    t.batang += batangTransaksi(r);
    t.nilai += n;
    const jenis = jenisTransaksi(r);
    if (jenis === "pembelian") {
      t.nilaiBeli += n;
      t.volumeBeli += v;
      t.jumlahBeli += 1;
    } else if (jenis === "penjualan") {
      t.nilaiJual += n;
      t.volumeJual += v;
      t.jumlahJual += 1;
    } else t.jumlahDraft += 1;
  }
  return t;
}
