// Turns a record's measured lines into numbered labels, one per load, species, line or log.
import { formatDiameter } from "../../format/ukuran";
import { LABEL_AWAL, labelOrderDiameter, sizeText, type GarisUkur } from "../../measure/garis";
import { MAKS_NOMOR, nomorLabel, type ModeLabel, type TemplateLabel } from "./template";

export interface IsiLabel {
  nomor: string;
  jenis: string;
  ukuran: string;
  panjang: string;
  jumlah: number;
  volume: number;
}

export interface HasilLabel {
  label: IsiLabel[];
  nomorBerikut: number;
}

type Isi = Omit<IsiLabel, "nomor">;

function labelGaris(g: GarisUkur): string {
  return g.label?.trim() || LABEL_AWAL;
}

/** Lines with logs, grouped by label in order of first appearance, then by their diameter. */
export function urutGaris(garis: readonly GarisUkur[]): GarisUkur[] {
  const urutanLabel: string[] = [];
  const dipakai = garis.filter((g) => g.jumlah > 0);
  for (const g of dipakai) if (!urutanLabel.includes(labelGaris(g))) urutanLabel.push(labelGaris(g));
  return dipakai
    .map((g, i) => ({ g, i }))
    .sort(
      (a, b) =>
        urutanLabel.indexOf(labelGaris(a.g)) - urutanLabel.indexOf(labelGaris(b.g)) ||
        labelOrderDiameter(a.g) - labelOrderDiameter(b.g) ||
        a.i - b.i,
    )
    .map((x) => x.g);
}

function cm(meter: number): number {
  return Math.round(meter * 100);
}

function rentang(nilai: readonly number[], teks: (n: number) => string): string {
  if (nilai.length === 0) return "";
  const min = Math.min(...nilai);
  const maks = Math.max(...nilai);
  return min === maks ? teks(min) : `${teks(min)}–${teks(maks)}`;
}

function ringkas(garis: readonly GarisUkur[]): Isi {
  const label = [...new Set(garis.map(labelGaris))];
  const diameter = garis.map(labelOrderDiameter).filter((d) => d > 0);
  const panjang = garis.map((g) => g.panjang).filter((p) => p > 0).map(cm);
  const d = rentang(diameter, formatDiameter);
  const p = rentang(panjang, String);
  return {
    jenis: label.join(", "),
    ukuran: d ? `D ${d} cm` : "",
    panjang: p ? `${p} cm` : "",
    jumlah: garis.reduce((s, g) => s + g.jumlah, 0),
    volume: garis.reduce((s, g) => s + g.volumeSatuan * g.jumlah, 0),
  };
}

function perGaris(g: GarisUkur, batang: boolean): Isi {
  return {
    jenis: labelGaris(g),
    ukuran: sizeText(g),
    panjang: g.panjang > 0 ? `${cm(g.panjang)} cm` : "",
    jumlah: batang ? 1 : g.jumlah,
    volume: batang ? g.volumeSatuan : g.volumeSatuan * g.jumlah,
  };
}

function isiMenurutMode(garis: readonly GarisUkur[], mode: ModeLabel): Isi[] {
  if (mode === "transaksi") return [ringkas(garis)];
  if (mode === "jenis") {
    const label = [...new Set(garis.map(labelGaris))];
    return label.map((l) => ringkas(garis.filter((g) => labelGaris(g) === l)));
  }
  if (mode === "diameter") return garis.map((g) => perGaris(g, false));
  return garis.flatMap((g) => Array.from({ length: g.jumlah }, () => perGaris(g, true)));
}

/**
 * The labels of one print run from `mulai`: each label takes the next number and its copies share it.
 * A record without lines still gets its one summary label in `transaksi` mode.
 */
export function buatLabel(
  garis: readonly GarisUkur[],
  opsi: { mode: ModeLabel; mulai: number; salinan: number; template: Pick<TemplateLabel, "prefiks" | "digit"> },
): HasilLabel {
  const isi = isiMenurutMode(urutGaris(garis), opsi.mode);
  const salinan = Math.max(1, Math.floor(opsi.salinan) || 1);
  const label: IsiLabel[] = [];
  let n = opsi.mulai;
  for (const i of isi) {
    const nomor = nomorLabel(opsi.template, n);
    for (let s = 0; s < salinan; s++) label.push({ nomor, ...i });
    n++;
  }
  return { label, nomorBerikut: Math.min(MAKS_NOMOR, n) };
}
