// The delivery note in its three layouts: full shipping data, the simple letter, and the per-class receipt
// form the mill fills in on arrival. None carries prices.
import { formatJumlah, formatTetap } from "../../format/angka";
import { tanggalAngka, tanggalJamDokumen } from "../../format/tanggal";
import { formatVolume } from "../../format/volume";
import { kaki, kepala, namaKepala, tabel, tabelInfo, tandaTangan } from "../blok";
import { catatan } from "../infoTransaksi";
import { esc } from "../escape";
import { kakiTanggal, tabelBarang, tempatTanggal, titik, totalSemua } from "./blokJual";
import { barisKelas } from "./kelas";
import { daftarJenis, kendaraan, labelKelompok, type Konteks } from "./konteks";

export function suratJalanUmum(c: Konteks): string {
  const { r, t, o } = c;
  return (
    kepala(o.usaha, "SURAT JALAN", o.kertas) +
    tabelInfo([
      ["No. surat jalan", c.nomor("sj")],
      ["Tanggal", tanggalJamDokumen(r.tanggal)],
      ["No. invoice", c.nomor("invoice")],
      ["Kepada", t.pihak],
      ["Alamat kirim", t.tujuan],
      ["Kendaraan", kendaraan(c)],
      ["Sopir", t.sopir],
    ]) +
    `<p>Harap diterima barang-barang sebagai berikut:</p>` +
    tabelBarang(c, true) +
    catatan(r) +
    `<p>Barang telah diterima dalam keadaan baik dan jumlah yang sesuai.</p>` +
    tandaTangan([{ peran: "Pengirim", nama: o.usaha.nama }, { peran: "Sopir", nama: t.sopir }, { peran: "Penerima", nama: t.pihak }], o.kertas) +
    kaki(o.dicetak)
  );
}

export function suratJalanSederhana(c: Konteks): string {
  const { t, o } = c;
  const total = totalSemua(c);
  const v2 = (n: number) => formatTetap(n, 2);
  const isi = c.kelompok
    .map((k, i) => `<tr><td>${i + 1}</td><td>${esc(labelKelompok(k).toUpperCase())}</td><td class="kanan">${formatJumlah(k.batang)}</td><td class="kanan">${v2(k.volume)}</td><td>-</td></tr>`)
    .join("");
  const pengisi = Math.max(0, 120 - 22 * c.kelompok.length);
  return (
    `<div class="judul">SURAT JALAN</div><div class="tengah">Nomor : ${esc(c.nomor("sj"))}</div>` +
    `<div class="kepada">Kepada Yth.<br>${esc(t.pihak ?? "")}${t.tujuan ? `<br>${esc(t.tujuan)}` : ""}</div>` +
    `<p>Disampaikan dengan hormat,<br>Bersama surat ini kami kirimkan barang sebagai berikut :</p>` +
    `<table class="tabel"><thead><tr><th>No</th><th>Jenis Barang</th><th>Qty<br>(pcs)</th><th>Volume<br>(m³)</th><th>Keterangan</th></tr></thead><tbody>` +
    isi +
    (pengisi > 0 ? `<tr><td style="height:${pengisi}pt"></td><td></td><td></td><td></td><td></td></tr>` : "") +
    `<tr class="jumlah"><td></td><td>JUMLAH</td><td class="kanan">${formatJumlah(total.batang)}</td><td class="kanan">${v2(total.volume)}</td><td></td></tr></tbody></table>` +
    `<p>Kendaraan: ${esc(kendaraan(c) || "-")} · Sopir: ${esc(t.sopir || "-")}</p>` +
    `<div class="ttd-kanan">${tempatTanggal(c)}<div class="ruang-ttd"></div><div class="tebal">${esc(namaKepala(o.usaha).toUpperCase())}</div></div>` +
    kakiTanggal(o.dicetak)
  );
}

export function suratJalanBap(c: Konteks): string {
  const { r, t, o } = c;
  const d = o.desimal;
  const total = totalSemua(c);
  const kelompok = c.kelompok
    .map((k) => {
      const rows = barisKelas(r, k).map((b) => [esc(b.label), formatJumlah(b.batang), formatVolume(b.volume, d), ""]);
      return (
        `<div class="judul-seksi">${esc(labelKelompok(k).toUpperCase())}</div>` +
        tabel(
          [{ judul: "Diameter" }, { judul: "Pcs", kanan: true }, { judul: "Volume", kanan: true }, { judul: "Keterangan" }],
          rows,
          [["Sub Total", formatJumlah(k.batang), formatVolume(k.volume, d), ""]],
        )
      );
    })
    .join("");
  const isian = (label: string) => `<tr><td class="label">${label}</td><td>: ${titik(24)}</td></tr>`;
  return (
    `<div class="judul">SURAT JALAN</div><div class="tengah tebal">NO. ${esc(c.nomor("sj"))}</div>` +
    `<div class="kepada">Kepada Yth ${esc(t.pihak ?? "")}<br>Di ${esc(t.tujuan ?? "")}</div>` +
    `<p>Harap diterima barang sebagai berikut :</p>` +
    `<table><tr><td style="width:55%;vertical-align:top">` +
    tabelInfo([["Jenis Barang", daftarJenis(c)], ["No. Pol", t.noMobil], ["Tanggal BAP", tanggalAngka(r.tanggal).slice(0, 10)], ["Sopir", t.sopir]]) +
    `</td><td style="vertical-align:top"><table class="info isian-tangan">${isian("Tanggal Terima")}${isian("Jam datang")}${isian("Selesai Bongkar")}</table></td></tr></table>` +
    kelompok +
    tabel([{ judul: "" }, { judul: "Pcs", kanan: true }, { judul: "Volume", kanan: true }], [], [["Total BAP", formatJumlah(total.batang), formatVolume(total.volume, d)]]) +
    tandaTangan([{ peran: "Diterima oleh," }, { peran: "Sopir,", nama: t.sopir }, { peran: "Hormat kami,", nama: o.usaha.nama || "Supplier" }], o.kertas) +
    kakiTanggal(o.dicetak)
  );
}
