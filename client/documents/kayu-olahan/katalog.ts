// The sawn-timber papers, their number codes and how they are numbered.

export type IdDokBalok = "invoice" | "sj" | "rincian" | "dko" | "terima";

export interface DokBalok {
  id: IdDokBalok;
  kode: string;
  label: string;
  keterangan: string;
}

export const KATALOG_BALOK: readonly DokBalok[] = [
  { id: "invoice", kode: "INV", label: "Invoice", keterangan: "Tagihan ke pembeli, dengan harga" },
  { id: "sj", kode: "SJ", label: "Surat Jalan", keterangan: "Menyertai pengiriman, tanpa harga" },
  { id: "rincian", kode: "PL", label: "Rincian Barang", keterangan: "Packing list per lebar, dengan subtotal" },
  { id: "dko", kode: "DKO", label: "DKO", keterangan: "Daftar Kayu Olahan (dokumen angkutan)" },
  { id: "terima", kode: "TT", label: "Tanda Terima", keterangan: "Bukti barang diterima pembeli" },
];

/** What a purchase may print: its purchase note and the packing list. */
export function dokumenDitawarkan(pembelian: boolean): DokBalok[] {
  return KATALOG_BALOK.filter((d) => !pembelian || d.id === "invoice" || d.id === "rincian").map((d) =>
    pembelian && d.id === "invoice" ? { ...d, label: "Nota pembelian" } : d,
  );
}

export function kodeDok(id: IdDokBalok): string {
  return KATALOG_BALOK.find((d) => d.id === id)!.kode;
}

const dua = (n: number) => String(n).padStart(2, "0");

/** The base number: the "<4 digits>-<digits>" end of a note number, else the note number itself. */
export function nomorDasarNota(noNota: string): string {
  return /\d{4}-\d+$/.exec(noNota)?.[0] ?? noNota;
}

/** For calculator counts: "<yy><mm>-<dd><hh><mm>" from the time. */
export function nomorDasarWaktu(d: Date): string {
  return `${dua(d.getFullYear() % 100)}${dua(d.getMonth() + 1)}-${dua(d.getDate())}${dua(d.getHours())}${dua(d.getMinutes())}`;
}

/** "SJ-2612-0001"; empty when there is no base. */
export function nomorDok(id: IdDokBalok, dasar: string): string {
  return dasar.trim() ? `${kodeDok(id)}-${dasar.trim()}` : "";
}

export function judulCetakBalok(dok: readonly IdDokBalok[], dasar: string): string {
  return (dok[0] && nomorDok(dok[0], dasar)) || "Dokumen balok";
}
