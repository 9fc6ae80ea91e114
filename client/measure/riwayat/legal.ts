// The legality papers that accompany the wood, and how complete a purchase's or sale's set is.
import type { Rekap } from "../transaksi/rekap";

export interface KertasLegal {
  id: string;
  label: string;
  keterangan: string;
  /** Printed by this system as a sales document. */
  cetak: boolean;
}

export const KATALOG_LEGAL: readonly KertasLegal[] = [
  { id: "skshhk", label: "SKSHHK", keterangan: "Surat Keterangan Sahnya Hasil Hutan Kayu (terbit dari SIPUHH)", cetak: false },
  { id: "na", label: "Nota Angkutan", keterangan: "Dokumen angkutan kayu hutan hak / rakyat", cetak: true },
  { id: "sakr", label: "SAKR", keterangan: "Surat Angkutan Kayu Rakyat", cetak: true },
  { id: "dkb", label: "DKB", keterangan: "Daftar Kayu Bulat (lampiran dokumen angkutan)", cetak: true },
  { id: "dko", label: "DKO", keterangan: "Daftar Kayu Olahan", cetak: true },
  { id: "dkp", label: "DKP", keterangan: "Deklarasi Kesesuaian Pemasok (SVLK)", cetak: true },
  { id: "sj", label: "Surat Jalan", keterangan: "Menyertai pengiriman", cetak: true },
  { id: "alas", label: "Bukti hak atas lahan", keterangan: "SHM / Letter C / girik / SPPT lahan asal kayu", cetak: false },
  { id: "skau", label: "Surat keterangan asal usul", keterangan: "Dari kepala desa / lurah asal kayu", cetak: false },
  { id: "svlk", label: "Sertifikat SVLK", keterangan: "S-LK / S-PHL milik pemasok atau usaha", cetak: false },
  { id: "lain", label: "Dokumen lain", keterangan: "Izin, faktur pajak, atau dokumen pendukung lain", cetak: false },
];

export interface TandaLegal {
  ada?: true;
  nomor?: string;
}

export type PetaLegal = Record<string, TandaLegal>;

export interface LegalWajib {
  pembelian: string[];
  penjualan: string[];
}

export const LEGAL_WAJIB_AWAL: LegalWajib = { pembelian: ["na"], penjualan: ["sj", "na", "dkb"] };

const DIKENAL = new Set(KATALOG_LEGAL.map((k) => k.id));

function daftarId(n: unknown, awal: string[]): string[] {
  return Array.isArray(n) ? n.filter((x): x is string => typeof x === "string" && DIKENAL.has(x)) : awal;
}

/** The setting as stored in the document settings; unknown ids are ignored. */
export function bacaLegalWajib(n: unknown): LegalWajib {
  const o = n && typeof n === "object" ? (n as Record<string, unknown>) : {};
  return {
    pembelian: daftarId(o.pembelian, LEGAL_WAJIB_AWAL.pembelian),
    penjualan: daftarId(o.penjualan, LEGAL_WAJIB_AWAL.penjualan),
  };
}

export function petaLegal(r: Rekap): PetaLegal {
  const dokumen = r.transaksi?.dokumen;
  const legal = dokumen && typeof dokumen === "object" ? (dokumen as { legal?: unknown }).legal : undefined;
  return legal && typeof legal === "object" ? (legal as PetaLegal) : {};
}

export function wajibUntuk(r: Rekap, wajib: LegalWajib): string[] {
  return r.status === "pembelian" ? wajib.pembelian : r.status === "penjualan" ? wajib.penjualan : [];
}

export interface StatusLegal {
  daftar: KertasLegal[];
  ada: number;
  total: number;
  lengkap: boolean;
  kurang: string[];
}

/** Required papers and papers marked present, in catalogue order; null for drafts. */
export function legalStatus(r: Rekap, wajib: LegalWajib): StatusLegal | null {
  if (r.status !== "pembelian" && r.status !== "penjualan") return null;
  const peta = petaLegal(r);
  const perlu = new Set(wajibUntuk(r, wajib));
  const daftar = KATALOG_LEGAL.filter((k) => perlu.has(k.id) || peta[k.id]?.ada === true);
  const kurang = daftar.filter((k) => peta[k.id]?.ada !== true).map((k) => k.label);
  return { daftar, ada: daftar.length - kurang.length, total: daftar.length, lengkap: kurang.length === 0, kurang };
}

/** Printable papers among the printed documents become present, keeping a number already written. */
export function markPrinted(peta: PetaLegal, dicetak: readonly string[], nomor: (id: string) => string): PetaLegal {
  const hasil = { ...peta };
  for (const k of KATALOG_LEGAL) {
    if (!k.cetak || !dicetak.includes(k.id) || hasil[k.id]?.ada === true) continue;
    const ada = hasil[k.id]?.nomor?.trim() || nomor(k.id);
    hasil[k.id] = ada ? { ada: true, nomor: ada } : { ada: true };
  }
  return hasil;
}
