// A drying-and-grading run: wet sheets taken per size, and the dry sheets each grade obtained from them,
// checked against the wet stock computed without the run being edited.
import { formatJumlah } from "../../format/angka";
import { bacaBatang } from "../stok/koreksi";
import { bulat9 } from "../produksi/potongan";
import type { RekamanProduksi } from "../produksi/rekaman";
import { bacaDaftarLembar, GRADE, kunciLembar, labelUkuranLembar, volumeSatuanLembar, type Grade, type Lembar } from "./lembar";
import type { BarisStokVeneer } from "./stokVeneer";

export interface IsianKering {
  diambil: string;
  grade: Partial<Record<Grade, string>>;
}

/** Wet sizes offered: those with wet sheets left, and those the edited run already filled. */
export function barisBasah(stok: readonly BarisStokVeneer[], isian: Record<string, IsianKering>): BarisStokVeneer[] {
  return stok.filter((b) => b.tahap === "basah" && (b.sisa > 0 || (isian[b.kunci]?.diambil ?? "").trim() !== ""));
}

/**
 * The wet stock an edit of a stored run checks against: every wet size the run took is there, with nothing
 * left when its peeling was deleted or changed since, so the stored counts stay in view and are refused
 * rather than dropped from the run unseen.
 */
export function stokUntukUbahKering(stok: readonly BarisStokVeneer[], r: RekamanProduksi): BarisStokVeneer[] {
  const hasil = [...stok];
  for (const l of bacaDaftarLembar(r, "ambil")) {
    const basah = { ...l, tahap: "basah" as const, grade: undefined };
    const kunci = kunciLembar(basah);
    if (hasil.some((b) => b.kunci === kunci)) continue;
    const { tebal, lebar, panjang } = l;
    hasil.push({ kunci, tahap: "basah", tebal, lebar, panjang, masuk: 0, keluar: 0, sisa: 0, volSatuan: volumeSatuanLembar(l), volume: 0 });
  }
  return hasil;
}

/** What a stored run took and graded, keyed by the wet size. */
export function isianDariKering(r: RekamanProduksi): Record<string, IsianKering> {
  const hasil: Record<string, IsianKering> = {};
  const kunciBasah = (l: Lembar) => kunciLembar({ ...l, tahap: "basah" });
  for (const l of bacaDaftarLembar(r, "ambil")) {
    const isi = (hasil[kunciBasah(l)] ??= { diambil: "", grade: {} });
    isi.diambil = String((Number(isi.diambil) || 0) + l.lembar);
  }
  for (const l of bacaDaftarLembar(r, "lembar")) {
    const isi = (hasil[kunciBasah(l)] ??= { diambil: "", grade: {} });
    const g = l.grade ?? "A";
    isi.grade[g] = String((Number(isi.grade[g]) || 0) + l.lembar);
  }
  return hasil;
}

const angka = (t: string | undefined) => bacaBatang(t ?? "") ?? 0;

/** A typed count for saving: empty is 0, digits are the count, anything else is no count at all. */
function hitungan(t: string | undefined): number | undefined {
  const teks = (t ?? "").trim();
  return teks === "" ? 0 : bacaBatang(teks);
}

/** The figures of what is typed so far, before any check: wet sheets taken and dry sheets graded. */
export function totalKetikan(stok: readonly BarisStokVeneer[], isian: Record<string, IsianKering>) {
  const diambil = { lembar: 0, volume: 0 };
  const kering = { lembar: 0, volume: 0 };
  for (const b of stok) {
    const isi = isian[b.kunci];
    if (b.tahap !== "basah" || !isi) continue;
    const n = angka(isi.diambil);
    diambil.lembar += n;
    diambil.volume += bulat9(n * b.volSatuan);
    for (const g of GRADE) {
      const k = angka(isi.grade[g.id]);
      kering.lembar += k;
      kering.volume += bulat9(k * b.volSatuan);
    }
  }
  return { diambil, kering };
}

export function susunKering(
  stok: readonly BarisStokVeneer[],
  isian: Record<string, IsianKering>,
  idBaru: () => string,
): { ambil: Lembar[]; lembar: Lembar[] } | { galat: string } {
  const ambil: Lembar[] = [];
  const lembar: Lembar[] = [];
  for (const b of stok) {
    if (b.tahap !== "basah") continue;
    const isi = isian[b.kunci];
    const diketik = [hitungan(isi?.diambil), ...GRADE.map((g) => hitungan(isi?.grade[g.id]))];
    // A count the field cannot read would otherwise drop out of the run without a word.
    if (diketik.includes(undefined)) return { galat: "Jumlah lembar harus angka bulat." };
    const [n = 0, ...nGrade] = diketik as number[];
    if (n <= 0) continue;
    const ukuran = labelUkuranLembar(b);
    if (n > b.sisa) return { galat: `Sisa veneer basah ${ukuran} hanya ${formatJumlah(b.sisa)} lembar.` };
    const perGrade = GRADE.map((g, i) => ({ grade: g.id, n: nGrade[i]! })).filter((x) => x.n > 0);
    const dinilai = perGrade.reduce((s, x) => s + x.n, 0);
    if (dinilai === 0) return { galat: `Isi jumlah lembar per grade untuk ${ukuran}.` };
    if (dinilai > n) return { galat: `${ukuran}: hasil grading ${formatJumlah(dinilai)} lembar melebihi yang dikeringkan (${formatJumlah(n)} lembar).` };
    const ukuranLembar = { tebal: b.tebal, lebar: b.lebar, panjang: b.panjang };
    ambil.push({ id: idBaru(), ...ukuranLembar, lembar: n, tahap: "basah" });
    for (const x of perGrade) lembar.push({ id: idBaru(), ...ukuranLembar, lembar: x.n, tahap: "kering", grade: x.grade });
  }
  if (ambil.length === 0) return { galat: "Isi jumlah lembar veneer basah yang dikeringkan." };
  return { ambil, lembar };
}
