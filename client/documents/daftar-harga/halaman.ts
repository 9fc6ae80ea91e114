// What the price list and the purchase order add to the shared document pieces: their contact line and an
// A4 page carrying a style sheet of its own.
import { wrap, pasangWatermark } from "../halaman";
import { kertas, type Kertas } from "../kertas";
import type { Usaha } from "../usaha";

/** Address, location, "Telp/WA <phone>" and e-mail joined by " · ". */
export function barisKontak(u: Usaha): string {
  return [u.alamat, u.lokasi, u.telepon && `Telp/WA ${u.telepon}`, u.email].filter(Boolean).join(" · ");
}

/** The complete page; the product watermark only when the settings ask for it (explicitly false). */
export function halamanA4(judul: string, css: string, isi: string, tanpaWatermark: boolean | undefined, margin?: number): string {
  const k: Kertas = margin === undefined ? kertas("a4") : { ...kertas("a4"), margin };
  const html = wrap(judul, [`<style>${css}</style>${isi}`], k);
  return tanpaWatermark === false ? pasangWatermark(html, k) : html;
}
