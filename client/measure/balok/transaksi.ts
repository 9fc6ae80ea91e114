// The record the beam calculator hands to the transaction form: no log lines, the sawn-timber parts, and
// their value and breakdown.
import type { Rekaman } from "../../cloud/tabel";
import { formatRupiah } from "../../format/uang";
import type { IsianBalok } from "./isian";
import type { TabBalok } from "./tab";
import { barisHargaBagian, totalBagian, totalTab, type BagianBalok } from "./volume";

export interface PilihanTab {
  tab: TabBalok;
  isian: IsianBalok;
  /** Rp/m³ typed in the dialog. */
  harga: number;
}

/** The parts that take part: ticked tabs with pieces. */
export function bagianTerpilih(pilihan: readonly PilihanTab[]): BagianBalok[] {
  return pilihan
    .filter((p) => totalTab(p.tab, p.isian).batang > 0)
    .map((p) => ({ tab: structuredClone(p.tab), isian: { ...p.isian }, harga: Math.max(0, Math.round(p.harga) || 0) }));
}

/** The question asked before saving parts without a price, or null when every part has one. */
export function tanyaHargaKosong(bagian: readonly BagianBalok[]): string | null {
  const kosong = bagian.filter((b) => b.harga <= 0).map((b) => b.tab.nama);
  return kosong.length ? `Harga per m³ ${kosong.join(", ")} masih kosong (nilai ${formatRupiah(0)}). Lanjutkan?` : null;
}

export function rekamanBalok(bagian: readonly BagianBalok[], baru: { stempel: Record<string, unknown>; id: string; tanggal: string }): Rekaman {
  return {
    ...baru.stempel,
    id: baru.id,
    judul: "",
    tanggal: baru.tanggal,
    status: "draft",
    items: [],
    harga: 0,
    balok: bagian.map((b) => ({ ...b })),
    nilai: totalBagian(bagian).nilai,
    rincian: barisHargaBagian(bagian),
  };
}
