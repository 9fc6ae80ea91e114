// The single-log list of "Ukur per batang": measured only, never saved.
import { parseJumlah, parseUkuran } from "../../format/masukan";
import { volume, type HasilVolume } from "../rumus";
import type { Metode, ModeUkur } from "../metode";

export interface EntriBatang {
  id: number;
  metode: Metode;
  mode: ModeUkur;
  pangkal?: number;
  tengah?: number;
  ujung?: number;
  /** Metres. */
  panjang: number;
  jumlah: number;
  volumeSatuan: number;
}

export interface IsianBatang {
  metode: Metode;
  mode: ModeUkur;
  pangkal: string;
  tengah: string;
  ujung: string;
  panjang: string;
  jumlah: string;
}

/** "Jumlah batang" read as a count typed with grouping ("1.200"), rounded down, at least 1. */
export function jumlahBatangIsian(teks: string): number {
  const n = Math.floor(parseJumlah(teks));
  return n >= 1 ? n : 1;
}

export function volumeIsian(i: IsianBatang): HasilVolume {
  return volume({
    metode: i.metode,
    mode: i.mode,
    pangkal: parseUkuran(i.pangkal),
    tengah: parseUkuran(i.tengah),
    ujung: parseUkuran(i.ujung),
    panjang: parseUkuran(i.panjang),
  });
}
