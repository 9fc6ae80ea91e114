// A stock correction (shrinkage, breakage, loss, a recount) is a `rekap` record with status `koreksi`,
// checked against the remaining stock before it is written.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import type { GarisUkur } from "../../measure/garis";
import { PEMISAH_LABEL, TOLERANSI_M3, type BarisDiameter, type StokJenis } from "./hitungStok";

export type ArahKoreksi = "kurang" | "tambah";

export const ALASAN_KOREKSI: Record<ArahKoreksi, readonly string[]> = {
  kurang: ["Susut", "Rusak / pecah", "Hilang", "Selisih hitung", "Dipakai sendiri", "Lainnya"],
  tambah: ["Selisih hitung", "Kayu ditemukan", "Lainnya"],
};

export interface IsianKoreksi {
  arah: ArahKoreksi;
  alasan: string;
  catatan: string;
  /** Pieces per diameter row key, or a volume correction of the whole species. */
  cara: { perDiameter: Record<string, number> } | { volume: number; batang?: number };
}

export type HasilKoreksi = { galat: string } | { judul: string; items: GarisUkur[]; koreksi: Record<string, string> };

/** A count typed as digits only; anything else is no count. */
export function bacaBatang(teks: string): number | undefined {
  const t = teks.trim();
  return /^\d+$/.test(t) ? Number(t) : undefined;
}

/** The stored line that takes or adds `n` pieces of one diameter row (corrections and production alike). */
export function garisDiameter(jenis: string, b: BarisDiameter, n: number): GarisUkur {
  return {
    id: `kor-${b.kunci}`,
    metode: "huber",
    mode: "diameter",
    tengah: b.d,
    panjang: 0,
    jumlah: n,
    volumeSatuan: b.volSatuan,
    label: `${jenis}${PEMISAH_LABEL}${b.varian}`,
  };
}

/** The stored line of a whole-species volume: n pieces of volume ÷ n, or volume only when no pieces are given. */
export function garisVolumeJenis(jenis: string, volume: number, batang: number): GarisUkur {
  const dasar = { id: `kor-${jenis}`, metode: "huber", mode: "diameter", panjang: 0, label: jenis } as const;
  return batang > 0 ? { ...dasar, jumlah: batang, volumeSatuan: volume / batang } : { ...dasar, jumlah: 1, volumeSatuan: volume, volumeSaja: true };
}

function garisPerDiameter(stok: StokJenis, isian: Record<string, number>, arah: ArahKoreksi): GarisUkur[] | { galat: string } {
  const items: GarisUkur[] = [];
  for (const b of stok.rows) {
    const n = isian[b.kunci] ?? 0;
    if (n <= 0) continue;
    if (arah === "kurang" && n > b.sisa) return { galat: `Sisa D ${b.d} (${b.varian}) hanya ${formatJumlah(b.sisa)} batang.` };
    items.push(garisDiameter(stok.jenis, b, n));
  }
  if (items.length === 0) return { galat: "Isi jumlah batang yang dikoreksi minimal pada satu diameter." };
  return items;
}

function garisVolume(stok: StokJenis, volume: number, batang: number | undefined, arah: ArahKoreksi, desimal: Desimal): GarisUkur[] | { galat: string } {
  if (!(volume > 0)) return { galat: "Isi volume (m³) yang dikoreksi. Jumlah batang boleh dikosongkan." };
  if (arah === "kurang" && volume > stok.sisaVol + TOLERANSI_M3) {
    return { galat: `Sisa stok ${stok.jenis} hanya ${formatVolume(stok.sisaVol, desimal)} m³.` };
  }
  const n = batang ?? 0;
  if (arah === "kurang" && n > stok.sisaBtg) return { galat: `Sisa stok ${stok.jenis} hanya ${formatJumlah(stok.sisaBtg)} batang.` };
  return [garisVolumeJenis(stok.jenis, volume, n)];
}

/** The fields of the correction record, or the message that stops it. */
export function susunKoreksi(stok: StokJenis, isian: IsianKoreksi, desimal: Desimal): HasilKoreksi {
  const items =
    "perDiameter" in isian.cara
      ? garisPerDiameter(stok, isian.cara.perDiameter, isian.arah)
      : garisVolume(stok, isian.cara.volume, isian.cara.batang, isian.arah, desimal);
  if (!Array.isArray(items)) return items;
  const koreksi: Record<string, string> = { arah: isian.arah, alasan: isian.alasan };
  const catatan = isian.catatan.trim();
  if (catatan) koreksi.catatan = catatan;
  return { judul: `Koreksi stok: ${isian.alasan}`, items, koreksi };
}
