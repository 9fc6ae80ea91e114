// The per-diameter purchase note: every diameter of every group with its count (optionally as hand-drawn
// tally marks), the price accumulation and the amount paid.
import { formatJumlah } from "../format/angka";
import { formatRupiah } from "../format/uang";
import { formatDiameter } from "../format/ukuran";
import { formatVolume, formatVolumeBatang } from "../format/volume";
import type { BarisHarga } from "../measure/harga";
import { barisAlamat, gambarLogo, kaki, kepala, namaKepala, tabel, tabelInfo, tandaTangan, type BarisInfo, type Kolom } from "./blok";
import { esc } from "./escape";
import { barisHargaCetak } from "./barisHarga";
import { teksAntrian } from "./antrian";
import { catatan, daftarPabrik, infoTambahan, tandaPenyesuaian } from "./infoTransaksi";
import { kelompokkan, namaJenis, type Kelompok } from "./kelompok";
import { gulungan } from "./kertas";
import type { OpsiDokumen } from "./opsi";
import type { RekapDokumen } from "./rekapDokumen";
import { tanggalDokumen, tanggalJamDokumen } from "../format/tanggal";
import { benihBaris, svgTurus } from "./turus";
import { dibayarPabrik, nilaiKayu, penyesuaianTercetak, totalCetak } from "./totalCetak";

export const MAKS_BATANG_BERDAMPINGAN = 60;

interface Konteks {
  r: RekapDokumen;
  o: OpsiDokumen;
  turus: boolean;
  roll: boolean;
}

function sopirKendaraan(r: RekapDokumen): string {
  return `${r.transaksi?.sopir || "-"} / ${r.transaksi?.noMobil || "-"}`;
}

function kotakAntrian(o: OpsiDokumen): string {
  return o.antrian === undefined
    ? ""
    : `<div class="antrian"><div class="kecil tebal">NO. ANTRIAN</div><div class="no">${teksAntrian(o.antrian)}</div></div>`;
}

/** The framed sheet header shared with the purchase invoice. */
export function kepalaBingkai(o: OpsiDokumen, judul: string, info: readonly BarisInfo[]): string {
  const u = o.usaha;
  const kontak = [u.telepon, u.email].filter(Boolean).join(" | ");
  const logo = gambarLogo(u);
  return (
    `<div class="bingkai"><table><tr>` +
    (logo ? `<td style="width:54pt">${logo}</td>` : "") +
    `<td><div class="tebal" style="font-size:15pt">${esc(namaKepala(u).toUpperCase())}</div>` +
    (barisAlamat(u) ? `<div class="alamat">${esc(barisAlamat(u))}</div>` : "") +
    (kontak ? `<div class="alamat">${esc(kontak)}</div>` : "") +
    `</td></tr></table><hr class="garis">` +
    `<div class="judul" style="border:1pt solid #000;display:inline-block;padding:2pt 10pt">${esc(judul)}</div>` +
    `<table><tr><td>${tabelInfo(info)}</td><td style="width:80pt;vertical-align:top">${kotakAntrian(o)}</td></tr></table></div>`
  );
}

function kepalaNota({ r, o, roll }: Konteks): string {
  const t = r.transaksi;
  if (roll) {
    const info: BarisInfo[] = t
      ? [["No. nota", t.noNota], ["Tanggal", tanggalJamDokumen(r.tanggal)], ["Supplier", t.pihak], ["Sopir", t.sopir], ["No. mobil", t.noMobil], ...infoTambahan(t)]
      : [["Tanggal", tanggalJamDokumen(r.tanggal)], ["Keterangan", r.judul]];
    const antri = o.antrian === undefined ? "" : `<div class="tengah tebal">NO. ANTRIAN ${teksAntrian(o.antrian)}</div>`;
    return kepala(o.usaha, "NOTA PEMBELIAN", o.kertas) + antri + `<div class="judul-seksi">DATA KIRIMAN</div>` + tabelInfo(info);
  }
  const info: BarisInfo[] = t
    ? [["No. Nota", t.noNota], ["Supplier", t.pihak], ["Sopir / No. Kend", sopirKendaraan(r)], ["Tanggal", tanggalJamDokumen(r.tanggal)], ...infoTambahan(t)]
    : [["Tanggal", tanggalJamDokumen(r.tanggal)], ["Keterangan", r.judul]];
  return kepalaBingkai(o, "NOTA PEMBELIAN", info);
}

function tabelKelompok(c: Konteks, k: Kelompok, indeks: number, perBaris: number): string {
  const { o, roll, turus } = c;
  const kolom: Kolom[] = roll
    ? [{ judul: "Ø" }, ...(turus ? [{ judul: "Turus" }] : []), { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }]
    : [
        { judul: "Ø" },
        ...(turus ? [{ judul: "TALLY / TURUS" }] : []),
        { judul: "PCS", kanan: true },
        { judul: "TABEL", kanan: true },
        { judul: "VOLUME", kanan: true },
      ];
  const baris = k.garis.map((g, i) => {
    const d = g.tengah ?? 0;
    const jumlah = turus ? `<span class="tulis">${formatJumlah(g.jumlah)}</span>` : formatJumlah(g.jumlah);
    const tanda = turus ? [svgTurus(g.jumlah, { tinggi: roll ? 11 : 12, perBaris, benih: benihBaris(indeks, d, i) })] : [];
    const v = formatVolume(g.volumeSatuan * g.jumlah, o.desimal);
    return roll
      ? [formatDiameter(d), ...tanda, jumlah, v]
      : [formatDiameter(d), ...tanda, jumlah, formatVolumeBatang(g.volumeSatuan, o.desimal), v];
  });
  const sub = roll
    ? ["Jml", ...(turus ? [""] : []), formatJumlah(k.batang), formatVolume(k.volume, o.desimal)]
    : ["Subtotal", ...(turus ? [""] : []), formatJumlah(k.batang), "", formatVolume(k.volume, o.desimal)];
  return `<div class="judul-seksi">${esc(k.judul)}</div>` + tabel(kolom, baris, [sub]);
}

function bolehBerdampingan(c: Konteks, a: Kelompok, b: Kelompok): boolean {
  if (c.roll || namaJenis(a.label) !== namaJenis(b.label) || a.garis[0]?.varian === b.garis[0]?.varian) return false;
  return !c.turus || [...a.garis, ...b.garis].every((g) => g.jumlah <= MAKS_BATANG_BERDAMPINGAN);
}

/** The group tables, pairing neighbours of one species side by side where they fit. */
function rincianKayu(c: Konteks, kelompok: readonly Kelompok[], awal: number): string {
  let html = "";
  for (let i = 0; i < kelompok.length; i++) {
    const a = kelompok[i]!;
    const b = kelompok[i + 1];
    if (b && bolehBerdampingan(c, a, b)) {
      html +=
        `<table><tr><td style="width:50%;vertical-align:top;padding-right:3pt">${tabelKelompok(c, a, awal + i, 6)}</td>` +
        `<td style="width:50%;vertical-align:top;padding-left:3pt">${tabelKelompok(c, b, awal + i + 1, 6)}</td></tr></table>`;
      i++;
    } else html += tabelKelompok(c, a, awal + i, c.roll ? 5 : 22);
  }
  return html;
}

function barisPenyesuaian(c: Konteks, lebarKolom: number): string[][] {
  return penyesuaianTercetak(c.r, c.o.sertakanPenyesuaian).map((p) => {
    const kosong = Array.from({ length: lebarKolom - 2 }, () => "");
    return [`(${tandaPenyesuaian(p)}) ${esc(p.label)}`, ...kosong, `${tandaPenyesuaian(p)} ${esc(formatRupiah(p.jumlah))}`];
  });
}

function akumulasiHarga(c: Konteks, rows: readonly BarisHarga[], labelJumlah: string, jumlah: number, penyesuaian: boolean): string {
  const { o, roll } = c;
  const kolom: Kolom[] = roll
    ? [{ judul: "Ø" }, { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }, { judul: "Nominal", kanan: true }]
    : [
        { judul: "Diameter Ø" },
        { judul: "Pcs / Btg", kanan: true },
        { judul: "Volume (m³)", kanan: true },
        { judul: "Harga (Rp/m³)", kanan: true },
        { judul: "Nominal", kanan: true },
      ];
  const baris = rows.map((b) => {
    const nominal = esc(formatRupiah(b.nilai));
    return roll
      ? [`${esc(b.label)}<div class="kecil">@ ${esc(formatRupiah(b.harga))}</div>`, formatJumlah(b.batang), formatVolume(b.volume, o.desimal), nominal]
      : [esc(b.label), formatJumlah(b.batang), formatVolume(b.volume, o.desimal), esc(formatRupiah(b.harga)), nominal];
  });
  const batang = rows.reduce((t, b) => t + b.batang, 0);
  const volume = rows.reduce((t, b) => t + b.volume, 0);
  const kolomJumlah = roll
    ? [esc(labelJumlah), formatJumlah(batang), formatVolume(volume, o.desimal), esc(formatRupiah(jumlah))]
    : [esc(labelJumlah), formatJumlah(batang), formatVolume(volume, o.desimal), "", esc(formatRupiah(jumlah))];
  return tabel(kolom, baris, [kolomJumlah, ...(penyesuaian ? barisPenyesuaian(c, kolom.length) : [])]);
}

/** Price rows of one species, labelled without the species; a row of the species alone covers every diameter. */
function barisJenis(rows: readonly BarisHarga[], jenis: string): BarisHarga[] {
  return rows
    .filter((b) => b.label === jenis || b.label.startsWith(`${jenis} · `))
    .map((b) => ({ ...b, label: b.label === jenis ? "Semua diameter" : b.label.slice(jenis.length + 3) }));
}

function badanPerJenis(c: Konteks, kelompok: readonly Kelompok[], rows: readonly BarisHarga[], jenis: readonly string[]): string {
  const { o } = c;
  let html = "";
  let awal = 0;
  const ringkas: string[][] = [];
  jenis.forEach((nama, i) => {
    const milik = kelompok.filter((k) => namaJenis(k.label) === nama);
    const harga = barisJenis(rows, nama);
    const nilai = harga.reduce((t, b) => t + b.nilai, 0);
    html +=
      `<div class="judul-seksi" style="font-size:1.1em">${i + 1}. ${esc(nama.toUpperCase())}</div>` +
      `<div class="judul-seksi">RINCIAN KAYU</div>` +
      rincianKayu(c, milik, awal) +
      `<div class="judul-seksi">AKUMULASI HARGA ${esc(nama.toUpperCase())}</div>` +
      akumulasiHarga(c, harga, `Jumlah ${nama}`, nilai, false);
    awal += milik.length;
    ringkas.push([
      esc(nama),
      formatJumlah(milik.reduce((t, k) => t + k.batang, 0)),
      formatVolume(milik.reduce((t, k) => t + k.volume, 0), o.desimal),
      esc(formatRupiah(nilai)),
    ]);
  });
  const kolom: Kolom[] = [{ judul: "Jenis kayu" }, { judul: "Pcs / Btg", kanan: true }, { judul: "Volume (m³)", kanan: true }, { judul: "Nominal", kanan: true }];
  const batang = kelompok.reduce((t, k) => t + k.batang, 0);
  const volume = kelompok.reduce((t, k) => t + k.volume, 0);
  const total = ["Total", formatJumlah(batang), formatVolume(volume, o.desimal), esc(formatRupiah(nilaiKayu(c.r)))];
  return html + `<div class="judul-seksi">AKUMULASI TOTAL</div>` + tabel(kolom, ringkas, [total, ...barisPenyesuaian(c, 4)]);
}

/** Species of the note when it is printed per species: several, and every price row belongs to one. */
function jenisTerpisah(kelompok: readonly Kelompok[], rows: readonly BarisHarga[]): string[] | null {
  const jenis = [...new Set(kelompok.map((k) => namaJenis(k.label)))];
  if (jenis.length < 2) return null;
  const milik = (b: BarisHarga) => jenis.some((j) => b.label === j || b.label.startsWith(`${j} · `));
  return rows.every(milik) ? jenis : null;
}

export function notaDiameter(r: RekapDokumen, o: OpsiDokumen, turus: boolean): string {
  const c: Konteks = { r, o, turus, roll: gulungan(o.kertas) };
  const kelompok = kelompokkan(r.items ?? []);
  const rows = barisHargaCetak(r);
  const jenis = jenisTerpisah(kelompok, rows);
  let badan: string;
  if (jenis) badan = badanPerJenis(c, kelompok, rows, jenis);
  else {
    const batang = kelompok.reduce((t, k) => t + k.batang, 0);
    const volume = kelompok.reduce((t, k) => t + k.volume, 0);
    badan =
      `<div class="judul-seksi">RINCIAN KAYU</div>` +
      rincianKayu(c, kelompok, 0) +
      (kelompok.length > 1 ? `<div class="tebal">Total: ${formatJumlah(batang)} btg · ${formatVolume(volume, o.desimal)} m³</div>` : "") +
      `<div class="judul-seksi">AKUMULASI HARGA</div>` +
      akumulasiHarga(c, rows, "Jumlah", nilaiKayu(r), true);
  }
  const tempat = o.usaha.lokasi.split(",")[0]!.trim();
  return (
    kepalaNota(c) +
    badan +
    `<div class="total-bayar"><span>TOTAL BAYAR</span><span>${esc(formatRupiah(totalCetak(r, o.sertakanPenyesuaian)))}</span></div>` +
    daftarPabrik(dibayarPabrik(r, o.sertakanPenyesuaian)) +
    catatan(r) +
    (c.roll ? "" : `<div class="kanan" style="margin-top:8pt">${esc([tempat, tanggalDokumen(r.tanggal)].filter(Boolean).join(", "))}</div>`) +
    tandaTangan([{ peran: "Supplier", nama: r.transaksi?.pihak }, { peran: "Tally", nama: r.transaksi?.petugasTally }, { peran: "Mengetahui", nama: o.usaha.nama }], o.kertas) +
    kaki(o.dicetak)
  );
}
