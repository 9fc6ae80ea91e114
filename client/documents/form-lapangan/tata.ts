// The texts and the table shape of a field form, derived from the species and the settings.
import { formatDiameter } from "../../format/ukuran";
import { classLabel, hasClasses, variantLabel, variants, type JenisKayu } from "../../measure/jenisKayu";
import { range } from "../../measure/range";
import { JENIS_FORM, type JenisForm, type SetelanForm } from "./setelan";

export function tampil(s: SetelanForm, id: string): boolean {
  return !s.setelan.sembunyi.includes(id);
}

function jenisForm(id: JenisForm) {
  return JENIS_FORM.find((j) => j.id === id)!;
}

function judulCustom(s: SetelanForm): string {
  return s.setelan.judul?.[s.jenis]?.trim() ?? "";
}

/** The custom title, else the kind's title with its code ("… (BAP)"). */
export function judulForm(s: SetelanForm): string {
  const j = jenisForm(s.jenis);
  return judulCustom(s) || (j.kode ? `${j.judul} (${j.kode})` : j.judul);
}

/** The number line's text before the writing blank ("Nomor: BAP/"), and its year after it. */
export function barisNomor(s: SetelanForm, tahun: number): { awal: string; akhir: string } {
  const kode = jenisForm(s.jenis).kode;
  return { awal: `Nomor: ${kode && !judulCustom(s) ? `${kode}/` : ""}`, akhir: `/${tahun}` };
}

export function ringkasanJenis(j: JenisKayu, s: SetelanForm): string {
  const panjang = [...new Set(variants(j).map((v) => v.panjang))].map((p) => `${p} cm`).join(" / ");
  const langkah = j.langkah ?? 1;
  let teks = `${j.nama} · panjang ${panjang} · diameter ${formatDiameter(j.dMin ?? 0)}–${formatDiameter(j.dMax ?? 0)} cm`;
  if (langkah !== 1) teks += `, langkah ${formatDiameter(langkah)} cm`;
  if (hasClasses(j) && tampil(s, "kelas")) teks += ` · ${j.hargaKelas!.length} kelas harga (garis tebal)`;
  return teks;
}

export interface BarisTabel {
  /** null for the padding row of a shorter second table. */
  diameter: number | null;
  teks: string;
  /** The class label printed under a class's first diameter. */
  kelas: string;
  /** A thick rule above: a class starts here and this is not the table's first row. */
  garisTebal: boolean;
}

export interface TataTabel {
  /** Column groups after "D (cm)": one per variant, each with "Turus" and "Btg". */
  varian: string[];
  kolomCustom: string[];
  tabel: BarisTabel[][];
}

export function tataTabel(j: JenisKayu, s: SetelanForm): TataTabel {
  const semua = variants(j);
  const kolomCustom = s.setelan.custom.filter((c) => c.letak === "tabel").map((c) => c.label.trim() || "Kolom");
  const tandaKelas = hasClasses(j) && tampil(s, "kelas");
  const diameter = range(j.dMin ?? 0, j.dMax ?? 0, j.langkah ?? 1);
  const baris = diameter.map((d, i): BarisTabel => {
    // A class starting between two rows (step 2 from 8, a class from 15) is marked on the first row inside it.
    const sebelum = i > 0 ? diameter[i - 1]! : undefined;
    const mulai = (c: { dMin: number }) => (sebelum === undefined ? c.dMin === d : c.dMin > sebelum && c.dMin <= d);
    const k = tandaKelas ? j.hargaKelas!.find(mulai) : undefined;
    return { diameter: d, teks: formatDiameter(d), kelas: k ? classLabel(k) : "", garisTebal: Boolean(k) };
  });
  const pertamaTanpaGaris = (t: BarisTabel[]) => t.map((b, i) => (i === 0 ? { ...b, garisTebal: false } : b));
  let tabel: BarisTabel[][];
  if (semua.length === 1 && kolomCustom.length <= 1 && baris.length > 1) {
    const separuh = Math.ceil(baris.length / 2);
    const kedua = baris.slice(separuh);
    if (kedua.length < separuh) kedua.push({ diameter: null, teks: "", kelas: "", garisTebal: false });
    tabel = [baris.slice(0, separuh), kedua];
  } else tabel = [baris];
  return {
    varian: semua.length > 1 ? semua.map((v) => variantLabel(v, semua)) : [""],
    kolomCustom,
    tabel: tabel.map(pertamaTanpaGaris),
  };
}
