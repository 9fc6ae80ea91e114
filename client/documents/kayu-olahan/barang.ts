// The goods and money of a sawn-timber paper: rows per size or per width, the subtotal, the adjustment
// rows and the total. Every document of the set reads the same rows, so they always agree.
import { formatJumlah } from "../../format/angka";
import { jumlahSel } from "../../measure/balok/isian";
import { teksAngka } from "../../measure/balok/tab";
import { totalBagian, totalUkuran, volumeSel, type BagianBalok } from "../../measure/balok/volume";

export type TampilanBarang = "ringkas" | "rinci";

export interface BarisBarang {
  produk: string;
  tebal: number;
  lebar: number[];
  panjang: number;
  batang: number;
  volume: number;
  /** Rp/m³; 0 prints "-". */
  harga: number;
  /** volume × harga, not rounded. */
  nilai: number;
}

/** "6 × 8/10 × 130 cm". */
export function teksUkuranBarang(b: Pick<BarisBarang, "tebal" | "lebar" | "panjang">): string {
  return `${teksAngka(b.tebal)} × ${b.lebar.map(teksAngka).join("/")} × ${teksAngka(b.panjang)} cm`;
}

export function barisBarang(bagian: readonly BagianBalok[], tampilan: TampilanBarang): BarisBarang[] {
  const hasil: BarisBarang[] = [];
  for (const b of bagian) {
    for (const u of b.tab.ukuran) {
      const dasar = { produk: b.tab.nama, tebal: u.tebal, panjang: u.panjang, harga: b.harga };
      if (tampilan === "ringkas") {
        const t = totalUkuran(u, b.isian);
        const lebar = u.lebar.filter((l) => jumlahSel(b.isian, u.id, l) > 0);
        if (t.batang > 0) hasil.push({ ...dasar, lebar, batang: t.batang, volume: t.volume, nilai: t.volume * b.harga });
        continue;
      }
      for (const l of u.lebar) {
        const n = jumlahSel(b.isian, u.id, l);
        const volume = volumeSel(u.panjang, l, u.tebal, n);
        if (n > 0) hasil.push({ ...dasar, lebar: [l], batang: n, volume, nilai: volume * b.harga });
      }
    }
  }
  return hasil;
}

export interface BarisPenyesuaian {
  label: string;
  jenis: "potongan" | "tambahan";
  /** Whole rupiah > 0. */
  jumlah: number;
}

export interface HasilPabrik {
  batang: number;
  volume: number;
  nilai: number;
  catatan?: string;
}

export interface SumberTotal {
  bagian: readonly BagianBalok[];
  /** A sale's result in force at the destination mill. */
  hasilPabrik?: HasilPabrik;
  /** A saved transaction's printed adjustments. */
  penyesuaian?: readonly BarisPenyesuaian[];
  /** Shipping cost and discount typed for calculator counts. */
  ongkos?: number;
  potongan?: number;
}

export interface TotalBalok {
  subtotal: number;
  penyesuaian: BarisPenyesuaian[];
  total: number;
}

export function totalBalok(s: SumberTotal): TotalBalok {
  // The parts' value as the transaction stores it, so the printed total is the booked one.
  const subtotal = totalBagian(s.bagian).nilai;
  const baris: BarisPenyesuaian[] = [];
  if (s.hasilPabrik) {
    const h = s.hasilPabrik;
    const d = Math.round(h.nilai) - subtotal;
    if (d !== 0) {
      const catatan = h.catatan?.trim() ? ` · ${h.catatan.trim()}` : "";
      baris.push({
        label: `Selisih hasil checker pabrik (${formatJumlah(h.batang)} btg · ${h.volume.toFixed(4).replace(".", ",")} m³)${catatan}`,
        jenis: d < 0 ? "potongan" : "tambahan",
        jumlah: Math.abs(d),
      });
    }
  }
  if (s.penyesuaian) {
    for (const p of s.penyesuaian) baris.push({ ...p, jumlah: Math.round(p.jumlah) });
  } else {
    if ((s.ongkos ?? 0) > 0) baris.push({ label: "Ongkos kirim", jenis: "tambahan", jumlah: Math.round(s.ongkos!) });
    if ((s.potongan ?? 0) > 0) baris.push({ label: "Potongan", jenis: "potongan", jumlah: Math.round(s.potongan!) });
  }
  const total = baris.reduce((t, p) => t + (p.jenis === "potongan" ? -p.jumlah : p.jumlah), subtotal);
  return { subtotal, penyesuaian: baris, total };
}
