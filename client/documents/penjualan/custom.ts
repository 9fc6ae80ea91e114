// A document the company defined itself: its title, the shipping data, the goods, optionally the total,
// its note and its signer roles.
import { tanggalJamDokumen } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { kaki, kepala, tabelInfo, tandaTangan } from "../blok";
import { esc, escBaris } from "../escape";
import { totalCetak } from "../totalCetak";
import { tabelBarang } from "./blokJual";
import { AWALAN_CUSTOM, type DokumenCustom } from "./katalog";
import { kendaraan, type Konteks } from "./konteks";

export function dokumenCustom(c: Konteks, d: DokumenCustom): string {
  const { r, t, o } = c;
  const total = d.tampilkanHarga
    ? `<div class="total-bayar"><span>TOTAL</span><span>${esc(formatRupiah(totalCetak(r, o.sertakanPenyesuaian)))}</span></div>`
    : "";
  return (
    kepala(o.usaha, d.judul.toUpperCase(), o.kertas) +
    tabelInfo([
      ["No.", c.nomor(AWALAN_CUSTOM + d.id)],
      ["Tanggal", tanggalJamDokumen(r.tanggal)],
      ["No. invoice", c.nomor("invoice")],
      ["Kepada", t.pihak],
      ["Tujuan", t.tujuan],
      ["Kendaraan", kendaraan(c)],
      ["Sopir", t.sopir],
    ]) +
    tabelBarang(c) +
    total +
    (d.catatan.trim() ? `<p>${escBaris(d.catatan.trim())}</p>` : "") +
    tandaTangan(d.ttd.map((peran) => ({ peran })), o.kertas) +
    kaki(o.dicetak)
  );
}
