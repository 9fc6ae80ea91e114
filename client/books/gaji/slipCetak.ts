// The printed salary slip "SLIP GAJI" on A4 or a receipt roll.
import { kepala, tabel, tabelInfo } from "../../documents/blok";
import { esc } from "../../documents/escape";
import { wrap } from "../../documents/halaman";
import { gulungan, kertas, type IdKertas, type Kertas } from "../../documents/kertas";
import type { Usaha } from "../../documents/usaha";
import { keWaktu, tanggalBulanTahun } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { namaPeriode, rupiah, totalSlip } from "./hitung";
import type { SlipGaji } from "./jenis";
import { gabungKasbon } from "./kasbon";

export const KERTAS_SLIP: readonly IdKertas[] = ["a4", "thermal80", "thermal58"];

/** A roll note paper is kept; anything else prints on A4. */
export function kertasSlipAwal(kertasNota: IdKertas): IdKertas {
  return gulungan(kertas(kertasNota)) ? kertasNota : "a4";
}

function hurufKecilAwal(t: string): string {
  return t.charAt(0).toLowerCase() + t.slice(1);
}

function tandaTanganSlip(s: SlipGaji, usaha: Usaha, k: Kertas): string {
  const penerima = `<td class="tengah">Penerima,<div class="ruang"></div>${esc(s.nama)}</td>`;
  const pembayar = gulungan(k) ? "" : `<td class="tengah">Dibayar oleh,<div class="ruang"></div>${esc(usaha.nama || "..........")}</td>`;
  return `<table class="ttd"><tr>${penerima}${pembayar}</tr></table>`;
}

/** `sisaKasbon` is what the employee still owes after this payday. */
export function dokumenSlip(s: SlipGaji, isi: { usaha: Usaha; kertas: Kertas; sisaKasbon: number }): string {
  const t = totalSlip(s);
  const k = isi.kertas;
  const uang = (n: number) => esc(formatRupiah(n));
  const pendapatan = [
    ["Gaji pokok", rupiah(s.gajiPokok)] as const,
    ...[...(s.tunjangan ?? []), ...(s.tambahan ?? [])].map((i) => [i.nama, rupiah(i.jumlah)] as const),
  ];
  const kasbon = gabungKasbon(s.kasbon ?? []);
  const potongan = [
    ...(s.potongan ?? []).map((i) => [i.nama, rupiah(i.jumlah)] as const),
    ...kasbon.map((b) => [`Potongan ${hurufKecilAwal(b.keterangan)}`, b.jumlah] as const),
  ];
  const kolom = (judul: string) => [{ judul }, { judul: "Jumlah", kanan: true }];
  let html =
    kepala(isi.usaha, "SLIP GAJI", k) +
    tabelInfo([
      ["Nama", s.nama],
      ["Jabatan", s.jabatan],
      ["Periode", namaPeriode(s.periode)],
      ["Status", s.dibayar ? `Dibayar ${tanggalBulanTahun(keWaktu(s.dibayar.tanggal))}` : "Belum dibayar"],
    ]) +
    tabel(kolom("Pendapatan"), pendapatan.map(([n, j]) => [esc(n), uang(j)]), [["Total pendapatan", uang(t.pendapatan)]]);
  if (potongan.length > 0) {
    html += tabel(kolom("Potongan"), potongan.map(([n, j]) => [esc(n), uang(j)]), [["Total potongan", uang(t.potongan + t.kasbon)]]);
  }
  html += `<div class="tengah tebal" style="margin:6pt 0">GAJI BERSIH ${uang(t.bersih)}</div>`;
  if (kasbon.length > 0 || isi.sisaKasbon > 0) html += `<p>Sisa kasbon setelah gajian ini: ${uang(isi.sisaKasbon)}</p>`;
  if ((s.catatan ?? "").trim()) html += `<p>${esc(s.catatan.trim())}</p>`;
  html += tandaTanganSlip(s, isi.usaha, k);
  return wrap(`Slip gaji · ${s.nama}`, [html], k);
}
