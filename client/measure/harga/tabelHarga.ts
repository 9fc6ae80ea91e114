// The price table of a species as the preview, the price list and the purchase order show it.
import { classLabel, classPrice, variantLabel, variants, type JenisKayu } from "../jenisKayu";

export interface BarisTabel {
  label: string;
  /** One price per column, Rp/m³. */
  harga: number[];
}

export interface TabelHarga {
  jenisId: string;
  jenis: string;
  kolom: string[];
  baris: BarisTabel[];
  /** Every price is 0. */
  kosong: boolean;
  spek?: string;
  /** Each column's spek text, present when any column has one. */
  spekKolom?: string[];
}

export const DIAMETER_LAIN = "Diameter lain";

function adaCelah(j: JenisKayu): boolean {
  const kelas = [...(j.hargaKelas ?? [])].sort((a, b) => a.dMin - b.dMin);
  const pertama = kelas[0];
  const terakhir = kelas[kelas.length - 1];
  if (!pertama || !terakhir) return false;
  if (pertama.dMin > (j.dMin ?? pertama.dMin) || terakhir.dMax < (j.dMax ?? terakhir.dMax)) return true;
  return kelas.some((k, i) => i > 0 && k.dMin - kelas[i - 1]!.dMax > 1);
}

export function priceTable(j: JenisKayu): TabelHarga {
  const vs = variants(j);
  const kelas = [...(j.hargaKelas ?? [])].sort((a, b) => a.dMin - b.dMin);
  const hargaVarian = vs.map((v) => v.harga);
  const baris: BarisTabel[] =
    kelas.length > 0
      ? kelas.map((k) => ({ label: classLabel(k), harga: vs.map((v) => classPrice(k, v.id)) }))
      : [{ label: `D ${j.dMin ?? 0}–${j.dMax ?? 0}`, harga: hargaVarian }];
  // Diameters outside every class are priced by the variant prices: print them as their own row.
  if (kelas.length > 0 && hargaVarian.some((p) => p > 0) && adaCelah(j)) {
    baris.push({ label: DIAMETER_LAIN, harga: hargaVarian });
  }
  const tabel: TabelHarga = {
    jenisId: j.id,
    jenis: j.nama,
    kolom: vs.map((v) => variantLabel(v, vs)),
    baris,
    kosong: baris.every((b) => b.harga.every((p) => p === 0)),
  };
  const spek = (j.spek ?? "").trim();
  if (spek) tabel.spek = spek;
  const spekKolom = vs.map((v) => (v.spek ?? "").trim());
  if (spekKolom.some(Boolean)) tabel.spekKolom = spekKolom;
  return tabel;
}
