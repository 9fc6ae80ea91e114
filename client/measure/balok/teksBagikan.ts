// The summary shared on WhatsApp or copied: per size the counted widths, then the total and value.
import { formatJumlah } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { jumlahSel, type IsianBalok } from "./isian";
import { teksAngka, teksUkuran, type TabBalok } from "./tab";
import { totalTab, totalUkuran, volumeSel } from "./volume";

export function teksBagikanBalok(tab: TabBalok, isian: IsianBalok, kepala: string, desimal: Desimal): string {
  const v = (m3: number) => formatVolume(m3, desimal);
  const baris = [`*Kalkulator Balok — ${tab.nama}*`];
  if (kepala.trim()) baris.push(kepala.trim());
  for (const u of tab.ukuran) {
    const t = totalUkuran(u, isian);
    if (t.batang === 0) continue;
    baris.push("", `_ ${teksUkuran(u)}_`);
    for (const l of u.lebar) {
      const n = jumlahSel(isian, u.id, l);
      if (n > 0) baris.push(`L ${teksAngka(l)}: ${formatJumlah(n)} btg = ${v(volumeSel(u.panjang, l, u.tebal, n))} m³`);
    }
    baris.push(`Subtotal: ${formatJumlah(t.batang)} btg · ${v(t.volume)} m³`);
  }
  const total = totalTab(tab, isian);
  baris.push("", `*Total: ${formatJumlah(total.batang)} btg · ${v(total.volume)} m³*`);
  if (total.nilai > 0) baris.push(`Harga ${formatRupiah(tab.harga ?? 0)}/m³ → *${formatRupiah(total.nilai)}*`);
  baris.push("", "_Dihitung dengan Rimbawan_");
  return baris.join("\n");
}
