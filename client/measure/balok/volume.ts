// Sawn-timber volumes: V = P × L × T × n ÷ 1,000,000 m³ with sizes in cm. Volumes are never rounded;
// money is rounded once, at the total.
import type { BarisHarga } from "../harga";
import { jumlahKaliBulat } from "../../format/uang";
import { jumlahSel, type IsianBalok } from "./isian";
import type { TabBalok, UkuranBalok } from "./tab";
import { teksUkuran } from "./tab";

export function volumeSel(panjang: number, lebar: number, tebal: number, batang: number): number {
  return (panjang * lebar * tebal * batang) / 1_000_000;
}

/**
 * Σ volume × Rp/m³ in whole rupiah, halves up, on the decimal digits: sawn volumes are decimal (cm × cm × cm),
 * taken to 10 places so a sum's floating-point residue does not move an exact half.
 */
function nilaiBulat(pos: readonly { volume: number; harga: number }[]): number {
  return jumlahKaliBulat(pos.map((p) => [Number(p.volume.toFixed(10)), p.harga]));
}

export interface Total {
  batang: number;
  volume: number;
}

export interface TotalNilai extends Total {
  nilai: number;
}

export function totalUkuran(u: UkuranBalok, isian: IsianBalok): Total {
  let batang = 0;
  let volume = 0;
  for (const l of u.lebar) {
    const n = jumlahSel(isian, u.id, l);
    batang += n;
    volume += volumeSel(u.panjang, l, u.tebal, n);
  }
  return { batang, volume };
}

export function totalTab(tab: TabBalok, isian: IsianBalok): TotalNilai {
  let batang = 0;
  let volume = 0;
  for (const u of tab.ukuran) {
    const t = totalUkuran(u, isian);
    batang += t.batang;
    volume += t.volume;
  }
  return { batang, volume, nilai: tab.harga ? nilaiBulat([{ volume, harga: tab.harga }]) : 0 };
}

/** One tab's share of a transaction: a full copy of the tab, its counts and the price per m³ used. */
export interface BagianBalok {
  tab: TabBalok;
  isian: IsianBalok;
  harga: number;
}

export function totalBagian(bagian: readonly BagianBalok[]): TotalNilai {
  let batang = 0;
  let volume = 0;
  const pos: { volume: number; harga: number }[] = [];
  for (const b of bagian) {
    const t = totalTab(b.tab, b.isian);
    batang += t.batang;
    volume += t.volume;
    pos.push({ volume: t.volume, harga: b.harga });
  }
  return { batang, volume, nilai: nilaiBulat(pos) };
}

/** The value breakdown a transaction stores: one row per size with pieces. */
export function barisHargaBagian(bagian: readonly BagianBalok[]): BarisHarga[] {
  return bagian.flatMap((b) =>
    b.tab.ukuran.flatMap((u) => {
      const t = totalUkuran(u, b.isian);
      if (t.batang === 0) return [];
      return [{ label: `${b.tab.nama} · ${teksUkuran(u)}`, batang: t.batang, volume: t.volume, harga: b.harga, nilai: t.volume * b.harga }];
    }),
  );
}

export interface BarisProduk {
  produk: string;
  tebal: number;
  lebar: number;
  panjang: number;
  batang: number;
}

/** One row per counted width: what stock and documents list. */
export function barisProduk(tab: TabBalok, isian: IsianBalok): BarisProduk[] {
  return tab.ukuran.flatMap((u) =>
    u.lebar.flatMap((lebar) => {
      const batang = jumlahSel(isian, u.id, lebar);
      return batang > 0 ? [{ produk: tab.nama, tebal: u.tebal, lebar, panjang: u.panjang, batang }] : [];
    }),
  );
}
