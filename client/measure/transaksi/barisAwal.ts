// The adjustment rows a form starts with, and how they follow the party chosen in it.
import type { GarisUkur } from "../garis";
import type { JenisKayu } from "../jenisKayu";
import {
  barisBiaya,
  barisBm,
  biayaBerlaku,
  bmAmount,
  costAmount,
  type AturanBm,
  type BiayaVolume,
} from "./biayaVolume";
import { kaliBulat } from "../../format/uang";
import { labelPph, pphOtomatis, taxAmount, tarifOtomatis, type AturanPph, type PphSupplier } from "./pph";
import type { JenisTransaksi, Penyesuaian } from "./rekap";

export interface PengaturanPenyesuaian extends AturanPph {
  aturanBm?: AturanBm;
}

export interface KonteksAwal {
  jenis: JenisTransaksi;
  /** The stored rows of an existing transaction. */
  tersimpan?: readonly Penyesuaian[];
  baru: boolean;
  hitunganUbah?: boolean;
  lines: readonly GarisUkur[];
  jenisKayu: readonly JenisKayu[];
  nilaiKayu: number;
  pengaturan: PengaturanPenyesuaian;
  biayaVolume: readonly BiayaVolume[];
  /** The matched registered supplier of a purchase. */
  supplier?: PphSupplier;
  buatId: () => string;
}

export function barisPph(id: string, aturan: AturanPph, tarif: number, nilaiKayu: number): Penyesuaian {
  return { id, label: labelPph(aturan, tarif), jumlah: taxAmount(nilaiKayu, tarif), jenis: "potongan", pph: tarif };
}

/** After a tally edit: BM and volume-cost rows take the new lines; a row whose cost is gone stays as it was. */
function hitungUlang(k: KonteksAwal, baris: readonly Penyesuaian[]): Penyesuaian[] {
  return baris.flatMap((b): Penyesuaian[] => {
    if (b.bm) return [{ ...b, jumlah: bmAmount(k.lines, k.jenisKayu).jumlah }];
    if (!b.biayaId) return [b];
    const biaya = k.biayaVolume.find((c) => c.id === b.biayaId);
    if (!biaya || biaya.nonaktif) return [b];
    const baru = barisBiaya(b.id, biaya, costAmount(k.lines, k.jenisKayu, biaya));
    return [{ ...b, jumlah: baru.jumlah, volumeBiaya: baru.volumeBiaya }];
  });
}

export function initialRows(k: KonteksAwal): Penyesuaian[] {
  if (!k.baru) {
    const tersimpan = [...(k.tersimpan ?? [])];
    return (k.hitunganUbah ? hitungUlang(k, tersimpan) : tersimpan).filter((b) => b.jumlah > 0 || b.pph !== undefined);
  }
  const baris: Penyesuaian[] = [];
  if (k.jenis === "pembelian") {
    const bm = bmAmount(k.lines, k.jenisKayu).jumlah;
    if (bm > 0) baris.push(barisBm(k.buatId(), bm, k.pengaturan.aturanBm ?? "potong"));
  }
  for (const biaya of k.biayaVolume) {
    if (!biayaBerlaku(biaya, k.jenis)) continue;
    const hasil = costAmount(k.lines, k.jenisKayu, biaya);
    if (hasil.jumlah > 0) baris.push(barisBiaya(k.buatId(), biaya, hasil));
  }
  const tarif = tarifOtomatis(k.pengaturan, k.jenis, k.supplier);
  if (tarif !== null) baris.push(barisPph(k.buatId(), k.pengaturan, tarif, k.nilaiKayu));
  return baris;
}

/**
 * When a purchase's supplier changes while purchases are taxed automatically, the tax row follows the new
 * supplier's rule: removed when it is not taxed, added when missing, else set to its rate (and relabelled
 * when the label was the default one).
 */
export function pphIkutSupplier(
  baris: readonly Penyesuaian[],
  aturan: AturanPph,
  supplier: PphSupplier | undefined,
  nilaiKayu: number,
  buatId: () => string,
): Penyesuaian[] {
  const tarif = tarifOtomatis(aturan, "pembelian", supplier);
  if (!pphOtomatis(aturan, "pembelian")) return [...baris];
  const i = baris.findIndex((b) => b.pph !== undefined);
  if (tarif === null) return baris.filter((_, j) => j !== i);
  if (i < 0) return [...baris, barisPph(buatId(), aturan, tarif, nilaiKayu)];
  return baris.map((b, j) => {
    if (j !== i) return b;
    const label = b.label === labelPph(aturan, b.pph!) ? labelPph(aturan, tarif) : b.label;
    return { ...b, pph: tarif, label, jumlah: taxAmount(nilaiKayu, tarif) };
  });
}

/** A buyer's standing adjustment on every sale, as its master record holds it. */
export interface PenyesuaianBawaan {
  id: string;
  label: string;
  jumlah: number;
  jenis: "potongan" | "tambahan";
  perM3?: boolean;
}

export const AWALAN_BAWAAN = "bawaan-";

/** Choosing a buyer replaces every buyer-default row by that buyer's defaults; per-m³ ones take the volume. */
export function barisBawaanBuyer(
  baris: readonly Penyesuaian[],
  bawaan: readonly PenyesuaianBawaan[],
  volume: number,
): Penyesuaian[] {
  const lain = baris.filter((b) => !b.id.startsWith(AWALAN_BAWAAN));
  const baru = bawaan
    .map(
      (p): Penyesuaian => ({
        id: AWALAN_BAWAAN + p.id,
        label: p.label,
        jumlah: p.perM3 ? kaliBulat(p.jumlah, volume) : p.jumlah,
        jenis: p.jenis,
      }),
    )
    .filter((p) => p.jumlah > 0);
  return [...lain, ...baru];
}
