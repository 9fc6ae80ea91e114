// The print job of a sale: every ticked document in its layout, one per page, in one complete page.
import { halamanTransaksi, judulDokumen } from "../dokumenTransaksi";
import { pasangWatermark, sisipkanKepala, wrap } from "../halaman";
import { notaSederhana } from "../notaSederhana";
import type { RekapDokumen } from "../rekapDokumen";
import { daftarKayu, deklarasiPemasok, notaAngkutan, sakrUmum } from "./angkutan";
import { dokumenCustom } from "./custom";
import { gayaPenjualan } from "./gayaPenjualan";
import { invoiceKelas, invoiceProfesional } from "./invoice";
import { cariCustom, KATALOG_PENJUALAN, versiTerpakai } from "./katalog";
import { buatKonteks, type Konteks, type OpsiPenjualan } from "./konteks";
import { rincian } from "./rincian";
import { sakrResmi } from "./sakrResmi";
import { suratJalanBap, suratJalanSederhana, suratJalanUmum } from "./suratJalan";

/** The documents of `ids` this job can print, in the order chosen. */
export function dokumenTercetak(ids: readonly string[], o: Pick<OpsiPenjualan, "custom">): string[] {
  return ids.filter((id, i) => ids.indexOf(id) === i && (KATALOG_PENJUALAN.some((d) => d.id === id) || cariCustom(o.custom, id)));
}

function badan(c: Konteks, id: string): string {
  const versi = versiTerpakai(id, c.o.versi, c.o.kertas, c.r.items ?? []);
  switch (id) {
    case "invoice":
      return versi === "profesional" ? invoiceProfesional(c) : versi === "kelas" ? invoiceKelas(c) : notaSederhana(c.r, c.o);
    case "sj":
      return versi === "sederhana" ? suratJalanSederhana(c) : versi === "bap" ? suratJalanBap(c) : suratJalanUmum(c);
    case "rincian":
      return rincian(c, versi);
    case "na":
      return notaAngkutan(c);
    case "dkb":
    case "dko":
      return daftarKayu(c, id);
    case "sakr":
      return versi === "umum" ? sakrUmum(c) : sakrResmi(c, versi === "resmiRinci");
    case "dkp":
      return deklarasiPemasok(c);
    default:
      return dokumenCustom(c, cariCustom(c.o.custom, id)!);
  }
}

/** The complete page; the simple note when none of the ids prints anything. */
export function salesDocuments(r: RekapDokumen, ids: readonly string[], o: OpsiPenjualan, tanpaWatermark?: boolean): string {
  const dicetak = dokumenTercetak(ids, o);
  if (dicetak.length === 0) return halamanTransaksi(r, o, "turus", tanpaWatermark);
  const c = buatKonteks(r, o, dicetak);
  const html = sisipkanKepala(wrap(judulDokumen(r), dicetak.map((id) => badan(c, id)), o.kertas), `<style>${gayaPenjualan(o.kertas)}</style>`);
  return tanpaWatermark === false ? pasangWatermark(html, o.kertas) : html;
}
