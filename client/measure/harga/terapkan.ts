// Writing a price change and taking it back. Records are written one by one with no server transaction, so
// a write can fail halfway: the species already written stay undoable, never changed with no way back.
import type { JenisKayu, KelasHarga, Varian } from "../jenisKayu";
import { terapkanPada, type PerubahanHarga } from "./perubahan";

/** The price fields of a species before the change, exactly as they were (absent fields stay absent). */
export interface Cadangan {
  id: string;
  nama: string;
  harga?: number;
  /** The first column's length copy: written back with the columns so the two stay in step. */
  panjang?: number;
  varian?: Varian[];
  hargaKelas?: KelasHarga[];
}

export interface HasilTulis {
  /** The species written so far, to write back on undo. */
  urungan: Cadangan[];
  galat?: unknown;
}

type Simpan = (j: JenisKayu) => Promise<void>;

function cadangan(j: JenisKayu): Cadangan {
  return { id: j.id, nama: j.nama, harga: j.harga, panjang: j.panjang, varian: j.varian, hargaKelas: j.hargaKelas };
}

export async function tulisPerubahan(
  daftar: readonly { jenis: JenisKayu; hasil: PerubahanHarga }[],
  simpan: Simpan,
): Promise<HasilTulis> {
  const urungan: Cadangan[] = [];
  for (const { jenis, hasil } of daftar) {
    try {
      await simpan(terapkanPada(jenis, hasil));
    } catch (galat) {
      return { urungan, galat };
    }
    urungan.push(cadangan(jenis));
  }
  return { urungan };
}

function pulihkan(sekarang: JenisKayu, c: Cadangan): JenisKayu {
  const j: JenisKayu = { ...sekarang };
  for (const kunci of ["harga", "panjang", "varian", "hargaKelas"] as const) {
    if (c[kunci] === undefined) delete j[kunci];
  }
  if (c.harga !== undefined) j.harga = c.harga;
  if (c.panjang !== undefined) j.panjang = c.panjang;
  if (c.varian !== undefined) j.varian = c.varian;
  if (c.hargaKelas !== undefined) j.hargaKelas = c.hargaKelas;
  return j;
}

/**
 * Writes the old prices onto the current records (a colleague's edit of other fields survives; of the prices
 * it does not). A species deleted meanwhile is skipped. On a failure the ones not yet written back are
 * returned, so the undo can be tried again.
 */
export async function urungkan(
  urungan: readonly Cadangan[],
  sekarang: readonly JenisKayu[],
  simpan: Simpan,
): Promise<HasilTulis> {
  for (const [i, c] of urungan.entries()) {
    const j = sekarang.find((x) => x.id === c.id);
    if (!j) continue;
    try {
      await simpan(pulihkan(j, c));
    } catch (galat) {
      return { urungan: urungan.slice(i), galat };
    }
  }
  return { urungan: [] };
}
