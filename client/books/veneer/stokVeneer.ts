// Veneer stock per stage, grade and size, never stored: peeling brings wet sheets in, drying takes wet
// sheets out and brings graded dry sheets in, leaving takes sheets out, corrections add or take.
import type { Rekaman } from "../../cloud/tabel";
import { bulat9 } from "../produksi/potongan";
import type { RekamanProduksi } from "../produksi/rekaman";
import { bacaDaftarLembar, kunciLembar, volumeSatuanLembar, type Grade, type Lembar, type Tahap } from "./lembar";

export interface BarisStokVeneer {
  kunci: string;
  tahap: Tahap;
  grade?: Grade;
  tebal: number;
  lebar: number;
  panjang: number;
  masuk: number;
  keluar: number;
  sisa: number;
  volSatuan: number;
  volume: number;
}

const URUT_GRADE: Record<string, number> = { A: 0, B: 1, C: 2, R: 3 };

function gerak(r: RekamanProduksi): { lembar: Lembar; tanda: 1 | -1 }[] {
  const lembar = bacaDaftarLembar(r, "lembar");
  switch (r.jenis) {
    case "produksi":
      // Peeling only ever yields wet sheets, whatever a line claims.
      return lembar.map((l) => ({ lembar: { ...l, tahap: "basah" as const, grade: undefined }, tanda: 1 }));
    case "kering":
      return [
        ...bacaDaftarLembar(r, "ambil").map((l) => ({ lembar: { ...l, tahap: "basah" as const, grade: undefined }, tanda: -1 as const })),
        ...lembar.map((l) => ({ lembar: { ...l, tahap: "kering" as const, grade: l.grade ?? ("A" as const) }, tanda: 1 as const })),
      ];
    case "keluar":
      return lembar.map((l) => ({ lembar: l, tanda: -1 }));
    case "koreksi":
      return lembar.map((l) => ({ lembar: l, tanda: r.arah === "kurang" ? -1 : 1 }));
    default:
      return [];
  }
}

/** Every line met, remaining 0 included; wet before dry, then grade, thickness, width, length. */
export function hitungStokVeneer(produksi: readonly Rekaman[]): BarisStokVeneer[] {
  const baris = new Map<string, BarisStokVeneer>();
  for (const r of produksi as RekamanProduksi[]) {
    if (r.dihapus || r.modul !== "veneer") continue;
    for (const { lembar: l, tanda } of gerak(r)) {
      const kunci = kunciLembar(l);
      let b = baris.get(kunci);
      if (!b) {
        b = {
          kunci,
          tahap: l.tahap,
          ...(l.tahap === "kering" ? { grade: l.grade ?? "A" } : {}),
          tebal: l.tebal,
          lebar: l.lebar,
          panjang: l.panjang,
          masuk: 0,
          keluar: 0,
          sisa: 0,
          volSatuan: volumeSatuanLembar(l),
          volume: 0,
        };
        baris.set(kunci, b);
      }
      if (tanda > 0) b.masuk += l.lembar;
      else b.keluar += l.lembar;
    }
  }
  return [...baris.values()]
    .map((b) => ({ ...b, sisa: b.masuk - b.keluar, volume: bulat9((b.masuk - b.keluar) * b.volSatuan) }))
    .sort(
      (x, y) =>
        (x.tahap === "basah" ? 0 : 1) - (y.tahap === "basah" ? 0 : 1) ||
        (URUT_GRADE[x.grade ?? ""] ?? -1) - (URUT_GRADE[y.grade ?? ""] ?? -1) ||
        x.tebal - y.tebal ||
        x.lebar - y.lebar ||
        x.panjang - y.panjang,
    );
}
