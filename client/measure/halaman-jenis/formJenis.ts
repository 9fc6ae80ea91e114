import { potong } from "../../format/teks";
import { formatJumlah } from "../../format/angka";
import { parseHarga, parseUkuran } from "../../format/masukan";
import {
  classLabel,
  classPrice,
  isOpen,
  KELAS_TERBUKA,
  variantLabel,
  variants,
  type JenisKayu,
  type KelasHarga,
  type Varian,
} from "../jenisKayu";
import { range } from "../range";

// The species editor's state is kept as typed text; it is read into a record only when saving.

export interface FormVarian {
  id: string;
  label: string;
  panjang: string;
  harga: string;
  spek: string;
}

export interface FormKelas {
  dMin: string;
  /** Empty means open upwards. */
  dMax: string;
  /** Variant id → typed price. */
  harga: Record<string, string>;
}

export interface FormJenis {
  nama: string;
  varian: FormVarian[];
  spek: string;
  dMin: string;
  dMax: string;
  langkah: string;
  biayaBm: string;
  perKelas: boolean;
  kelas: FormKelas[];
}

export const MAKS_VARIAN = 3;
export const MAKS_BARIS = 300;
export const MAKS_SPEK = 80;
const PANJANG_LAIN = [100, 130, 200, 260];
const D_MIN_AWAL = 8;

function teksUkuran(n: number | undefined): string {
  return n === undefined ? "" : String(n).replace(".", ",");
}

function teksHarga(n: number | undefined): string {
  return n ? formatJumlah(n) : "";
}

export function formBaru(): FormJenis {
  return {
    nama: "",
    varian: [{ id: "v1", label: "", panjang: "130", harga: "", spek: "" }],
    spek: "",
    dMin: "8",
    dMax: "50",
    langkah: "1",
    biayaBm: "",
    perKelas: false,
    kelas: [],
  };
}

export function formDariJenis(j: JenisKayu): FormJenis {
  const vs = variants(j);
  const kelas = j.hargaKelas ?? [];
  return {
    nama: j.nama,
    varian: vs.map((v) => ({
      id: v.id,
      label: v.label ?? "",
      panjang: teksUkuran(v.panjang),
      harga: teksHarga(v.harga),
      spek: v.spek ?? "",
    })),
    spek: j.spek ?? "",
    dMin: teksUkuran(j.dMin ?? D_MIN_AWAL),
    dMax: teksUkuran(j.dMax ?? 50),
    langkah: teksUkuran(j.langkah ?? 1),
    biayaBm: teksHarga(j.biayaBm),
    perKelas: kelas.length > 0,
    kelas: kelas.map((k) => ({
      dMin: teksUkuran(k.dMin),
      dMax: isOpen(k) ? "" : teksUkuran(k.dMax),
      harga: Object.fromEntries(vs.map((v, i) => [v.id, teksHarga(i === 0 ? k.harga : classPrice(k, v.id))])),
    })),
  };
}

/** "v" and six random base-36 characters, drawn again until it differs from every id in use. */
export function newVariantId(dipakai: readonly string[], acak: () => number = Math.random): string {
  for (;;) {
    let id = "v";
    while (id.length < 7) id += Math.floor(acak() * 36).toString(36);
    if (!dipakai.includes(id)) return id;
  }
}

function tambahVarian(f: FormJenis, v: Omit<FormVarian, "id">, acak?: () => number): FormJenis {
  if (f.varian.length >= MAKS_VARIAN) return f;
  const id = newVariantId(f.varian.map((x) => x.id), acak);
  return { ...f, varian: [...f.varian, { id, ...v }] };
}

/** "+ Panjang lain": the first usual length not yet used. */
export function addLength(f: FormJenis, acak?: () => number): FormJenis {
  const dipakai = f.varian.map((v) => parseUkuran(v.panjang));
  const panjang = PANJANG_LAIN.find((p) => !dipakai.includes(p));
  return tambahVarian(f, { label: "", panjang: panjang ? String(panjang) : "", harga: "", spek: "" }, acak);
}

/** "+ Grade (panjang sama)": the first column becomes "Super" if unlabelled; the new one "Standar" as second. */
export function addGrade(f: FormJenis, acak?: () => number): FormJenis {
  if (f.varian.length >= MAKS_VARIAN) return f;
  const [pertama, ...lain] = f.varian;
  const dasar = { ...f, varian: [{ ...pertama!, label: pertama!.label.trim() ? pertama!.label : "Super" }, ...lain] };
  const label = f.varian.length === 1 ? "Standar" : "";
  return tambahVarian(dasar, { label, panjang: pertama!.panjang, harga: "", spek: "" }, acak);
}

export function removeVariant(f: FormJenis, id: string): FormJenis {
  if (f.varian.length <= 1) return f;
  return { ...f, varian: f.varian.filter((v) => v.id !== id) };
}

type BatasKelasTeks = Pick<FormKelas, "dMin" | "dMax">;

/** The classes proposed when per-class pricing is switched on: the usual bands from the species minimum. */
export function defaultClasses(dMin: number | null): BatasKelasTeks[] {
  const min = dMin ?? D_MIN_AWAL;
  const pita: [number, number][] = [[min, 14], [15, 19], [20, 24], [25, 29], [30, 39], [40, KELAS_TERBUKA]];
  return pita
    .map(([a, b]) => [Math.max(a, min), b] as const)
    .filter(([a, b]) => b >= a && b >= min)
    .map(([a, b]) => ({ dMin: teksUkuran(a), dMax: b >= KELAS_TERBUKA ? "" : teksUkuran(b) }));
}

export function setPerClass(f: FormJenis, perKelas: boolean): FormJenis {
  if (!perKelas || f.kelas.length > 0) return { ...f, perKelas };
  return { ...f, perKelas, kelas: defaultClasses(parseUkuran(f.dMin)).map((k) => ({ ...k, harga: {} })) };
}

/** "+ Kelas": starts after the last class's upper bound, or at the species minimum. */
export function addClass(f: FormJenis): FormJenis {
  const akhir = f.kelas.at(-1);
  const batas = akhir ? (parseUkuran(akhir.dMax) ?? KELAS_TERBUKA) + 1 : (parseUkuran(f.dMin) ?? D_MIN_AWAL);
  return { ...f, kelas: [...f.kelas, { dMin: teksUkuran(batas), dMax: "", harga: {} }] };
}

/** The number of diameter rows the tally table will show. */
export function rowCount(f: FormJenis): number {
  const [a, b, l] = [parseUkuran(f.dMin), parseUkuran(f.dMax), parseUkuran(f.langkah)];
  return a === null || b === null || l === null ? 0 : range(a, b, l).length;
}

function bacaKelas(k: FormKelas): { dMin: number | null; dMax: number | null } {
  return { dMin: parseUkuran(k.dMin), dMax: k.dMax.trim() === "" ? KELAS_TERBUKA : parseUkuran(k.dMax) };
}

/** " Contoh: " and the labels of the first three readable classes. */
export function classExample(f: FormJenis): string {
  const label = f.kelas
    .slice(0, 3)
    .map(bacaKelas)
    .filter((k): k is { dMin: number; dMax: number } => k.dMin !== null && k.dMax !== null)
    .map(classLabel);
  return label.length ? ` Contoh: ${label.join(", ")}` : "";
}

/** The column label the variant will get, from what is typed now. */
export function formVariantLabel(f: FormJenis, v: FormVarian): string {
  const baca = (x: FormVarian): Varian => ({ id: x.id, label: x.label, panjang: parseUkuran(x.panjang) ?? 0, harga: 0 });
  return variantLabel(baca(v), f.varian.map(baca));
}

function rapikanSpek(teks: string): string {
  return potong(teks.replace(/\s+/g, " ").trim(), MAKS_SPEK);
}

export type HasilSimpan = { ok: true; jenis: JenisKayu } | { ok: false; pesan: string };

const gagal = (pesan: string): HasilSimpan => ({ ok: false, pesan });

/**
 * Checks the form in a fixed order and builds the record to write. Every field the editor does not show
 * is kept from `lama`; a new species gets `idBaru()`.
 */
export function buildSpecies(f: FormJenis, lama: JenisKayu | undefined, idBaru: () => string): HasilSimpan {
  const nama = f.nama.trim();
  if (!nama) return gagal('Isi nama jenis kayu, misalnya "Log Sengon".');

  const varian: Varian[] = f.varian.map((v) => {
    const spek = rapikanSpek(v.spek);
    return {
      id: v.id,
      label: v.label.trim(),
      panjang: parseUkuran(v.panjang) ?? 0,
      harga: parseHarga(v.harga),
      ...(spek ? { spek } : {}),
    };
  });
  if (varian.some((v) => !(v.panjang > 0))) return gagal("Isi panjang setiap input dalam cm.");
  const kembar = varian.some((v, i) =>
    varian.some((w, k) => k > i && w.panjang === v.panjang && w.label.toLowerCase() === v.label.toLowerCase()),
  );
  if (kembar) {
    return gagal("Dua input memiliki panjang dan label yang sama. Beri label berbeda, misalnya Super dan Standar.");
  }

  const [dMin, dMax, langkah] = [parseUkuran(f.dMin), parseUkuran(f.dMax), parseUkuran(f.langkah)];
  if (dMin === null || dMax === null || !(dMin > 0) || dMax < dMin) {
    return gagal("Diameter maksimal harus ≥ minimal.");
  }
  if (langkah === null || !(langkah > 0)) return gagal("Isi langkah diameter, misalnya 1 atau 2 cm.");
  if (range(dMin, dMax, langkah).length > MAKS_BARIS) {
    return gagal("Terlalu banyak baris: perkecil rentang atau perbesar langkah (maks. 300 baris).");
  }

  let hargaKelas: KelasHarga[] = [];
  if (f.perKelas) {
    if (f.kelas.length === 0) return gagal("Tambahkan minimal satu kelas diameter.");
    const urut = f.kelas
      .map((k) => ({ ...bacaKelas(k), harga: k.harga }))
      .sort((a, b) => (a.dMin ?? -Infinity) - (b.dMin ?? -Infinity));
    for (const [i, k] of urut.entries()) {
      if (k.dMin === null || k.dMax === null || !(k.dMin > 0) || k.dMax < k.dMin) {
        return gagal(`Periksa kelas ke-${i + 1}: D max harus ≥ D min.`);
      }
      const sebelum = urut[i - 1];
      if (sebelum && k.dMin <= sebelum.dMax!) {
        return gagal(`Kelas D ${sebelum.dMin}–${sebelum.dMax} dan D ${k.dMin} saling tumpang tindih.`);
      }
    }
    hargaKelas = urut.map((k) => {
      const harga = (v: Varian) => parseHarga(k.harga[v.id] ?? "");
      const lain = varian.slice(1);
      return {
        dMin: k.dMin!,
        dMax: k.dMax!,
        harga: harga(varian[0]!),
        ...(lain.length ? { hargaVarian: Object.fromEntries(lain.map((v) => [v.id, harga(v)])) } : {}),
      };
    });
  }

  // Both are written only when set, so a cleared value must not survive from the old record.
  const tetap: Partial<JenisKayu> = { ...lama };
  delete tetap.biayaBm;
  delete tetap.spek;
  const biayaBm = parseHarga(f.biayaBm);
  const spek = rapikanSpek(f.spek);
  return {
    ok: true,
    jenis: {
      ...tetap,
      id: lama?.id ?? idBaru(),
      nama,
      varian,
      panjang: varian[0]!.panjang,
      harga: varian[0]!.harga,
      dMin,
      dMax,
      langkah,
      hargaKelas,
      ...(biayaBm > 0 ? { biayaBm } : {}),
      ...(spek ? { spek } : {}),
    },
  };
}
