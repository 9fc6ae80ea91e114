import type { Fakta } from "./fakta";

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

export function totalTransaksi(daftar: readonly Fakta[]): TotalTransaksi {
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
  for (const { volume: v, nilai: n, batang, jenis } of daftar) {
    t.volume += v;
    t.batang += batang;
    t.nilai += n;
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
