// The printed purchase order to a supplier.
import { formatTetap } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { barisKontak, denganBaris, halamanA4, kakiHtml, logoHtml, namaUsaha, type Escape, type Kop } from "./halaman";
import { nilaiItem, totalPo, type ItemPo } from "./nilai";

export interface PesananPo {
  nomor: string;
  /** Texts already in the document date form. */
  tanggal: string;
  supplier: string;
  telepon: string;
  alamat: string;
  batas: string;
  item: readonly ItemPo[];
  syarat: string;
  pemesan: string;
  dicetak: string;
}

export const CATATAN_SEBAGIAN =
  "* Belum termasuk baris berharga per kelas diameter tanpa perkiraan volume per kelas; nilainya mengikuti hasil ukur saat bongkar.";

const CSS = `
.kepala { text-align: center; border-bottom: 2pt solid #5D4037; padding-bottom: 8pt; }
.logo { max-height: 50pt; max-width: 100pt; }
.nama { font-size: 16pt; font-weight: bold; }
h1 { margin: 6pt 0 0; font-size: 13pt; letter-spacing: 1.5pt; }
.info { margin: 10pt 0; } .info td { padding: 2pt 4pt; vertical-align: top; } .info td:first-child { width: 120pt; color: #555; }
.barang th, .barang td { border: 1px solid #999; padding: 3pt 5pt; vertical-align: top; }
.barang th { background: #f3f0ee; text-align: left; }
.angka { text-align: right; white-space: nowrap; }
.kecil { font-size: 8.5pt; color: #555; }
.kelas td:nth-child(2) { padding-left: 16pt; }
.total td { font-weight: bold; }
.syarat { margin-top: 10pt; }
.ttd { display: flex; justify-content: space-between; margin-top: 18pt; } .ttd div { width: 170pt; text-align: center; }
.ttd .garis { margin-top: 44pt; border-top: 1px solid #444; padding-top: 3pt; }`;

export function purchaseOrderDocument(esc: Escape, o: PesananPo, kop: Kop, desimal: number): string {
  const vol = (v: number) => formatTetap(v, desimal);
  const harga = (p: number) => (p === 0 ? "–" : formatRupiah(p));
  const dicetak = o.item.filter((i) => i.nama.trim());
  const total = totalPo(dicetak);
  const info: [string, string][] = [
    ["No. PO", o.nomor],
    ["Tanggal", o.tanggal],
    ["Kepada (supplier)", o.supplier.trim() || "…"],
    ["Telepon", o.telepon],
    ["Alamat", o.alamat],
    ["Batas pengiriman", o.batas],
  ];
  const baris = dicetak
    .map((item, n) => {
      const { volume, nilai } = nilaiItem(item);
      const no = `<td>${n + 1}</td>`;
      const bawah = [item.spek && `Spesifikasi: ${esc(item.spek)}`, item.ket && esc(item.ket)].filter(Boolean).map((t) => `<div class="kecil">${t}</div>`).join("");
      if (!item.kelas || item.kelas.length === 0) {
        return `<tr>${no}<td><b>${esc(item.nama)}</b>${bawah}</td><td class="angka">${vol(volume)}</td><td class="angka">${harga(item.harga)}</td><td class="angka">${formatRupiah(nilai ?? 0)}</td></tr>`;
      }
      const kepala = `<tr>${no}<td><b>${esc(item.nama)}</b> <span class="kecil">· harga per kelas diameter</span>${bawah}</td><td class="angka">${volume > 0 ? vol(volume) : "–"}</td><td class="angka">per kelas</td><td class="angka">${nilai === undefined ? "sesuai hasil ukur" : formatRupiah(nilai)}</td></tr>`;
      const kelas = item.kelas
        .map((k) => `<tr class="kelas"><td></td><td>${esc(k.label)}</td><td class="angka">${k.volume > 0 ? vol(k.volume) : "–"}</td><td class="angka">${harga(k.harga)}</td><td class="angka">${k.volume > 0 ? formatRupiah(Math.round(k.volume * k.harga)) : "–"}</td></tr>`)
        .join("");
      return kepala + kelas;
    })
    .join("");
  const bintang = total.sebagian ? "*" : "";
  const isi = `<header class="kepala">${logoHtml(esc, kop, "logo")}<div class="nama">${esc(namaUsaha(kop))}</div><div class="kecil">${esc(barisKontak(kop))}</div><h1>PURCHASE ORDER (PO)</h1></header>
<table class="info">${info.map(([l, v]) => `<tr><td>${l}</td><td>${esc(v)}</td></tr>`).join("")}</table>
<table class="barang"><thead><tr><th>No</th><th>Jenis kayu / keterangan</th><th>Perkiraan volume (m³)</th><th>Harga / m³</th><th>Perkiraan nilai</th></tr></thead>
<tbody>${baris}<tr class="total"><td></td><td>Total</td><td class="angka">${vol(total.volume)}</td><td></td><td class="angka">${formatRupiah(total.nilai)}${bintang}</td></tr></tbody></table>
${total.sebagian ? `<p class="kecil">${CATATAN_SEBAGIAN}</p>` : ""}
<div class="syarat"><b>Syarat &amp; ketentuan</b><br>${denganBaris(esc, o.syarat.trim())}</div>
<div class="ttd"><div>Pemesan,<div class="garis">${esc(o.pemesan)}</div></div><div>Supplier,<div class="garis">${esc(o.supplier.trim())}</div></div></div>
${kakiHtml(esc, o.dicetak)}`;
  return halamanA4(esc, `PO ${o.nomor}`, CSS, isi);
}
