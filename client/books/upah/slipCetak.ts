// The printed wage slip on a receipt roll, inside the common document frame.
import { kepala, tabel, tabelInfo } from "../../documents/blok";
import { esc } from "../../documents/escape";
import { wrap } from "../../documents/halaman";
import { gulungan, kertas, type IdKertas, type Kertas } from "../../documents/kertas";
import type { Usaha } from "../../documents/usaha";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { barisRincian, hariPendek, periodeSlip, tanggalDibayar, urutTanggal } from "./slip";
import { deskripsiUpah, skema, type Upah } from "./upah";

export const KERTAS_SLIP: readonly IdKertas[] = ["thermal58", "thermal80"];

/** The note paper when it is a roll, else the small roll. */
export function kertasSlipAwal(kertasNota: IdKertas): IdKertas {
  return KERTAS_SLIP.includes(kertasNota) ? kertasNota : "thermal58";
}

export function judulSlip(pekerja: string): string {
  return `Slip upah · ${pekerja.trim()}`;
}

export function slipCetak(isi: { pekerja: string; upah: readonly Upah[]; usaha: Usaha; kertas: Kertas; desimal: Desimal }): string {
  const k = isi.kertas;
  const dibayar = tanggalDibayar(isi.upah);
  const baris: string[][] = [];
  let total = 0;
  let volumeBm = 0;
  for (const u of urutTanggal(isi.upah)) {
    total += u.jumlah;
    const kedua = [deskripsiUpah(u, isi.desimal), u.catatan.trim()].filter(Boolean).join(" · ");
    baris.push([
      `${esc(`${hariPendek(u.tanggal)} · ${skema(u.skema).label}`)}<br><small>${esc(kedua)}</small>`,
      esc(formatRupiah(u.jumlah)),
    ]);
    for (const r of u.rincianBm ?? []) {
      volumeBm += r.volume;
      baris.push([`<small>${esc(barisRincian(r, isi.desimal))}</small>`, `<small>${esc(formatRupiah(r.bm))}</small>`]);
    }
  }
  const jumlah: string[][] = [];
  if (volumeBm > 0) jumlah.push([esc("Volume BM"), esc(`${formatVolume(volumeBm, isi.desimal)} m³`)]);
  jumlah.push([esc("TOTAL UPAH"), esc(formatRupiah(total))]);
  const penanda = [`<td class="tengah">Penerima,<br><br><br>${esc(isi.pekerja.trim())}</td>`];
  if (!gulungan(k)) penanda.push(`<td class="tengah">Dibayar oleh,<br><br><br>${esc(isi.usaha.nama || "..........")}</td>`);
  const halaman =
    kepala(isi.usaha, "SLIP UPAH", k) +
    tabelInfo([
      ["Nama", isi.pekerja.trim()],
      ["Periode", periodeSlip(isi.upah)],
      ["Status", dibayar ? `Dibayar ${tanggalPendek(keWaktu(dibayar))}` : "Belum dibayar"],
    ]) +
    tabel([{ judul: "Rincian" }, { judul: "Jumlah", kanan: true }], baris, jumlah) +
    `<table class="info" style="margin-top:10pt"><tr>${penanda.join("")}</tr></table>`;
  return wrap(judulSlip(isi.pekerja), [halaman], kertas(k.id));
}
