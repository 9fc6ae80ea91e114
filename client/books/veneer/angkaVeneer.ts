// The veneer line's figures over a period: peeling yield, drying shrinkage, grading shares and the final
// yield, which leaves the Reject sheets out.
import { logDiolah, rendemen, type RekamanProduksi, type Warna } from "../produksi/rekaman";
import { bacaDaftarLembar, GRADE, totalLembar, volumeLembar, type Grade } from "./lembar";

export interface AngkaGrade {
  grade: Grade;
  lembar: number;
  volume: number;
  /** Share of the dry sheets, %. */
  persen: number;
}

export interface AngkaVeneer {
  kupas: number;
  logVolume: number;
  logBatang: number;
  basahVolume: number;
  basahLembar: number;
  kering: number;
  diambilVolume: number;
  diambilLembar: number;
  keringVolume: number;
  keringLembar: number;
  /** Grades present, in grade order. */
  perGrade: AngkaGrade[];
  rendemenKupas: number;
  susut: number;
  rendemenAkhir: number;
}

/** Shrinkage of one drying: what the dry sheets lost against the wet ones taken, never below 0. */
export function susutPengeringan(keringVolume: number, diambilVolume: number): number {
  return diambilVolume > 0 ? Math.max(0, 100 - (keringVolume / diambilVolume) * 100) : 0;
}

export function warnaSusut(persen: number): Warna {
  if (!(persen > 0)) return "redup";
  if (persen > 15) return "bahaya";
  if (persen > 8) return "peringatan";
  return "aksen";
}

/** Over the veneer records given (already limited to the period). */
export function angkaVeneer(rekaman: readonly RekamanProduksi[]): AngkaVeneer {
  const a: AngkaVeneer = {
    kupas: 0,
    logVolume: 0,
    logBatang: 0,
    basahVolume: 0,
    basahLembar: 0,
    kering: 0,
    diambilVolume: 0,
    diambilLembar: 0,
    keringVolume: 0,
    keringLembar: 0,
    perGrade: [],
    rendemenKupas: 0,
    susut: 0,
    rendemenAkhir: 0,
  };
  const grade = new Map<Grade, { lembar: number; volume: number }>();
  for (const r of rekaman) {
    if (r.dihapus || r.modul !== "veneer") continue;
    if (r.jenis === "produksi") {
      const log = logDiolah(r);
      const basah = totalLembar(bacaDaftarLembar(r, "lembar"));
      a.kupas += 1;
      a.logVolume += log.volume;
      a.logBatang += log.batang;
      a.basahVolume += basah.volume;
      a.basahLembar += basah.lembar;
    } else if (r.jenis === "kering") {
      const diambil = totalLembar(bacaDaftarLembar(r, "ambil"));
      const kering = bacaDaftarLembar(r, "lembar");
      a.kering += 1;
      a.diambilVolume += diambil.volume;
      a.diambilLembar += diambil.lembar;
      for (const l of kering) {
        const g = l.grade ?? "A";
        const x = grade.get(g) ?? { lembar: 0, volume: 0 };
        x.lembar += l.lembar;
        x.volume += volumeLembar(l);
        grade.set(g, x);
        a.keringLembar += l.lembar;
        a.keringVolume += volumeLembar(l);
      }
    }
  }
  a.perGrade = GRADE.flatMap((g) => {
    const x = grade.get(g.id);
    return x ? [{ grade: g.id, ...x, persen: a.keringLembar > 0 ? (x.lembar / a.keringLembar) * 100 : 0 }] : [];
  });
  const reject = grade.get("R")?.volume ?? 0;
  a.rendemenKupas = rendemen(a.basahVolume, a.logVolume);
  a.susut = susutPengeringan(a.keringVolume, a.diambilVolume);
  a.rendemenAkhir = rendemen(a.keringVolume - reject, a.logVolume);
  return a;
}
