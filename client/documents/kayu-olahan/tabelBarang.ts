// The goods table every sawn-timber paper prints: full columns on sheets, three narrow ones on rolls.
import { formatJumlah, formatTetap } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { tabel, type Kolom } from "../blok";
import { esc } from "../escape";
import { gulungan, type Kertas } from "../kertas";
import { teksUkuranBarang, type BarisBarang } from "./barang";

export interface GayaTabel {
  harga: boolean;
  ket?: boolean;
}

const uang = (n: number) => formatTetap(Math.round(n), 0);

export function tabelBarang(baris: readonly BarisBarang[], g: GayaTabel, k: Kertas, desimal: Desimal, subtotal: number): string {
  const batang = baris.reduce((a, b) => a + b.batang, 0);
  const volume = baris.reduce((a, b) => a + b.volume, 0);
  if (gulungan(k)) {
    const isi = baris.map((b) => {
      const harga = g.harga && b.harga > 0 ? ` @ ${uang(b.harga)} = ${uang(b.nilai)}` : "";
      return [`${esc(b.produk)}<br>${esc(teksUkuranBarang(b))}${harga}`, formatJumlah(b.batang), formatVolume(b.volume, desimal)];
    });
    const total = ["Total" + (g.harga ? ` = ${uang(subtotal)}` : ""), formatJumlah(batang), formatVolume(volume, desimal)];
    return tabel([{ judul: "Ukuran" }, { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }], isi, [total]);
  }
  const kolom: Kolom[] = [
    { judul: "No" },
    { judul: "Produk" },
    { judul: "Ukuran (T × L × P)" },
    { judul: "Jumlah (btg)", kanan: true },
    { judul: "Volume (m³)", kanan: true },
  ];
  if (g.harga) kolom.push({ judul: "Harga/m³", kanan: true }, { judul: "Jumlah (Rp)", kanan: true });
  if (g.ket) kolom.push({ judul: "Ket." });
  const isi = baris.map((b, i) => {
    const sel = [String(i + 1), esc(b.produk), esc(teksUkuranBarang(b)), formatJumlah(b.batang), formatVolume(b.volume, desimal)];
    if (g.harga) sel.push(b.harga > 0 ? uang(b.harga) : "-", b.harga > 0 ? uang(b.nilai) : "-");
    if (g.ket) sel.push("");
    return sel;
  });
  const jumlah = ["", "Jumlah", "", formatJumlah(batang), formatVolume(volume, desimal)];
  if (g.harga) jumlah.push("", uang(subtotal));
  if (g.ket) jumlah.push("");
  return tabel(kolom, isi, [jumlah]);
}
