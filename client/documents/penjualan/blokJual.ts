// Blocks the sale papers share: dotted blanks and numbered form lines, the goods table, the per-diameter
// body of the detailed list, the place-and-date line and the short footer of the newer layouts.
import { formatJumlah } from "../../format/angka";
import { tanggalAngka, tanggalDokumen } from "../../format/tanggal";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang } from "../../format/volume";
import { tabel, type Kolom } from "../blok";
import { esc } from "../escape";
import type { Kelompok } from "../kelompok";
import { kota, labelKelompok, type Konteks } from "./konteks";

/** A blank on an official form, to be filled in by hand. */
export function titik(n: number): string {
  return ".".repeat(n);
}

/** The escaped value, or a dotted blank of `n` dots when it is empty. */
export function atauTitik(v: string | undefined, n: number): string {
  return v && v.trim() ? esc(v.trim()) : titik(n);
}

/** Numbered form lines "1. Label : value", blanks dotted. */
export function barisForm(baris: readonly (readonly [string, string | undefined])[], titikKosong = 30): string {
  const isi = baris
    .map(([l, v], i) => `<tr><td class="no-form">${i + 1}.</td><td class="label-form">${esc(l)}</td><td>: ${atauTitik(v, titikKosong)}</td></tr>`)
    .join("");
  return `<table class="form">${isi}</table>`;
}

/** "⊘ 20–35 cm × 130 cm", one diameter when all are equal; the length alone without diameters. */
export function ukuranKelompok(k: Kelompok): string {
  const d = k.garis.map((g) => g.tengah ?? 0).filter((x) => x > 0);
  const cm = k.garis[0] ? Math.round(k.garis[0].panjang * 100) : 0;
  const panjang = cm > 0 ? `${cm} cm` : "";
  if (d.length === 0) return panjang || "-";
  const min = Math.min(...d);
  const max = Math.max(...d);
  const diameter = min === max ? `⊘ ${formatDiameter(min)} cm` : `⊘ ${formatDiameter(min)}–${formatDiameter(max)} cm`;
  return panjang ? `${diameter} × ${panjang}` : diameter;
}

function jumlahSemua(c: Konteks): { batang: number; volume: number } {
  return c.kelompok.reduce((t, k) => ({ batang: t.batang + k.batang, volume: t.volume + k.volume }), { batang: 0, volume: 0 });
}

/** One row per group; sheets add the size column (and "Ket." where asked), rolls put the size under the name. */
export function tabelBarang(c: Konteks, ket = false): string {
  const d = c.o.desimal;
  const t = jumlahSemua(c);
  if (c.roll) {
    const isi = c.kelompok.map((k) => [`${esc(labelKelompok(k))}<br>${esc(ukuranKelompok(k))}`, formatJumlah(k.batang), formatVolume(k.volume, d)]);
    return tabel([{ judul: "Jenis" }, { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }], isi, [["Total", formatJumlah(t.batang), formatVolume(t.volume, d)]]);
  }
  const kolom: Kolom[] = [{ judul: "No" }, { judul: "Jenis kayu" }, { judul: "Ukuran" }, { judul: "Jumlah (btg)", kanan: true }, { judul: "Volume (m³)", kanan: true }];
  if (ket) kolom.push({ judul: "Ket." });
  const isi = c.kelompok.map((k, i) => {
    const sel = [String(i + 1), esc(labelKelompok(k)), esc(ukuranKelompok(k)), formatJumlah(k.batang), formatVolume(k.volume, d)];
    return ket ? [...sel, ""] : sel;
  });
  const jumlah = ["", "Jumlah", "", formatJumlah(t.batang), formatVolume(t.volume, d)];
  return tabel(kolom, isi, [ket ? [...jumlah, ""] : jumlah]);
}

/** Every diameter of every group with its count and volumes, numbered through all groups. */
export function badanDiameter(c: Konteks): string {
  const d = c.o.desimal;
  const kolom: Kolom[] = c.roll
    ? [{ judul: "⊘ cm" }, { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }]
    : [
        { judul: "No" },
        { judul: "⊘ (cm)" },
        { judul: "Panjang (cm)", kanan: true },
        { judul: "Jumlah (btg)", kanan: true },
        { judul: "Isi/btg (m³)", kanan: true },
        { judul: "Volume (m³)", kanan: true },
      ];
  let no = 0;
  const isi = c.kelompok
    .map((k) => {
      const baris = k.garis.map((g) => {
        const v = formatVolume(g.volumeSatuan * g.jumlah, d);
        const dia = g.tengah ? formatDiameter(g.tengah) : "-";
        if (c.roll) return [dia, formatJumlah(g.jumlah), v];
        no += 1;
        return [String(no), dia, String(Math.round(g.panjang * 100)), formatJumlah(g.jumlah), formatVolumeBatang(g.volumeSatuan, d), v];
      });
      const sub = c.roll
        ? ["Subtotal", formatJumlah(k.batang), formatVolume(k.volume, d)]
        : ["", "Subtotal", "", formatJumlah(k.batang), "", formatVolume(k.volume, d)];
      return `<div class="judul-seksi">${esc(k.judul)}</div>` + tabel(kolom, baris, [sub]);
    })
    .join("");
  const t = jumlahSemua(c);
  return (
    isi +
    `<table class="info"><tr><td class="label">Total batang</td><td>: ${formatJumlah(t.batang)} btg</td></tr>` +
    `<tr><td class="label">Total volume</td><td>: ${formatVolume(t.volume, d)} m³</td></tr></table>`
  );
}

export function totalSemua(c: Konteks): { batang: number; volume: number } {
  return jumlahSemua(c);
}

/** "<town>, 14 Desember 2026". */
export function tempatTanggal(c: Konteks, tempat = kota(c)): string {
  const tanggal = tanggalDokumen(c.r.tanggal);
  return `<div class="tempat-tanggal">${esc([tempat, tanggal].filter(Boolean).join(", "))}</div>`;
}

/** The footer of the newer layouts: the day of printing only. */
export function kakiTanggal(dicetak: Date): string {
  return `<div class="kaki">Dicetak dengan Rimbawan · ${esc(tanggalAngka(dicetak).slice(0, 10))}</div>`;
}
