// The papers a sale can print: the fixed set with their number codes and layout versions, and the custom
// documents a company defines for itself.
import { gulungan, type Kertas } from "../kertas";
import type { GarisUkur } from "../../measure/garis";

export interface DokumenPenjualan {
  id: string;
  /** Number code; custom documents have none of their own (their numbers use a code from the title). */
  kode: string;
  label: string;
  keterangan: string;
}

export const KATALOG_PENJUALAN: readonly DokumenPenjualan[] = [
  { id: "invoice", kode: "INV", label: "Invoice", keterangan: "Tagihan ke buyer, dengan harga" },
  { id: "sj", kode: "SJ", label: "Surat Jalan", keterangan: "Menyertai pengiriman, tanpa harga" },
  { id: "rincian", kode: "RB", label: "Rincian Barang", keterangan: "Daftar lengkap per diameter" },
  { id: "na", kode: "NA", label: "Nota Angkutan", keterangan: "Dokumen angkutan kayu hutan hak / rakyat" },
  { id: "dkb", kode: "DKB", label: "DKB", keterangan: "Daftar Kayu Bulat (lampiran dokumen angkutan)" },
  { id: "dko", kode: "DKO", label: "DKO", keterangan: "Daftar Kayu Olahan" },
  { id: "sakr", kode: "SAKR", label: "SAKR", keterangan: "Surat Angkutan Kayu Rakyat" },
  { id: "dkp", kode: "DKP", label: "DKP", keterangan: "Deklarasi Kesesuaian Pemasok (SVLK)" },
];

export interface DokumenCustom {
  id: string;
  /** Stored in capitals. */
  judul: string;
  catatan: string;
  tampilkanHarga: boolean;
  /** Up to four signer roles. */
  ttd: string[];
}

export const AWALAN_CUSTOM = "custom:";
export const MAKS_TTD = 4;

function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

/** The custom documents as stored in the settings; unreadable entries are dropped. */
export function bacaDokumenCustom(n: unknown): DokumenCustom[] {
  if (!Array.isArray(n)) return [];
  return n.flatMap((x): DokumenCustom[] => {
    if (!x || typeof x !== "object") return [];
    const o = x as Record<string, unknown>;
    const id = teks(o.id);
    const judul = teks(o.judul).trim().toUpperCase();
    if (!id || !judul) return [];
    const ttd = Array.isArray(o.ttd) ? o.ttd.map(teks).map((t) => t.trim()).filter(Boolean).slice(0, MAKS_TTD) : [];
    return [{ id, judul, catatan: teks(o.catatan), tampilkanHarga: o.tampilkanHarga === true, ttd }];
  });
}

/** The code in a custom document's automatic number: the first three letters of its title. */
export function kodeCustom(judul: string): string {
  return judul.replace(/[^A-Za-z]/g, "").slice(0, 3).toUpperCase() || "DOK";
}

/** Everything the print dialog offers, the fixed set first. */
export function daftarDokumen(custom: readonly DokumenCustom[]): DokumenPenjualan[] {
  return [
    ...KATALOG_PENJUALAN,
    ...custom.map((c) => ({
      id: AWALAN_CUSTOM + c.id,
      kode: "",
      label: c.judul,
      keterangan: c.tampilkanHarga ? "Dokumen custom, dengan harga" : "Dokumen custom",
    })),
  ];
}

export function cariCustom(custom: readonly DokumenCustom[], id: string): DokumenCustom | undefined {
  return id.startsWith(AWALAN_CUSTOM) ? custom.find((c) => AWALAN_CUSTOM + c.id === id) : undefined;
}

export interface Versi {
  id: string;
  label: string;
  keterangan: string;
}

export const VERSI: Readonly<Record<string, readonly Versi[]>> = {
  invoice: [
    { id: "umum", label: "Umum", keterangan: "Rincian per jenis & ringkasan harga" },
    { id: "profesional", label: "Profesional", keterangan: "Per diameter dengan harga buyer, kotak total & grand total" },
    { id: "kelas", label: "Per kelas diameter", keterangan: "Harga per kelas diameter & ringkasan Total BAP" },
  ],
  sj: [
    { id: "umum", label: "Umum", keterangan: "Data kirim lengkap, per jenis kayu" },
    { id: "sederhana", label: "Sederhana", keterangan: "Kepada Yth., daftar jenis barang, Qty & volume" },
    { id: "bap", label: "BAP per kelas", keterangan: "Per kelas diameter, isian tanggal terima & jam bongkar" },
  ],
  rincian: [
    { id: "umum", label: "Umum", keterangan: "Per diameter dengan isi per batang" },
    { id: "kelas", label: "Per kelas diameter", keterangan: "Diringkas per kelas diameter" },
    { id: "duaKolom", label: "Dua kolom", keterangan: "Per diameter, dibagi dua kolom agar hemat kertas" },
    { id: "turus", label: "Lengkap dengan turus", keterangan: "Per diameter dengan tally / turus, isi per batang & volume" },
  ],
  sakr: [
    { id: "umum", label: "Umum", keterangan: "Isian bernomor & daftar per jenis" },
    { id: "resmi", label: "Format resmi", keterangan: "Tata letak SAKR (Deklarasi Hasil Hutan), per jenis kayu" },
    { id: "resmiRinci", label: "Format resmi + kelas", keterangan: "Format resmi, daftar per kelas diameter" },
  ],
};

// These layouts list species only, so they print without diameters.
const TANPA_DIAMETER = new Set(["sj:sederhana", "sakr:resmi"]);

/**
 * The layout a document prints in: the chosen version, except on receipt rolls, and except when the record
 * has no lines or a line without a diameter for a layout that needs them.
 */
export function versiTerpakai(id: string, pilihan: Readonly<Record<string, string>>, k: Kertas, items: readonly GarisUkur[]): string {
  const v = pilihan[id];
  if (!v || v === "umum" || gulungan(k) || !VERSI[id]?.some((x) => x.id === v)) return "umum";
  if (items.length === 0) return "umum";
  if (!TANPA_DIAMETER.has(`${id}:${v}`) && items.some((g) => !((g.tengah ?? 0) > 0))) return "umum";
  return v;
}
