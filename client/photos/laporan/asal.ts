// Where the report's time and place come from, and the sentence that tells the user so.
import type { DataExif } from "./exif";
import type { Lokasi } from "./tampilan";

export const PESAN_ASAL = {
  kamera: "Waktu saat foto diambil dengan kamera.",
  exif: "Waktu asli dari data foto (EXIF).",
  tanpaWaktu: "Foto tanpa data waktu — dipakai waktu saat ini.",
  kini: "Waktu saat ini.",
  lokasiExif: "Lokasi asli dari data foto (EXIF).",
  tanpaLokasi: 'Foto tanpa data lokasi. Klik "Pakai lokasi saat ini" bila foto diambil di sini.',
} as const;

export interface Asal {
  waktu: Date;
  pesanWaktu: string;
  /** Absent: keep the place as it is (a camera shot asks the device instead). */
  lokasi?: Lokasi | null;
  pesanLokasi?: string;
}

export function asalFoto(cara: "kamera" | "berkas" | "tanpa", exif: DataExif, sekarang: Date): Asal {
  if (cara === "tanpa") return { waktu: sekarang, pesanWaktu: PESAN_ASAL.kini };
  if (cara === "kamera") return { waktu: sekarang, pesanWaktu: PESAN_ASAL.kamera };
  return {
    waktu: exif.waktu ?? sekarang,
    pesanWaktu: exif.waktu ? PESAN_ASAL.exif : PESAN_ASAL.tanpaWaktu,
    lokasi: exif.lokasi ?? null,
    pesanLokasi: exif.lokasi ? PESAN_ASAL.lokasiExif : PESAN_ASAL.tanpaLokasi,
  };
}
