// Pieces and volume of a stored record: its measured logs and its sawn-timber parts, so a sale from the
// beam calculator (no log lines) counts what it holds.
import { bagianRekaman } from "./balok/bagianRekaman";
import { totalBagian } from "./balok/volume";
import { totals } from "./garis";
import type { Rekap } from "./transaksi/rekap";

export function ukuranRekap(r: Pick<Rekap, "items"> & { balok?: unknown }): { batang: number; volume: number } {
  const log = totals(r.items ?? []);
  const olahan = totalBagian(bagianRekaman(r));
  return { batang: log.batang + olahan.batang, volume: log.volume + olahan.volume };
}
