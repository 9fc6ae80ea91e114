// The wet-sheet rows of the peeling dialog as typed, read into sheet lines.
import { parseUkuran } from "../../format/masukan";
import { bacaBatang } from "../stok/koreksi";
import type { RekamanProduksi } from "../produksi/rekaman";
import { bacaDaftarLembar, type Lembar } from "./lembar";

export interface BarisLembar {
  id: string;
  tebal: string;
  lebar: string;
  panjang: string;
  lembar: string;
}

// As typed: no thousands point, which the field would read back as a decimal (1.000 cm → 1 cm).
const teks = (n: number) => String(n).replace(".", ",");

/** A new row takes the common 130 × 260 cm sheet. */
export function barisLembarBaru(id: string): BarisLembar {
  return { id, tebal: "", lebar: "130", panjang: "260", lembar: "" };
}

export function barisDariLembar(l: Lembar): BarisLembar {
  return { id: l.id, tebal: teks(l.tebal), lebar: teks(l.lebar), panjang: teks(l.panjang), lembar: String(l.lembar) };
}

export function barisLembarKosong(b: BarisLembar): boolean {
  return !b.tebal.trim() && !b.lembar.trim();
}

export function lembarDariBaris(b: BarisLembar): Lembar | null {
  const tebal = parseUkuran(b.tebal);
  const lebar = parseUkuran(b.lebar);
  const panjang = parseUkuran(b.panjang);
  const lembar = bacaBatang(b.lembar);
  if (!(tebal! > 0) || !(lebar! > 0) || !(panjang! > 0) || !(lembar! > 0)) return null;
  return { id: b.id, tebal: tebal!, lebar: lebar!, panjang: panjang!, lembar: lembar!, tahap: "basah" };
}

export function susunLembarBasah(baris: readonly BarisLembar[]): { lembar: Lembar[]; galat?: string } {
  const lembar: Lembar[] = [];
  let galat: string | undefined;
  for (const b of baris) {
    if (barisLembarKosong(b)) continue;
    const l = lembarDariBaris(b);
    if (l) lembar.push(l);
    else galat ??= "Ada baris veneer yang tebal atau jumlah lembarnya belum diisi. Lengkapi atau hapus barisnya.";
  }
  if (!galat && lembar.length === 0) galat = "Isi minimal satu baris veneer: tebal, ukuran, dan jumlah lembar.";
  return galat ? { lembar, galat } : { lembar };
}

/** Distinct thickness × width × length of the veneer lines, newest record first. */
export function ukuranLembarSering(rekaman: readonly RekamanProduksi[], maks = 6): Pick<Lembar, "tebal" | "lebar" | "panjang">[] {
  const urut = [...rekaman].sort((a, b) => String(b.tanggal ?? "").localeCompare(String(a.tanggal ?? "")));
  const hasil = new Map<string, Pick<Lembar, "tebal" | "lebar" | "panjang">>();
  for (const r of urut) {
    if (r.modul !== "veneer") continue;
    for (const l of [...bacaDaftarLembar(r, "lembar"), ...bacaDaftarLembar(r, "ambil")]) {
      const k = `${l.tebal}x${l.lebar}x${l.panjang}`;
      if (!hasil.has(k)) hasil.set(k, { tebal: l.tebal, lebar: l.lebar, panjang: l.panjang });
      if (hasil.size >= maks) return [...hasil.values()];
    }
  }
  return [...hasil.values()];
}
