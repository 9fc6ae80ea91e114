// The printable blank field form of one species: header, number line, fields to fill, the diameter table
// shaped like the species' tally table, totals, notes and signatures, repeated once per copy.
import type { JenisKayu } from "../../measure/jenisKayu";
import { namaKepala, barisAlamat } from "../blok";
import { esc } from "../escape";
import { wrap } from "../halaman";
import { kertas as kertasDari } from "../kertas";
import { svgTurus } from "../turus";
import type { Usaha } from "../usaha";
import { bacaLembar, gayaLengkap, HURUF, TINGGI_BARIS, WARNA, type Gaya, type JenisForm, type SetelanForm } from "./setelan";
import { barisNomor, judulForm, ringkasanJenis, tampil, tataTabel, type BarisTabel, type TataTabel } from "./tata";

export const ISIAN_FORM: Readonly<Record<JenisForm, readonly { id: string; label: string }[]>> = {
  pembelian: [
    { id: "tanggal", label: "Hari / tanggal" },
    { id: "supplier", label: "Supplier / penjual" },
    { id: "alamat", label: "Alamat supplier" },
    { id: "asal", label: "Asal kayu (desa / kec. / kab.)" },
    { id: "kendaraan", label: "No. kendaraan" },
    { id: "sopir", label: "Sopir" },
  ],
  pengiriman: [
    { id: "tanggal", label: "Hari / tanggal" },
    { id: "buyer", label: "Buyer / penerima" },
    { id: "tujuan", label: "Tujuan pengiriman" },
    { id: "angkutan", label: "No. dokumen angkutan" },
    { id: "kendaraan", label: "No. kendaraan" },
    { id: "sopir", label: "Sopir" },
  ],
};

/** Signer roles; the company name follows where given. */
export function peranTtd(jenis: JenisForm, usaha: string): string[] {
  const dengan = (peran: string) => (usaha ? `${peran}, ${usaha}` : peran);
  return jenis === "pembelian"
    ? ["Supplier / penjual", "Petugas ukur", dengan("Pembeli")]
    : [dengan("Pengirim"), "Sopir", "Penerima"];
}

export interface OpsiForm {
  usaha: Usaha;
  kertas: "a4" | "f4";
  lembar: unknown;
  setelan: SetelanForm;
  tahun?: number;
}

function blank(lebarPt: number): string {
  return `<span class="tulis-garis" style="width:${lebarPt}pt"></span>`;
}

function gayaForm(g: Gaya): string {
  const w = WARNA[g.warna];
  const judulWarna = g.warna === "hitam" ? "#000" : w.gelap;
  const rata = { kiri: "left", tengah: "center", kanan: "right" }[g.rataJudul];
  return (
    `<style>.fl{font-family:${HURUF[g.huruf].css};font-size:${g.ukuran}pt}` +
    `.fl .fl-judul{font-size:${g.ukuranJudul}pt;font-weight:${g.judulTebal ? 700 : 400};font-style:${g.judulMiring ? "italic" : "normal"};` +
    `text-decoration:${g.judulGaris ? "underline" : "none"};text-align:${rata};color:${judulWarna};margin:4pt 0}` +
    `.fl .fl-kecil{font-size:${g.ukuran - 1}pt}.fl .fl-petunjuk{font-size:${g.ukuran - 2}pt}` +
    `.fl .fl-kepala{border-bottom:1.2pt solid ${w.gelap};padding-bottom:3pt;text-align:center}` +
    `.fl .tulis-garis{display:inline-block;border-bottom:0.6pt solid #000;height:1em;vertical-align:bottom}` +
    `.fl table.fl-isian td{padding:2pt 4pt 2pt 0;width:50%}` +
    `.fl .fl-tabel-2{display:flex;gap:8pt;align-items:flex-start}.fl .fl-tabel-2>table{flex:1}` +
    `.fl table.fl-turus th,.fl table.fl-turus td{border:0.6pt solid ${w.garis};padding:0 3pt;height:${TINGGI_BARIS[g.baris].pt}pt}` +
    `.fl table.fl-turus th{background:${w.kepala};font-size:${g.ukuran - 1.5}pt}` +
    `.fl table.fl-turus thead tr:last-child th{border-bottom:1.2pt solid ${w.gelap}}` +
    `.fl table.fl-turus tr.tebal-atas td{border-top:1.6pt solid ${w.gelap}}` +
    `.fl table.fl-turus td.d{width:14%;text-align:center;white-space:nowrap}.fl .kelas{display:block;font-size:${Math.max(5, g.ukuran - 3)}pt;color:${w.gelap};line-height:1}` +
    `.fl table.fl-turus tfoot td{background:${w.terang};font-weight:700}` +
    `.fl .fl-rekap span{margin-right:14pt}</style>`
  );
}

function satuTabel(t: TataTabel, baris: readonly BarisTabel[], denganJumlah: boolean): string {
  const banyak = t.varian.length > 1;
  const kepala1 = banyak
    ? `<tr><th rowspan="2">D (cm)</th>${t.varian.map((v) => `<th colspan="2">${esc(v)}</th>`).join("")}` +
      t.kolomCustom.map((c) => `<th rowspan="2">${esc(c)}</th>`).join("") +
      `</tr><tr>${t.varian.map(() => "<th>Turus</th><th>Btg</th>").join("")}</tr>`
    : `<tr><th>D (cm)</th><th>Turus</th><th>Btg</th>${t.kolomCustom.map((c) => `<th>${esc(c)}</th>`).join("")}</tr>`;
  const kosong = t.varian.map(() => `<td style="width:${banyak ? 30 / t.varian.length : 45}%"></td><td style="width:${banyak ? 8 : 12}%"></td>`).join("") + t.kolomCustom.map(() => "<td></td>").join("");
  const isi = baris
    .map((b) => {
      const d = b.diameter === null ? "" : `${esc(b.teks)}${b.kelas ? `<span class="kelas">${esc(b.kelas)}</span>` : ""}`;
      return `<tr${b.garisTebal ? ` class="tebal-atas"` : ""}><td class="d">${d}</td>${kosong}</tr>`;
    })
    .join("");
  const kaki = denganJumlah ? `<tfoot><tr><td class="d">Jumlah</td>${kosong}</tr></tfoot>` : "";
  return `<table class="fl-turus"><thead>${kepala1}</thead><tbody>${isi}</tbody>${kaki}</table>`;
}

function badan(j: JenisKayu, o: OpsiForm): string {
  const s = o.setelan;
  const u = o.usaha;
  const nama = u.nama.trim();
  const bagian: string[] = [];
  if (tampil(s, "kepala")) {
    const alamat = barisAlamat(u);
    bagian.push(
      `<div class="fl-kepala"><div class="nama-usaha">${esc(namaKepala(u))}</div>` +
        (alamat ? `<div class="alamat">${esc(alamat)}</div>` : "") +
        (u.telepon ? `<div class="alamat">Telp/WA: ${esc(u.telepon)}</div>` : "") +
        `</div>`,
    );
  }
  bagian.push(`<div class="fl-judul">${esc(judulForm(s))}</div>`);
  if (tampil(s, "nomor")) {
    const n = barisNomor(s, o.tahun ?? new Date().getFullYear());
    bagian.push(`<div class="tengah">${esc(n.awal)}${blank(70)}${esc(n.akhir)}</div>`);
  }
  if (tampil(s, "ringkasan")) bagian.push(`<div class="fl-kecil tengah">${esc(ringkasanJenis(j, s))}</div>`);
  const isian = [
    ...ISIAN_FORM[s.jenis].filter((f) => tampil(s, `info:${f.id}`)).map((f) => [f.label, ""] as const),
    ...s.setelan.custom.filter((c) => c.letak === "info").map((c) => [c.label.trim() || "Isian", c.nilai ?? ""] as const),
  ];
  if (isian.length > 0) {
    const sel = isian.map(([l, v]) => `<td>${esc(l)}: ${v ? esc(v) : blank(140)}</td>`);
    const baris: string[] = [];
    for (let i = 0; i < sel.length; i += 2) baris.push(`<tr>${sel[i]}${sel[i + 1] ?? "<td></td>"}</tr>`);
    bagian.push(`<table class="fl-isian fl-kecil">${baris.join("")}</table>`);
  }
  if (tampil(s, "pernyataan")) {
    const oleh = esc(nama || "kami");
    const jenis = `<b>${esc(j.nama)}</b>`;
    bagian.push(
      `<p class="fl-kecil">` +
        (s.jenis === "pembelian"
          ? `Pada hari dan tanggal tersebut di atas telah dilakukan pengukuran dan pembelian kayu ${jenis} oleh ${oleh} dari supplier di atas, dengan jumlah batang per diameter sesuai turus di bawah ini. Hasil pengukuran disaksikan dan disetujui kedua belah pihak.`
          : `Pada hari dan tanggal tersebut di atas telah dimuat dan dikirim kayu ${jenis} dari ${oleh} kepada penerima di atas, dengan jumlah batang per diameter sesuai turus di bawah ini. Muatan diperiksa bersama sebelum kendaraan berangkat.`) +
        `</p>`,
    );
  }
  if (tampil(s, "petunjuk")) {
    bagian.push(
      `<div class="fl-petunjuk">Cara menulis turus: empat garis tegak, garis kelima mencoret — contoh ` +
        `<span style="display:inline-block;vertical-align:middle">${svgTurus(7, { tinggi: 11, perBaris: 4 })}</span> = 7 batang. Tulis jumlahnya di kolom Btg.</div>`,
    );
  }
  const t = tataTabel(j, s);
  const tabel = t.tabel.map((b) => satuTabel(t, b, tampil(s, "jumlah")));
  bagian.push(tabel.length > 1 ? `<div class="fl-tabel-2">${tabel.join("")}</div>` : tabel.join(""));
  const rekap = [
    tampil(s, "rekap:batang") ? `<span>Total batang: ${blank(70)}</span>` : "",
    tampil(s, "rekap:volume") ? `<span>Total volume: ${blank(70)} m³</span>` : "",
    tampil(s, "rekap:afkir") ? `<span>Kayu ditolak / afkir: ${blank(50)} btg</span>` : "",
  ].join("");
  if (rekap) bagian.push(`<div class="fl-rekap fl-kecil" style="margin-top:4pt">${rekap}</div>`);
  if (tampil(s, "catatan")) bagian.push(`<div class="fl-kecil" style="margin-top:4pt">Catatan: <span class="tulis-garis" style="width:85%"></span></div>`);
  const ttd = [
    ...peranTtd(s.jenis, nama).map((peran, i) => ({ peran, nama: "", id: `ttd:${i}` })).filter((p) => tampil(s, p.id)),
    ...s.setelan.custom.filter((c) => c.letak === "ttd").map((c) => ({ peran: c.label.trim() || "Tanda tangan", nama: c.nilai ?? "", id: c.id })),
  ];
  if (ttd.length > 0) {
    const lebar = Math.floor(100 / ttd.length);
    bagian.push(
      `<table class="ttd fl-kecil"><tr>${ttd.map((p) => `<td style="width:${lebar}%">${esc(p.peran)}<div class="ruang"></div>${esc(p.nama)}</td>`).join("")}</tr></table>`,
    );
  }
  if (tampil(s, "kaki")) bagian.push(`<div class="kaki">Dicetak dengan Rimbawan</div>`);
  return `<div class="fl">${bagian.join("")}</div>`;
}

/** The complete page: the form body once per copy (1..50), each on its own page. */
export function fieldForm(j: JenisKayu, o: OpsiForm): string {
  const k = kertasDari(o.kertas);
  const lembar = bacaLembar(o.lembar);
  const satu = badan(j, o);
  const html = wrap(`${judulForm(o.setelan)} — ${j.nama}`, Array.from({ length: lembar }, () => satu), k);
  return html.replace("</head>", `${gayaForm(gayaLengkap(o.setelan.setelan.gaya))}</head>`);
}
