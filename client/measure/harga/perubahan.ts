// What every price tool produces for one species: the three price fields of its record.
import { variants, type JenisKayu, type KelasHarga, type Varian } from "../jenisKayu";

export interface PerubahanHarga {
  harga: number;
  varian: Varian[];
  hargaKelas: KelasHarga[];
}

/** The record with the new prices; every other field is kept. */
export function terapkanPada(j: JenisKayu, p: PerubahanHarga): JenisKayu {
  return { ...j, harga: p.harga, varian: p.varian, hargaKelas: p.hargaKelas };
}

/** The current prices in the same shape, legacy single-variant records included. */
export function hargaSekarang(j: JenisKayu): PerubahanHarga {
  return { harga: j.harga ?? variants(j)[0]?.harga ?? 0, varian: variants(j), hargaKelas: j.hargaKelas ?? [] };
}
