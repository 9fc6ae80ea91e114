// An attachment as a record carries it in its `lampiran` array, where its file lives, and the limits every
// photo is held to.
import { uuidBaru } from "../cloud/idPengajuan";

export interface Lampiran {
  id: string;
  /** ISO 8601 time of the upload. */
  dibuat: string;
  /** Storage path inside the bucket; empty while the photo is still on the phone. */
  path: string;
}

export const BUCKET = "lampiran";
export const MAKS_FOTO = 3;

export function lampiranBaru(perusahaanId: string, sekarang: Date = new Date(), id: string = uuidBaru()): Lampiran {
  return { id, dibuat: sekarang.toISOString(), path: `${perusahaanId}/${id}.jpg` };
}

/** The record's references, tolerating records saved before they had any. */
export function lampiranDari(rekaman: Record<string, unknown> | undefined): Lampiran[] {
  const daftar = rekaman?.lampiran;
  return Array.isArray(daftar) ? (daftar as Lampiran[]) : [];
}
