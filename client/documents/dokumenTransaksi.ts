// The printed page of a purchase, draft or plain sale: picks the layout for the record and the paper.
import { wrap, pasangWatermark } from "./halaman";
import { invoicePembelian } from "./invoicePembelian";
import { notaDiameter } from "./notaDiameter";
import { judulSederhana, notaSederhana } from "./notaSederhana";
import type { OpsiDokumen } from "./opsi";
import type { RekapDokumen } from "./rekapDokumen";
import { pilihTemplate, type TemplatePembelian } from "./template";

/** The page body. Only purchases with transaction details use the per-diameter layouts. */
export function transactionDocument(r: RekapDokumen, o: OpsiDokumen, template: TemplatePembelian): string {
  const tata = r.status === "pembelian" && r.transaksi ? pilihTemplate(template, o.kertas, r.items ?? []) : "sederhana";
  if (tata === "invoice") return invoicePembelian(r, o);
  if (tata === "diameter" || tata === "diameterTurus") return notaDiameter(r, o, tata === "diameterTurus");
  return notaSederhana(r, o);
}

export function judulDokumen(r: RekapDokumen): string {
  const no = r.transaksi?.noNota;
  return no ? `${judulSederhana(r)} ${no}` : judulSederhana(r);
}

/** The whole page, with the watermark when the settings ask for it (`tanpaWatermark` explicitly false). */
export function halamanTransaksi(
  r: RekapDokumen,
  o: OpsiDokumen,
  template: TemplatePembelian,
  tanpaWatermark: boolean | undefined,
): string {
  const html = wrap(judulDokumen(r), [transactionDocument(r, o, template)], o.kertas);
  return tanpaWatermark === false ? pasangWatermark(html, o.kertas) : html;
}
