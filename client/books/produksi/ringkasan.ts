// The sawmill's figures over a period: batches, logs taken, output and yield, per unit and per product.
import { bacaDaftarPotongan, totalPotongan, volumePotongan } from "./potongan";
import { logDiolah, rendemen, type RekamanProduksi } from "./rekaman";

export interface AngkaUnit {
  unit: number;
  batch: number;
  logVolume: number;
  hasilVolume: number;
  rendemen: number;
}

export interface AngkaProduk {
  produk: string;
  batang: number;
  volume: number;
}

export interface RingkasanProduksi {
  batch: number;
  logVolume: number;
  logBatang: number;
  hasilVolume: number;
  hasilBatang: number;
  rendemen: number;
  /** Unit 0 is a batch without a unit. */
  perUnit: AngkaUnit[];
  perProduk: AngkaProduk[];
}

/** Over the sawmill batches given (already limited to the period). */
export function ringkasanProduksi(rekaman: readonly RekamanProduksi[]): RingkasanProduksi {
  const r: RingkasanProduksi = { batch: 0, logVolume: 0, logBatang: 0, hasilVolume: 0, hasilBatang: 0, rendemen: 0, perUnit: [], perProduk: [] };
  const unit = new Map<number, AngkaUnit>();
  const produk = new Map<string, AngkaProduk>();
  for (const p of rekaman) {
    if (p.dihapus || p.jenis !== "produksi" || p.modul === "veneer") continue;
    const log = logDiolah(p);
    const potongan = bacaDaftarPotongan(p.hasil, p.id);
    const hasil = totalPotongan(potongan);
    r.batch += 1;
    r.logVolume += log.volume;
    r.logBatang += log.batang;
    r.hasilVolume += hasil.volume;
    r.hasilBatang += hasil.batang;
    const n = typeof p.unit === "number" && p.unit > 0 ? p.unit : 0;
    let u = unit.get(n);
    if (!u) unit.set(n, (u = { unit: n, batch: 0, logVolume: 0, hasilVolume: 0, rendemen: 0 }));
    u.batch += 1;
    u.logVolume += log.volume;
    u.hasilVolume += hasil.volume;
    for (const x of potongan) {
      const kunci = x.produk.toLowerCase();
      let a = produk.get(kunci);
      if (!a) produk.set(kunci, (a = { produk: x.produk, batang: 0, volume: 0 }));
      a.batang += x.batang;
      a.volume += volumePotongan(x);
    }
  }
  r.rendemen = rendemen(r.hasilVolume, r.logVolume);
  r.perUnit = [...unit.values()].map((u) => ({ ...u, rendemen: rendemen(u.hasilVolume, u.logVolume) })).sort((a, b) => a.unit - b.unit);
  r.perProduk = [...produk.values()].sort((a, b) => b.volume - a.volume);
  return r;
}
