import { formatRupiah } from "../../format/uang";
import { formatDiameter } from "../../format/ukuran";
import { hasClasses, variants, variantLabel, type JenisKayu, type Varian } from "../jenisKayu";

// Cell texts of the species list.

function teksHarga(j: JenisKayu, v: Varian): string {
  const perM3 = `${formatRupiah(v.harga)}/m³`;
  if (hasClasses(j)) return v.harga ? `harga per kelas, di luar kelas ${perM3}` : "harga per kelas";
  return v.harga ? perM3 : "tanpa harga";
}

/** One text per variant: "Super (rotary) · Rp 900.000/m³". */
export function inputTexts(j: JenisKayu): string[] {
  const vs = variants(j);
  return vs.map((v) => `${variantLabel(v, vs)}${v.spek ? ` (${v.spek})` : ""} · ${teksHarga(j, v)}`);
}

export function diameterText(j: JenisKayu): string {
  const d = (n: number | undefined) => (n === undefined ? "" : formatDiameter(n));
  return `${d(j.dMin)}–${d(j.dMax)} cm, langkah ${d(j.langkah)}`;
}

export function classCountText(j: JenisKayu): string {
  return hasClasses(j) ? `${j.hargaKelas!.length} kelas` : "-";
}
