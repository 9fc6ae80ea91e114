// A receipt for a cost that is not printed on the note: always on a roll, for the driver to sign.
import { formatRupiah } from "../format/uang";
import { formatVolume } from "../format/volume";
import { totals } from "../measure/garis";
import { kepala, tabelInfo, type BarisInfo } from "./blok";
import { esc } from "./escape";
import { kertas, type Kertas } from "./kertas";
import type { OpsiDokumen } from "./opsi";
import type { PenyesuaianDokumen, RekapDokumen } from "./rekapDokumen";
import { tanggalJamDokumen } from "../format/tanggal";

/** The roll a receipt prints on: 80 mm when that roll was chosen, else 58 mm. */
export function kertasStruk(dipilih: Kertas): Kertas {
  return kertas(dipilih.id === "thermal80" ? "thermal80" : "thermal58");
}

function dampak(r: RekapDokumen, p: PenyesuaianDokumen): string {
  if (p.pabrik) return "Ditanggung pabrik";
  const jual = r.status === "penjualan";
  if (p.jenis === "potongan") return jual ? "Dipotong dari tagihan buyer" : "Dipotong dari pembayaran supplier";
  return jual ? "Ditagihkan ke buyer" : "Ditambahkan ke pembayaran supplier";
}

export function strukBiaya(r: RekapDokumen, p: PenyesuaianDokumen, o: OpsiDokumen): string {
  const k = kertasStruk(o.kertas);
  const t = r.transaksi;
  const volume = p.volumeBiaya && p.volumeBiaya > 0 ? p.volumeBiaya : totals(r.items ?? []).volume;
  // No volume means no rate: never print a rate of Infinity.
  const tarif = volume > 0 ? Math.round(p.jumlah / volume) : 0;
  const isi = (v: string | undefined) => (v && v.trim() ? v : "-");
  const info: BarisInfo[] = [
    ["No. nota", isi(t?.noNota)],
    ["Tanggal", isi(tanggalJamDokumen(r.waktuTransaksi || r.tanggal))],
    [r.status === "penjualan" ? "Buyer" : "Supplier", isi(t?.pihak)],
    ["Sopir", isi(t?.sopir)],
    ["No. mobil", isi(t?.noMobil)],
  ];
  const nilai: BarisInfo[] = [["Volume", `${formatVolume(volume, o.desimal)} m³`]];
  if (tarif > 0) nilai.push(["Tarif", `${formatRupiah(tarif)} / m³`]);
  nilai.push(["NILAI", formatRupiah(p.jumlah)]);
  return (
    kepala(o.usaha, p.label.toUpperCase(), k) +
    tabelInfo(info) +
    `<hr class="garis">` +
    tabelInfo(nilai) +
    `<div class="tengah tebal" style="margin:4pt 0">${esc(dampak(r, p))}</div>` +
    `<table class="info" style="margin-top:10pt"><tr><td class="tengah">Penerima<br><br><br>${esc(isi(t?.sopir))}</td>` +
    `<td class="tengah">Kasir<br><br><br>&nbsp;</td></tr></table>`
  );
}
