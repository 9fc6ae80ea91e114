// The detailed list of the logs: per diameter (the plain layout), per class, in two columns to save paper,
// or with the hand-drawn tally marks.
import { formatJumlah } from "../../format/angka";
import { tanggalJamDokumen } from "../../format/tanggal";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang } from "../../format/volume";
import type { GarisUkur } from "../../measure/garis";
import { kaki, kepala, namaKepala, tabel, tabelInfo, tandaTangan, type Kolom } from "../blok";
import { esc } from "../escape";
import { benihBaris, svgTurus } from "../turus";
import { badanDiameter, kakiTanggal, totalSemua } from "./blokJual";
import { barisKelas } from "./kelas";
import { labelKelompok, type Konteks } from "./konteks";

function ttdRincian(c: Konteks, tengah: boolean): string {
  const penanda = [{ peran: tengah ? "Diperiksa oleh," : "Diperiksa oleh", nama: c.t.petugasTally }];
  return tandaTangan(tengah ? [...penanda, { peran: "" }, { peran: "Penerima,", nama: c.t.pihak }] : [...penanda, { peran: "Penerima", nama: c.t.pihak }], c.o.kertas);
}

export function rincianUmum(c: Konteks): string {
  const { r, t, o } = c;
  return (
    kepala(o.usaha, "RINCIAN BARANG", o.kertas) +
    tabelInfo([["No. invoice", c.nomor("invoice")], ["Tanggal", tanggalJamDokumen(r.tanggal)], ["Buyer", t.pihak], ["No. mobil", t.noMobil]]) +
    badanDiameter(c) +
    ttdRincian(c, false) +
    kaki(o.dicetak)
  );
}

function kepalaLain(c: Konteks): string {
  const { r, t, o } = c;
  return (
    `<div class="judul">RINCIAN BARANG</div>` +
    `<div class="tengah">${esc(namaKepala(o.usaha))} · No. invoice ${esc(c.nomor("invoice"))}</div>` +
    tabelInfo([["Buyer", t.pihak], ["Tanggal", tanggalJamDokumen(r.tanggal)], ["No. mobil", t.noMobil], ["No. surat jalan", c.nomor("sj")]])
  );
}

function penutupLain(c: Konteks): string {
  const total = totalSemua(c);
  return (
    tabelInfo([["Total batang", `${formatJumlah(total.batang)} btg`], ["Total volume", `${formatVolume(total.volume, c.o.desimal)} m³`]]) +
    ttdRincian(c, true) +
    kakiTanggal(c.o.dicetak)
  );
}

function rincianKelas(c: Konteks): string {
  const d = c.o.desimal;
  const isi = c.kelompok
    .map((k) => {
      const rows = barisKelas(c.r, k).map((b, i) => [String(i + 1), esc(b.label), formatJumlah(b.batang), formatVolume(b.volume, d)]);
      return (
        `<div class="judul-seksi">${esc(labelKelompok(k))}</div>` +
        tabel(
          [{ judul: "No" }, { judul: "Kelas diameter (cm)" }, { judul: "Jumlah (btg)", kanan: true }, { judul: "Volume (m³)", kanan: true }],
          rows,
          [["", "Subtotal", formatJumlah(k.batang), formatVolume(k.volume, d)]],
        )
      );
    })
    .join("");
  return kepalaLain(c) + isi + penutupLain(c);
}

function rincianDuaKolom(c: Konteks): string {
  const d = c.o.desimal;
  const kolom: Kolom[] = [{ judul: "Ø (cm)" }, { judul: "Btg", kanan: true }, { judul: "Isi/btg", kanan: true }, { judul: "Volume", kanan: true }];
  const baris = (g: GarisUkur) => [formatDiameter(g.tengah ?? 0), formatJumlah(g.jumlah), formatVolumeBatang(g.volumeSatuan, d), formatVolume(g.volumeSatuan * g.jumlah, d)];
  const isi = c.kelompok
    .map((k) => {
      const separuh = Math.ceil(k.garis.length / 2);
      return (
        `<div class="judul-seksi">${esc(labelKelompok(k))} — ${formatJumlah(k.batang)} btg · ${formatVolume(k.volume, d)} m³</div>` +
        `<table class="dua-kolom"><tr><td>${tabel(kolom, k.garis.slice(0, separuh).map(baris))}</td>` +
        `<td>${tabel(kolom, k.garis.slice(separuh).map(baris))}</td></tr></table>`
      );
    })
    .join("");
  return kepalaLain(c) + isi + penutupLain(c);
}

function rincianTurus(c: Konteks): string {
  const d = c.o.desimal;
  const kolom: Kolom[] = [
    { judul: "No" },
    { judul: "Ø (cm)" },
    { judul: "TALLY / TURUS" },
    { judul: "PCS", kanan: true },
    { judul: "Isi/btg (m³)", kanan: true },
    { judul: "Volume (m³)", kanan: true },
  ];
  const isi = c.kelompok
    .map((k, ki) => {
      const rows = k.garis.map((g, i) => [
        String(i + 1),
        formatDiameter(g.tengah ?? 0),
        svgTurus(g.jumlah, { tinggi: 12, perBaris: 20, benih: benihBaris(ki, g.tengah ?? 0, i) }),
        `<span class="tulis">${formatJumlah(g.jumlah)}</span>`,
        formatVolumeBatang(g.volumeSatuan, d),
        formatVolume(g.volumeSatuan * g.jumlah, d),
      ]);
      return `<div class="judul-seksi">${esc(labelKelompok(k))}</div>` + tabel(kolom, rows, [["", "Subtotal", "", formatJumlah(k.batang), "", formatVolume(k.volume, d)]]);
    })
    .join("");
  return kepalaLain(c) + isi + penutupLain(c);
}

export function rincian(c: Konteks, versi: string): string {
  if (versi === "kelas") return rincianKelas(c);
  if (versi === "duaKolom") return rincianDuaKolom(c);
  if (versi === "turus") return rincianTurus(c);
  return rincianUmum(c);
}
