// The buying-price tables a supplier sees: per species, its variants as columns and its diameter
// classes as rows, each cell the supplier's own price where it has one (only while its special
// prices are on), else the company's price.
import type { HargaKhusus } from "../measure/hargaKhusus";
import { specialClassKey } from "../measure/hargaKhusus";
import { classLabel, classPrice, hasClasses, variants, type JenisKayu } from "../measure/jenisKayu";
import { DI_LUAR_KELAS } from "../measure/harga";

export interface SelHarga {
  harga: number;
  khusus: boolean;
}

export interface TabelHarga {
  jenisId: string;
  nama: string;
  diubah?: string;
  kolom: string[];
  baris: { label: string; sel: SelHarga[] }[];
  adaKhusus: boolean;
}

export const SEMUA_DIAMETER = "Semua diameter";

function sel(khusus: number | undefined, umum: number): SelHarga {
  return khusus !== undefined && khusus > 0 ? { harga: khusus, khusus: true } : { harga: umum, khusus: false };
}

export function tabelHarga(
  jenis: readonly (JenisKayu & { diubah?: string })[],
  hargaKhusus: readonly HargaKhusus[],
  khususAktif: boolean,
): TabelHarga[] {
  const hasil: TabelHarga[] = [];
  for (const j of jenis) {
    const vs = variants(j);
    const e = khususAktif ? hargaKhusus.find((h) => h.jenisId === j.id) : undefined;
    const kolom = vs.length === 1 ? [`${vs[0]!.panjang} cm`] : vs.map((v) => v.label || `${v.panjang} cm`);
    const hargaVarian = vs.map((v) => sel(e?.varian?.[v.id], v.harga));
    const baris = hasClasses(j)
      ? [
          ...j.hargaKelas!.map((k) => ({
            label: classLabel(k),
            sel: vs.map((v) => sel(e?.kelas?.[specialClassKey(k, v.id)], classPrice(k, v.id))),
          })),
          ...(hargaVarian.some((s) => s.harga > 0) ? [{ label: DI_LUAR_KELAS, sel: hargaVarian }] : []),
        ]
      : [{ label: SEMUA_DIAMETER, sel: hargaVarian }];
    const semua = baris.flatMap((b) => b.sel);
    if (semua.every((s) => s.harga <= 0)) continue;
    hasil.push({
      jenisId: j.id,
      nama: j.nama,
      ...(j.diubah ? { diubah: j.diubah } : {}),
      kolom,
      baris,
      adaKhusus: semua.some((s) => s.khusus && s.harga > 0),
    });
  }
  return hasil;
}
