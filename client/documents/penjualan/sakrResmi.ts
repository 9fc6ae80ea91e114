// The SAKR in the official framed layout, per species or per diameter class, with the validity also
// written in words.
import { formatJumlah } from "../../format/angka";
import { tanggalDokumen } from "../../format/tanggal";
import { formatVolume } from "../../format/volume";
import { namaKepala } from "../blok";
import { esc } from "../escape";
import { atauTitik, kakiTanggal, tempatTanggal, titik, totalSemua } from "./blokJual";
import { hariDalamKata, masaBerlaku, pecahAsal } from "./data";
import { barisKelas } from "./kelas";
import { kendaraan, kota, labelKelompok, nomorKertas, type Konteks } from "./konteks";

function baris(label: string, nilai: string): string {
  return `<tr><td class="label-form">${esc(label)}</td><td>: ${nilai}</td></tr>`;
}

export function sakrResmi(c: Konteks, rinci: boolean): string {
  const { r, t, o } = c;
  const asal = pecahAsal(o.data.asalKayu);
  const lokasi = o.usaha.lokasi.split(",").map((x) => x.trim());
  const kabupaten = asal.kabupaten || lokasi[0] || "";
  const provinsi = asal.provinsi || lokasi[1] || "";
  const m = masaBerlaku(r.tanggal, o.data.berlakuHari);
  const d = o.desimal;
  const rows: [string, number, number][] = rinci
    ? c.kelompok.flatMap((k) => barisKelas(r, k).map((b): [string, number, number] => [`${labelKelompok(k)} · Ø ${b.label}`, b.batang, b.volume]))
    : c.kelompok.map((k): [string, number, number] => [labelKelompok(k), k.batang, k.volume]);
  const total = totalSemua(c);
  const pengisi = Math.max(0, 150 - 20 * rows.length);
  const isi = rows
    .map(([nama, batang, volume], i) => `<tr><td class="tengah">${i + 1}</td><td>${esc(nama)}</td><td class="kanan">${formatJumlah(batang)}</td><td class="kanan">${formatVolume(volume, d)}</td><td></td></tr>`)
    .join("");
  return (
    `<div class="resmi">` +
    `<div class="judul">SURAT ANGKUTAN KAYU RAKYAT</div><div class="tengah">(berlaku sebagai Deklarasi Hasil Hutan)</div>` +
    `<div class="tengah">Nomor : ${atauTitik(c.nomor("sakr"), 24)}</div>` +
    `<table class="form">` +
    baris("Desa", atauTitik(asal.desa, 28)) +
    baris("Kecamatan", atauTitik(asal.kecamatan, 28)) +
    baris("Kabupaten/Kota", atauTitik(kabupaten, 28)) +
    baris("Provinsi", atauTitik(provinsi, 28)) +
    `</table><div class="judul-seksi">ASAL KAYU</div><table class="form">` +
    baris("No Nota Angkutan", atauTitik(nomorKertas(c, "na"), 24)) +
    baris("Nama Pengirim", atauTitik(o.usaha.nama, 32)) +
    baris("Alamat Pengirim", atauTitik(o.usaha.alamat, 36)) +
    baris("Tempat Muat", atauTitik(asal.desa || asal.kecamatan, 28)) +
    baris("Alat Angkut / No. Pol", atauTitik(kendaraan(c), 28)) +
    `</table><div class="judul-seksi">TUJUAN PENGANGKUTAN</div><table class="form">` +
    baris("Penerima", atauTitik(t.pihak, 32)) +
    baris("Alamat Penerima", atauTitik(t.tujuan, 36)) +
    `</table><div class="judul-seksi">MASA BERLAKU</div><table class="form">` +
    baris("selama", `${m.hari} (${hariDalamKata(m.hari)}) hari`) +
    baris("dari tanggal", esc(tanggalDokumen(m.dari))) +
    baris("sampai tanggal", esc(tanggalDokumen(m.sampai))) +
    `</table>` +
    `<table class="tabel"><thead><tr><th>Nomor</th><th>Jenis Kayu</th><th>Jumlah<br>(batang/keping/ikat)</th><th>Volume<br>(m³)</th><th>Keterangan</th></tr>` +
    `<tr><th>1</th><th>2</th><th>3</th><th>4</th><th>5</th></tr></thead><tbody>${isi}` +
    (pengisi > 0 ? `<tr><td style="height:${pengisi}pt"></td><td></td><td></td><td></td><td></td></tr>` : "") +
    `<tr class="jumlah"><td></td><td>JUMLAH</td><td class="kanan">${formatJumlah(total.batang)}</td><td class="kanan">${formatVolume(total.volume, d)}</td><td></td></tr></tbody></table>` +
    `<div class="ttd-kanan">${tempatTanggal(c, asal.kabupaten || kota(c))}<div>GANISPHPL PKN/Pemilik TPKRT</div>` +
    `<div class="ruang-ttd"></div><div class="tebal">${esc(namaKepala(o.usaha).toUpperCase()) || titik(24)}</div></div>` +
    `</div>` +
    kakiTanggal(o.dicetak)
  );
}
