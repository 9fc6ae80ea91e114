// The timings and sizes both ends of the phone camera link agree on.

export const WAKTU = {
  /** A QR nobody scanned yet stops being answered. */
  tungguScan: 600_000,
  /** A pairing lasts this long from pairing or the last accepted photo. */
  pasangan: 10_800_000,
  haloUlang: 6_000,
  /** The phone gives a direct connection this long before it asks for the relay. */
  tengangLangsung: 7_000,
  batasRelay: 12_000,
  /** The desktop waits this long for a direct connection after an offer. */
  batasTawaran: 24_000,
  kumpulIce: 2_500,
  jedaTutup: 300,
  pamitKeluar: 2_000,
} as const;

/** setTimeout takes at most a signed 32-bit delay; longer ones fire at once. */
export const BATAS_TIMER = 2 ** 31 - 1;

export const POTONGAN_LANGSUNG = 16_384;
/** Sent base64-encoded: about 66 KB on the wire, inside one broadcast. */
export const POTONGAN_RELAY = 49_152;
export const BUFFER_PENUH = 1_048_576;
export const BUFFER_LEGA = 262_144;

export const NAMA_KANAL_DATA = "foto";
export const PERISTIWA = "sinyal";

export const PESAN_KAMERA = {
  kirimGagal: "Koneksi internet terputus saat mengirim.",
  tidakUtuh: "Foto tidak terkirim utuh. Coba lagi.",
  slotPenuh: "Slot foto sudah penuh. Hapus foto di komputer untuk menambah.",
  belumTersambung: "Belum tersambung ke komputer.",
  kameraGagal: "Kamera tidak bisa dibuka. Izinkan akses kamera, atau pilih foto dari galeri.",
} as const;

export type Status = "menunggu" | "menyambung" | "terhubung" | "jeda" | "putus" | "gagal" | "kedaluwarsa";
export type Mode = "langsung" | "internet";

export const LABEL_MODE: Record<Mode, string> = { langsung: "langsung", internet: "lewat internet" };
