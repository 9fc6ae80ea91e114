// The data a report can carry, in the order it is always drawn and captioned, and the choices of look.

export type IdKolom =
  | "waktu"
  | "lokasi"
  | "nota"
  | "pihak"
  | "kendaraan"
  | "sopir"
  | "jenis"
  | "batang"
  | "volume"
  | "muatan"
  | "petugas"
  | "usaha"
  | "catatan";

export interface Kolom {
  id: IdKolom;
  label: string;
  /** A wide field takes a row of its own; half-width ones pair up. */
  lebar: boolean;
}

export const KOLOM: readonly Kolom[] = [
  { id: "waktu", label: "Tanggal & jam", lebar: true },
  { id: "lokasi", label: "Koordinat lokasi", lebar: true },
  { id: "nota", label: "No. nota", lebar: false },
  { id: "pihak", label: "Supplier / buyer", lebar: true },
  { id: "kendaraan", label: "No. kendaraan", lebar: false },
  { id: "sopir", label: "Sopir", lebar: false },
  { id: "jenis", label: "Jenis kayu", lebar: true },
  { id: "batang", label: "Jumlah batang", lebar: false },
  { id: "volume", label: "Volume", lebar: false },
  { id: "muatan", label: "Rincian muatan", lebar: true },
  { id: "petugas", label: "Petugas", lebar: false },
  { id: "usaha", label: "Nama usaha", lebar: true },
  { id: "catatan", label: "Catatan", lebar: true },
];

export const KOLOM_AWAL: readonly IdKolom[] = ["waktu", "lokasi", "kendaraan", "jenis", "batang", "volume"];

/** The values the user may type over what the transaction gave. */
export const KOLOM_UBAH: readonly IdKolom[] = ["nota", "pihak", "kendaraan", "sopir", "petugas", "catatan"];

export type IdTemplat = "stempel" | "transparan" | "kartu" | "bingkai" | "blueprint";

export const TEMPLAT: readonly { id: IdTemplat; label: string; keterangan: string }[] = [
  { id: "stempel", label: "Stempel", keterangan: "Jam besar, tanggal, lokasi, lalu data di pita gelap bagian bawah foto" },
  { id: "transparan", label: "Transparan", keterangan: "Tanpa latar: teks putih berbayang langsung di atas foto, foto terlihat penuh" },
  { id: "kartu", label: "Kartu", keterangan: "Kartu data putih di pojok kiri bawah" },
  { id: "bingkai", label: "Bingkai", keterangan: "Bingkai penuh, judul di atas dan data di bawah" },
  { id: "blueprint", label: "Blueprint", keterangan: "Panel biru bergaris kotak seperti gambar teknik, huruf mesin ketik" },
];

export type IdRasio = "asli" | "1:1" | "4:5" | "9:16";

export const RASIO: readonly { id: IdRasio; label: string }[] = [
  { id: "asli", label: "Sesuai foto" },
  { id: "1:1", label: "Persegi 1:1" },
  { id: "4:5", label: "Feed 4:5" },
  { id: "9:16", label: "Status 9:16" },
];

export const LEBAR_KANVAS = 1080;
/** Every size of the layout is in units of 1080 ÷ 360 pixels. */
export const UNIT = LEBAR_KANVAS / 360;

/** Width ÷ height of the picture: a photo's own shape kept within 9:16 … 16:9 for `asli`. */
export function nilaiRasio(rasio: IdRasio, foto?: { width: number; height: number }): number {
  if (rasio === "1:1") return 1;
  if (rasio === "4:5") return 4 / 5;
  if (rasio === "9:16") return 9 / 16;
  if (!foto || !(foto.width > 0 && foto.height > 0)) return 4 / 5;
  return Math.min(16 / 9, Math.max(9 / 16, foto.width / foto.height));
}

export function ukuranKanvas(rasio: IdRasio, foto?: { width: number; height: number }): { width: number; height: number } {
  return { width: LEBAR_KANVAS, height: Math.round(LEBAR_KANVAS / nilaiRasio(rasio, foto)) };
}
