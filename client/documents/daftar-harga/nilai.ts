// How prices and the purchase-order totals read on paper.
import { formatMaks } from "../../format/angka";
import { formatRupiah, kaliBulat } from "../../format/uang";

/** "–" for no price; in thousands with at most one decimal ("1.312,5"), else "Rp 1.312.500". */
export function tampilHarga(p: number, ribuan: boolean): string {
  if (p === 0) return "–";
  // Rounded on whole hundreds first: toFixed on 1312.55 (really 1312.5499…) would round the half down.
  return ribuan ? formatMaks(Math.round(p / 100) / 10, 1) : formatRupiah(p);
}

export function satuanHarga(ribuan: boolean): string {
  return ribuan ? "Rp ribu / m³" : "Rp / m³";
}

export interface KelasPo {
  label: string;
  harga: number;
  volume: number;
}

export interface ItemPo {
  id: string;
  nama: string;
  spek?: string;
  /** m³ estimate. */
  volume: number;
  /** Whole Rp/m³. */
  harga: number;
  ket: string;
  kelas?: KelasPo[];
}

export interface NilaiItem {
  volume: number;
  /** Undefined when the item is priced per class and no class has a volume: it is valued at unloading. */
  nilai?: number;
}

export function nilaiItem(item: ItemPo): NilaiItem {
  if (!item.kelas || item.kelas.length === 0) return { volume: item.volume, nilai: kaliBulat(item.volume, item.harga) };
  if (!item.kelas.some((k) => k.volume > 0)) return { volume: item.volume };
  return {
    volume: item.kelas.reduce((s, k) => s + k.volume, 0),
    nilai: item.kelas.reduce((s, k) => s + kaliBulat(k.volume, k.harga), 0),
  };
}

export function totalPo(item: readonly ItemPo[]): { volume: number; nilai: number; sebagian: boolean } {
  const semua = item.map(nilaiItem);
  return {
    volume: semua.reduce((s, n) => s + n.volume, 0),
    nilai: semua.reduce((s, n) => s + (n.nilai ?? 0), 0),
    sebagian: semua.some((n) => n.nilai === undefined),
  };
}

const dua = (n: number) => String(n).padStart(2, "0");

/** "PO/2026/12/20-0745" from the local time. */
export function nomorPo(waktu: Date): string {
  return `PO/${waktu.getFullYear()}/${dua(waktu.getMonth() + 1)}/${dua(waktu.getDate())}-${dua(waktu.getHours())}${dua(waktu.getMinutes())}`;
}
