// The printed purchase order to a supplier.
import { formatTetap } from "../../format/angka";
import { tanggalDokumen } from "../../format/tanggal";
import { formatRupiah, kaliBulat } from "../../format/uang";
import { gambarLogo, kaki, kepala, tabelInfo } from "../blok";
import { esc, escBaris } from "../escape";
import { kertas } from "../kertas";
import type { Usaha } from "../usaha";
import { halamanA4 } from "./halaman";
import { nilaiItem, totalPo, type ItemPo } from "./nilai";

export interface PesananPo {
  nomor: string;
  tanggal: Date;
  supplier: string;
  telepon: string;
  alamat: string;
  /** Delivery deadline; none prints "Tanpa". */
  batas?: Date;
  item: readonly ItemPo[];
  syarat: string;
  pemesan: string;
  dicetak: Date;
  tanpaWatermark?: boolean;
}

export const CATATAN_SEBAGIAN =
  "* Belum termasuk baris berharga per kelas diameter tanpa perkiraan volume per kelas; nilainya mengikuti hasil ukur saat bongkar.";

const CSS = `
table.info { margin: 8pt 0; }
.barang th, .barang td { border: 1px solid #999; padding: 3pt 5pt; vertical-align: top; }
.barang th { background: #f3f0ee; text-align: left; }
.angka { text-align: right; white-space: nowrap; }
.kecil { font-size: 8.5pt; color: #555; }
.kelas td:nth-child(2) { padding-left: 16pt; }
.total td { font-weight: bold; }
.syarat { margin-top: 10pt; }
.ttd { display: flex; justify-content: space-between; margin-top: 18pt; } .ttd div { width: 170pt; text-align: center; }
.ttd .garis { margin-top: 44pt; border-top: 1px solid #444; padding-top: 3pt; }`;

export function purchaseOrderDocument(o: PesananPo, usaha: Usaha, desimal: number): string {
  const vol = (v: number) => formatTetap(v, desimal);
  const harga = (p: number) => (p === 0 ? "–" : formatRupiah(p));
  const dicetak = o.item.filter((i) => i.nama.trim());
  const total = totalPo(dicetak);
  const info: [string, string][] = [
    ["No. PO", o.nomor],
    ["Tanggal", tanggalDokumen(o.tanggal)],
    ["Kepada (supplier)", o.supplier.trim() || "…"],
    ["Telepon", o.telepon],
    ["Alamat", o.alamat],
    ["Batas pengiriman", o.batas ? tanggalDokumen(o.batas) : "Tanpa"],
  ];
  const baris = dicetak
    .map((item, n) => {
      const { volume, nilai } = nilaiItem(item);
      const no = `<td>${n + 1}</td>`;
      const bawah = [item.spek && `Spesifikasi: ${esc(item.spek)}`, item.ket && esc(item.ket)].filter(Boolean).map((t) => `<div class="kecil">${t}</div>`).join("");
      if (!item.kelas || item.kelas.length === 0) {
        return `<tr>${no}<td><b>${esc(item.nama)}</b>${bawah}</td><td class="angka">${vol(volume)}</td><td class="angka">${harga(item.harga)}</td><td class="angka">${formatRupiah(nilai ?? 0)}</td></tr>`;
      }
      const induk = `<tr>${no}<td><b>${esc(item.nama)}</b> <span class="kecil">· harga per kelas diameter</span>${bawah}</td><td class="angka">${volume > 0 ? vol(volume) : "–"}</td><td class="angka">per kelas</td><td class="angka">${nilai === undefined ? "sesuai hasil ukur" : formatRupiah(nilai)}</td></tr>`;
      const kelas = item.kelas
        .map((k) => `<tr class="kelas"><td></td><td>${esc(k.label)}</td><td class="angka">${k.volume > 0 ? vol(k.volume) : "–"}</td><td class="angka">${harga(k.harga)}</td><td class="angka">${k.volume > 0 ? formatRupiah(kaliBulat(k.volume, k.harga)) : "–"}</td></tr>`)
        .join("");
      return induk + kelas;
    })
    .join("");
  const bintang = total.sebagian ? "*" : "";
  const isi = `<div class="tengah">${gambarLogo(usaha)}</div>${kepala(usaha, "PURCHASE ORDER (PO)", kertas("a4"))}
${tabelInfo(info)}
<table class="barang"><thead><tr><th>No</th><th>Jenis kayu / keterangan</th><th>Perkiraan volume (m³)</th><th>Harga / m³</th><th>Perkiraan nilai</th></tr></thead>
<tbody>${baris}<tr class="total"><td></td><td>Total</td><td class="angka">${vol(total.volume)}</td><td></td><td class="angka">${formatRupiah(total.nilai)}${bintang}</td></tr></tbody></table>
${total.sebagian ? `<p class="kecil">${CATATAN_SEBAGIAN}</p>` : ""}
<div class="syarat"><b>Syarat &amp; ketentuan</b><br>${escBaris(o.syarat.trim())}</div>
<div class="ttd"><div>Pemesan,<div class="garis">${esc(o.pemesan)}</div></div><div>Supplier,<div class="garis">${esc(o.supplier.trim())}</div></div></div>
${kaki(o.dicetak)}`;
  return halamanA4(`PO ${o.nomor}`, CSS, isi, o.tanpaWatermark);
}
