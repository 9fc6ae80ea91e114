// Building blocks every document shares: company header, info table, signatures, footer and plain tables.
// Callers pass raw texts; everything here escapes what it is given.
import { esc, logoAman } from "./escape";
import { gulungan, type Kertas } from "./kertas";
import { tanggalJamDokumen } from "../format/tanggal";
import type { Usaha } from "./usaha";

export function namaKepala(u: Usaha): string {
  return [u.nama, u.cabang].filter(Boolean).join(" — ") || "Rimbawan";
}

export function barisAlamat(u: Usaha): string {
  return [u.alamat, u.lokasi].filter(Boolean).join(", ");
}

/** Centred company header and the document title. */
export function kepala(u: Usaha, judul: string, k: Kertas): string {
  const alamat = barisAlamat(u);
  const roll = gulungan(k);
  return (
    `<div class="kepala"><div class="nama-usaha">${esc(namaKepala(u))}</div>` +
    (alamat ? `<div class="alamat">${esc(alamat)}</div>` : "") +
    (u.telepon ? `<div class="alamat">Telp/WA: ${esc(u.telepon)}</div>` : "") +
    `</div>` +
    (roll
      ? `<hr class="garis"><div class="judul">${esc(judul)}</div><hr class="garis">`
      : `<hr class="garis"><div class="judul">${esc(judul)}</div>`)
  );
}

export type BarisInfo = readonly [label: string, nilai: string | undefined | null];

/** Label ": value" rows; rows without a value are left out. */
export function tabelInfo(baris: readonly BarisInfo[]): string {
  const isi = baris
    .filter(([, v]) => v !== undefined && v !== null && String(v).trim() !== "")
    .map(([l, v]) => `<tr><td class="label">${esc(l)}</td><td>: ${esc(v)}</td></tr>`)
    .join("");
  return isi ? `<table class="info">${isi}</table>` : "";
}

export interface Penanda {
  peran: string;
  nama?: string;
}

/** One cell per signer; sheets only. */
export function tandaTangan(penanda: readonly Penanda[], k: Kertas): string {
  if (gulungan(k) || penanda.length === 0) return "";
  const lebar = Math.floor(100 / penanda.length);
  const sel = penanda
    .map((p) => `<td style="width:${lebar}%">${esc(p.peran)}<div class="ruang"></div>${esc(p.nama ?? "")}</td>`)
    .join("");
  return `<table class="ttd"><tr>${sel}</tr></table>`;
}

export function kaki(dicetak: Date): string {
  return `<div class="kaki">Dicetak dengan Rimbawan · ${esc(tanggalJamDokumen(dicetak))}</div>`;
}

/** The logo image, or "" when the setting holds no proper image. */
export function gambarLogo(u: Usaha): string {
  const src = logoAman(u.logo);
  return src ? `<img class="logo" src="${src}" alt="">` : "";
}

export interface Kolom {
  judul: string;
  kanan?: boolean;
}

/** A table of already-escaped cells; `jumlah` rows are the bold totals. */
export function tabel(kolom: readonly Kolom[], baris: readonly (readonly string[])[], jumlah: readonly (readonly string[])[] = []): string {
  const sel = (isi: readonly string[]) =>
    isi.map((c, i) => `<td${kolom[i]?.kanan ? ' class="kanan"' : ""}>${c}</td>`).join("");
  return (
    `<table class="tabel"><thead><tr>${kolom.map((c) => `<th${c.kanan ? ' class="kanan"' : ""}>${esc(c.judul)}</th>`).join("")}</tr></thead><tbody>` +
    baris.map((b) => `<tr>${sel(b)}</tr>`).join("") +
    jumlah.map((b) => `<tr class="jumlah">${sel(b)}</tr>`).join("") +
    `</tbody></table>`
  );
}
