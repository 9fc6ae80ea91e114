// Info rows and adjustment lines shared by the transaction layouts.
import { formatMaks } from "../format/angka";
import { parseAngka } from "../format/masukan";
import { formatRupiah } from "../format/uang";
import type { BarisInfo } from "./blok";
import { esc, escBaris } from "./escape";
import type { DetailDokumen, IsianKustomDokumen, PenyesuaianDokumen, RekapDokumen } from "./rekapDokumen";
import { tanggalDokumen } from "../format/tanggal";

export function teksIsian(f: IsianKustomDokumen): string {
  const v = (f.nilai ?? "").trim();
  if (!v) return "";
  if (f.format === "rupiah") return formatRupiah(Number(v.replace(/\D/g, "")) || 0);
  if (f.format === "angka") {
    // Read the way the form checked it, so "1.250" stays one thousand two hundred and fifty.
    const n = parseAngka(v);
    return n !== null ? [formatMaks(n, 4), f.satuan].filter(Boolean).join(" ") : v;
  }
  if (f.format === "tanggal") return tanggalDokumen(v) || v;
  return v;
}

/** Extra info, printable BM officers and printable custom fields, in that order. */
export function infoTambahan(t: DetailDokumen | undefined, saring: (label: string) => boolean = () => true): BarisInfo[] {
  if (!t) return [];
  const baris: BarisInfo[] = (t.infoLain ?? []).filter((i) => saring(i.label)).map((i) => [i.label, i.nilai]);
  if (t.petugasBm && t.petugasBmNota !== false) baris.push(["Petugas BM", t.petugasBm]);
  for (const f of t.isianKustom ?? []) if (f.nota !== false) baris.push([f.label, teksIsian(f)]);
  return baris;
}

export function tandaPenyesuaian(p: PenyesuaianDokumen): string {
  return p.jenis === "potongan" ? "−" : "+";
}

/** "Dibayar pabrik (di luar total):" with its rows, or "". */
export function daftarPabrik(baris: readonly PenyesuaianDokumen[]): string {
  if (baris.length === 0) return "";
  return (
    `<div class="kecil" style="margin-top:4pt"><div class="tebal">Dibayar pabrik (di luar total):</div>` +
    baris.map((p) => `<div>${esc(p.label)}: ${esc(formatRupiah(p.jumlah))}</div>`).join("") +
    `</div>`
  );
}

export function catatan(r: RekapDokumen): string {
  const c = r.transaksi?.catatan?.trim();
  return c ? `<div style="margin-top:6pt">Catatan: ${escBaris(c)}</div>` : "";
}
