// The printed price list in its three designs.
import { tanggalDokumen } from "../../format/tanggal";
import type { TabelHarga } from "../../measure/harga/tabelHarga";
import { gambarLogo, kaki, namaKepala } from "../blok";
import { esc, escBaris } from "../escape";
import type { Usaha } from "../usaha";
import { barisKontak, halamanA4 } from "./halaman";
import { satuanHarga, tampilHarga } from "./nilai";
import type { SetelanDaftarHarga } from "./setelan";

export type JenisDaftar = "beli" | "jual";

export interface OpsiDaftarHarga {
  jenis: JenisDaftar;
  setelan: SetelanDaftarHarga;
  usaha: Usaha;
  tanggal: Date;
  berlakuSampai?: Date;
  /** The buyer of a special list. */
  untuk?: string;
  catatan: string;
  penandatangan: string;
  dicetak: Date;
  tanpaWatermark?: boolean;
}

export const JUDUL_DAFTAR: Record<JenisDaftar, string> = {
  beli: "DAFTAR HARGA PEMBELIAN KAYU",
  jual: "DAFTAR HARGA PENJUALAN KAYU",
};

export function judulCetakDaftar(jenis: JenisDaftar, untuk?: string): string {
  return `Daftar harga ${jenis}${untuk ? ` · ${untuk}` : ""}`;
}

function barisMeta(o: OpsiDaftarHarga): string {
  const t = o.setelan.tampil;
  const pasangan: [string, string | undefined][] = [
    ["Tanggal", t.tanggal ? tanggalDokumen(o.tanggal) : undefined],
    ["Berlaku sampai", t.berlaku && o.berlakuSampai ? tanggalDokumen(o.berlakuSampai) : undefined],
    ["Untuk", t.untuk && o.jenis === "jual" ? o.untuk : undefined],
  ];
  return pasangan
    .filter(([, nilai]) => nilai)
    .map(([label, nilai]) => `${label}: ${esc(nilai)}`)
    .join(" · ");
}

function tabelJenis(t: TabelHarga, ribuan: boolean): string {
  const satuan = satuanHarga(ribuan);
  const kepala = t.kolom
    .map((k, i) => {
      const spek = t.spekKolom?.[i];
      return `<th>${esc(k)}${spek ? ` (${esc(spek)})` : ""}<br><small>${satuan}</small></th>`;
    })
    .join("");
  const isi = t.baris
    .map((b) => `<tr><td>${esc(b.label)}</td>${b.harga.map((p) => `<td class="angka">${tampilHarga(p, ribuan)}</td>`).join("")}</tr>`)
    .join("");
  const nama = `${esc(t.jenis)}${t.spek ? ` — <i>${esc(t.spek)}</i>` : ""}`;
  return `<section class="jenis" data-jenis="${esc(t.jenisId)}"><h3>${nama}</h3><table class="harga"><thead><tr><th>Diameter (cm)</th>${kepala}</tr></thead><tbody>${isi}</tbody></table></section>`;
}

function gaya(desain: SetelanDaftarHarga["desain"], w: string): string {
  const umum = `
.harga th, .harga td { padding: 3pt 5pt; text-align: left; }
.harga .angka { text-align: right; white-space: nowrap; }
.jenis { break-inside: avoid; margin-top: 10pt; }
.jenis h3 { margin: 0 0 4pt; font-size: 11.5pt; }
.meta { font-size: 9.5pt; }
.catatan { margin-top: 12pt; font-size: 9.5pt; }
.ttd { margin-top: 18pt; margin-left: auto; width: 180pt; text-align: center; }
.ttd .garis { margin-top: 44pt; border-top: 1px solid #444; padding-top: 3pt; }
h1 { margin: 4pt 0; font-size: 14pt; letter-spacing: 1pt; }
.nama { font-size: 16pt; font-weight: bold; }`;
  if (desain === "modern") {
    return `${umum}
.pita { display: flex; justify-content: space-between; gap: 12pt; background: ${w}; color: #fff; border-radius: 10pt; padding: 12pt 14pt; }
.pita .kiri { display: flex; gap: 10pt; align-items: center; } .pita .kanan { text-align: right; }
.logo { max-height: 44pt; max-width: 80pt; background: #fff; border-radius: 4pt; }
.jenis { border-left: 4pt solid ${w}; background: #fafafa; border-radius: 6pt; padding: 8pt 10pt; }
.jenis h3 { color: ${w}; } .harga th { border-bottom: 1px solid #ccc; } .harga td { border-bottom: 1px solid #eee; }`;
  }
  if (desain === "ringkas") {
    return `${umum}
.dh-kepala { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2.5pt solid ${w}; padding-bottom: 6pt; }
.logo { max-height: 36pt; max-width: 70pt; }
.kolom { column-count: 2; column-gap: 14pt; }
.jenis h3 { background: ${w}; color: #fff; padding: 3pt 6pt; font-size: 10.5pt; } .harga td, .harga th { border-bottom: 1px solid #ddd; font-size: 9.5pt; }`;
  }
  return `${umum}
.dh-kepala { text-align: center; border-bottom: 2pt solid ${w}; padding-bottom: 8pt; }
.logo { max-height: 50pt; max-width: 100pt; }
h1, .jenis h3 { color: ${w}; } .harga th, .harga td { border: 1px solid #999; } .harga th { background: #f3f0ee; }`;
}

export function priceListDocument(tabel: readonly TabelHarga[], o: OpsiDaftarHarga): string {
  const { tampil, desain, warna } = o.setelan;
  const judul = JUDUL_DAFTAR[o.jenis];
  const logo = tampil.logo ? gambarLogo(o.usaha) : "";
  const kontak = tampil.kontak ? esc(barisKontak(o.usaha)) : "";
  const meta = barisMeta(o);
  const nama = `<div class="nama">${esc(namaKepala(o.usaha))}</div>`;
  const kepala =
    desain === "modern"
      ? `<header class="pita"><div class="kiri">${logo}<div>${nama}<div class="meta">${kontak}</div></div></div><div class="kanan"><h1>${judul}</h1><div class="meta">${meta}</div></div></header>`
      : desain === "ringkas"
        ? `<header class="dh-kepala"><div>${logo}${nama}<div class="meta">${kontak}</div></div><div><h1>${judul}</h1><div class="meta">${meta}</div></div></header>`
        : `<header class="dh-kepala">${logo}${nama}<div class="meta">${kontak}</div><h1>${judul}</h1><div class="meta">${meta}</div></header>`;
  const jenis = tabel.map((t) => tabelJenis(t, tampil.ribuan)).join("");
  const catatan = tampil.catatan && o.catatan.trim() ? `<div class="catatan"><b>Catatan:</b><br>${escBaris(o.catatan.trim())}</div>` : "";
  const ttd = tampil.ttd ? `<div class="ttd">Hormat kami,<div class="garis">${esc(o.penandatangan)}</div></div>` : "";
  const kakiDok = tampil.kaki ? kaki(o.dicetak) : "";
  const badan = desain === "ringkas" ? `<div class="kolom">${jenis}</div>` : jenis;
  const isi = `${kepala}${badan}${catatan}${ttd}${kakiDok}`;
  return halamanA4(judulCetakDaftar(o.jenis, o.untuk), gaya(desain, warna), isi, o.tanpaWatermark, 26);
}
