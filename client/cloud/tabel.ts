// The eight synced tables and the row shape they share. Each row keeps the whole record as JSON in `data`;
// the columns beside it are what the backend needs for keys, rights and ordering.

export const TABEL_CABANG = ["rekap", "kas", "utang", "upah", "produksi", "gaji"] as const;
export const TABEL_SINKRON = ["jenis_kayu", "master", ...TABEL_CABANG] as const;
export const JENIS_MASTER = ["supplier", "buyer", "karyawan", "kendaraan", "balok", "setelan"] as const;

export type TabelCabang = (typeof TABEL_CABANG)[number];
export type TabelSinkron = (typeof TABEL_SINKRON)[number];
export type JenisMaster = (typeof JENIS_MASTER)[number];

export type Rekaman = Record<string, unknown> & { id: string };

export interface BarisSinkron {
  perusahaan_id: string;
  id: string;
  jenis?: string;
  tanggal?: string;
  cabang_id?: string;
  data: Record<string, unknown>;
  diubah: string;
  dihapus: string | null;
}

/** A row as read back; `dibuat_oleh` is filled by the backend, never written by the client. */
export interface BarisTerbaca {
  id: string;
  jenis?: string | null;
  data: Record<string, unknown> | null;
  diubah: string | null;
  dihapus: string | null;
  cabang_id?: string | null;
  dibuat_oleh?: string | null;
}

export function tabelCabang(tabel: string): tabel is TabelCabang {
  return (TABEL_CABANG as readonly string[]).includes(tabel);
}

export function kolomBaca(tabel: TabelSinkron): string {
  if (tabel === "jenis_kayu") return "id, data, diubah, dihapus";
  if (tabel === "master") return "id, jenis, data, diubah, dihapus";
  return "id, data, diubah, dihapus, cabang_id, dibuat_oleh";
}

// The backend writes UTC times as "2026-01-02T03:04:05.123456+00:00"; those are rewritten by text, which is
// far cheaper over a whole snapshot than a Date round trip. Other offsets go through Date.
const WAKTU_UTC = /^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}:\d{2})(?:\.(\d+))?(?:Z|[+-]00(?::?00)?)$/;

export function isoWaktu(teks: string): string {
  const m = WAKTU_UTC.exec(teks);
  if (m) return `${m[1]}T${m[2]}.${(m[3] ?? "").slice(0, 3).padEnd(3, "0")}Z`;
  const waktu = new Date(teks);
  return Number.isNaN(waktu.getTime()) ? teks : waktu.toISOString();
}

function tanpaDihapus(isi: Record<string, unknown>): Record<string, unknown> {
  if (!("dihapus" in isi)) return isi;
  const salinan: Record<string, unknown> = {};
  for (const k of Object.keys(isi)) if (k !== "dihapus") salinan[k] = isi[k];
  return salinan;
}

export function barisKeRekaman(baris: BarisTerbaca): Rekaman {
  const rekaman: Rekaman = {
    ...tanpaDihapus(baris.data ?? {}),
    id: baris.id,
    diubah: isoWaktu(baris.diubah ?? ""),
  };
  if (baris.cabang_id) rekaman.cabangId = baris.cabang_id;
  if (baris.dibuat_oleh) rekaman.dibuatOleh = baris.dibuat_oleh;
  return rekaman;
}

export function susunBaris(
  pid: string,
  tabel: string,
  rekaman: Rekaman,
  jenis?: string,
): BarisSinkron {
  const data = tanpaDihapus({ ...rekaman });
  const diubah = String(rekaman.diubah);
  const baris: BarisSinkron = { perusahaan_id: pid, id: rekaman.id, data, diubah, dihapus: null };
  if (jenis !== undefined) baris.jenis = jenis;
  if (tabelCabang(tabel)) {
    baris.tanggal = rekaman.tanggal ? String(rekaman.tanggal) : diubah;
    if (rekaman.cabangId) baris.cabang_id = String(rekaman.cabangId);
  }
  return baris;
}
