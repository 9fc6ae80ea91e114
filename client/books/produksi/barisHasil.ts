// The output rows of the sawmill dialogs as typed: text fields until they are read into sawn pieces.
import { parseUkuran } from "../../format/masukan";
import { bacaBatang } from "../stok/koreksi";
import { bacaDaftarPotongan, kunciUkuran, type Potongan } from "./potongan";
import type { RekamanProduksi } from "./rekaman";

export interface BarisHasil {
  id: string;
  produk: string;
  tebal: string;
  lebar: string;
  panjang: string;
  batang: string;
}

// As typed: no thousands point, which the field would read back as a decimal (1.200 cm → 1,2 cm).
const teksAngka = (n: number) => String(n).replace(".", ",");

/** A new row: the previous row's product ("Balok" for the first) and the usual 400 cm length. */
export function barisHasilBaru(id: string, sebelum?: BarisHasil): BarisHasil {
  return { id, produk: sebelum?.produk ?? "Balok", tebal: "", lebar: "", panjang: "400", batang: "" };
}

export function barisDariPotongan(p: Omit<Potongan, "id"> & { id?: string }, id: string): BarisHasil {
  return {
    id: p.id ?? id,
    produk: p.produk,
    tebal: teksAngka(p.tebal),
    lebar: teksAngka(p.lebar),
    panjang: teksAngka(p.panjang),
    batang: String(p.batang),
  };
}

/** Untouched rows: nothing but the product and the preset length. */
export function barisKosong(b: BarisHasil): boolean {
  return !b.tebal.trim() && !b.lebar.trim() && !b.batang.trim();
}

export function potonganDariBaris(b: BarisHasil): Potongan | null {
  const tebal = parseUkuran(b.tebal);
  const lebar = parseUkuran(b.lebar);
  const panjang = parseUkuran(b.panjang);
  const batang = bacaBatang(b.batang);
  if (!(tebal! > 0) || !(lebar! > 0) || !(panjang! > 0) || !(batang! > 0)) return null;
  return { id: b.id, produk: b.produk.trim() || "Kayu olahan", tebal: tebal!, lebar: lebar!, panjang: panjang!, batang: batang! };
}

export type HasilBaris = { potongan: Potongan[]; galat?: string };

/** The pieces of the rows; a started but incomplete row stops the save, an untouched one is dropped. */
export function susunHasil(baris: readonly BarisHasil[]): HasilBaris {
  const potongan: Potongan[] = [];
  let galat: string | undefined;
  for (const b of baris) {
    if (barisKosong(b)) continue;
    const p = potonganDariBaris(b);
    if (p) potongan.push(p);
    else galat ??= "Ada baris hasil yang ukuran atau jumlah batangnya belum diisi. Lengkapi atau hapus barisnya.";
  }
  if (!galat && potongan.length === 0) galat = "Isi minimal satu ukuran hasil: tebal, lebar, panjang, dan jumlah batang.";
  return galat ? { potongan, galat } : { potongan };
}

/** Distinct sizes of the sawmill records, newest record first. */
export function ukuranSering(rekaman: readonly RekamanProduksi[], maks = 8): Omit<Potongan, "id" | "batang">[] {
  const urut = [...rekaman].sort((a, b) => String(b.tanggal ?? "").localeCompare(String(a.tanggal ?? "")));
  const hasil = new Map<string, Omit<Potongan, "id" | "batang">>();
  for (const r of urut) {
    if (r.modul === "veneer") continue;
    for (const p of bacaDaftarPotongan(r.hasil, r.id)) {
      const k = kunciUkuran(p);
      if (!hasil.has(k)) hasil.set(k, { produk: p.produk, tebal: p.tebal, lebar: p.lebar, panjang: p.panjang });
      if (hasil.size >= maks) return [...hasil.values()];
    }
  }
  return [...hasil.values()];
}
