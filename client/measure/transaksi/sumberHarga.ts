// Where a transaction's wood prices come from, and the value and breakdown they give.
import { price, priceParts, type Nilai } from "../harga";
import { applySpecialPrices, entryCounts, type HargaKhusus } from "../hargaKhusus";
import { variantLabel, variants, type JenisKayu } from "../jenisKayu";
import { bagianRekap, varianDikenal } from "../kalkulator/ubahHitungan";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisTransaksi, Rekap, SumberHarga } from "./rekap";

export interface VarianHarga {
  /** The key of `hargaManual`: the variant id for one species, "<species id>|<variant id>" for several. */
  kunci: string;
  nama: string;
}

export interface KonteksHarga {
  jenis: JenisKayu[];
  varian: VarianHarga[];
  hitung(manual?: Record<string, number>, disesuaikan?: Readonly<Record<string, JenisKayu>>): Nilai;
}

/**
 * None when a species of the record no longer exists, or its tally counts logs of a column the species has
 * since lost (pricing would drop those logs): the form then keeps the stored value.
 */
export function pricingContext(r: Rekap, semua: readonly JenisKayu[]): KonteksHarga | null {
  const bagian = bagianRekap(r as Rekaman);
  const jenis: JenisKayu[] = [];
  for (const b of bagian) {
    const j = semua.find((x) => x.id === b.jenisId);
    if (!j || !varianDikenal(j, b.tally)) return null;
    jenis.push(j);
  }
  if (jenis.length === 0) return null;
  const tunggal = jenis.length === 1 && !(r.bagian && r.bagian.length > 0);
  const varian = jenis.flatMap((j) =>
    variants(j).map((v) => {
      const vs = variants(j);
      const label = vs.length > 1 ? `${j.nama} · ${variantLabel(v, vs)}` : j.nama;
      return { kunci: tunggal ? v.id : `${j.id}|${v.id}`, nama: label };
    }),
  );
  return {
    jenis,
    varian,
    hitung(manual, disesuaikan) {
      if (tunggal) {
        const j = jenis[0]!;
        const p = price(disesuaikan?.[j.id] ?? j, bagian[0]!.tally, manual);
        return { total: p.total, rincian: p.rincian.filter((x) => x.batang > 0) };
      }
      return priceParts(semua, bagian, manual, disesuaikan);
    },
  };
}

export interface PilihanHarga {
  sumber: SumberHarga;
  label: string;
}

/** The party's entries that price at least one species of the record. */
export function entriBerlaku(harga: readonly HargaKhusus[] | undefined, jenis: readonly JenisKayu[]): HargaKhusus[] {
  return (harga ?? []).filter((e) => entryCounts(e) && jenis.some((j) => j.id === e.jenisId));
}

export function pilihanHarga(jenis: JenisTransaksi, adaKhusus: boolean): PilihanHarga[] {
  const daftar: PilihanHarga[] = [
    { sumber: "pengaturan", label: jenis === "pembelian" ? "Harga umum" : "Harga jenis kayu" },
  ];
  if (adaKhusus) {
    daftar.push(jenis === "pembelian" ? { sumber: "supplier", label: "Harga supplier" } : { sumber: "buyer", label: "Harga buyer" });
  }
  daftar.push({ sumber: "manual", label: "Isi manual" });
  return daftar;
}

/** The stored choice, else manual prices, else the buyer's for a sale, the supplier's for a new purchase. */
export function sumberAwal(jenis: JenisTransaksi, r: Rekap, baru: boolean): SumberHarga {
  const t = r.transaksi;
  if (t?.sumberHarga) return t.sumberHarga;
  if (t?.hargaManual) return "manual";
  if (jenis === "penjualan") return "buyer";
  return baru ? "supplier" : "pengaturan";
}

/** A party choice that is not on offer falls back to the general prices. */
export function sumberBerlaku(sumber: SumberHarga, pilihan: readonly PilihanHarga[]): SumberHarga {
  return pilihan.some((p) => p.sumber === sumber) ? sumber : "pengaturan";
}

/** Copies of the species priced with the party's own entries. */
export function jenisDisesuaikan(jenis: readonly JenisKayu[], entri: readonly HargaKhusus[]): Record<string, JenisKayu> {
  const hasil: Record<string, JenisKayu> = {};
  for (const j of jenis) {
    const e = entri.find((x) => x.jenisId === j.id);
    if (e) hasil[j.id] = applySpecialPrices(j, e);
  }
  return hasil;
}

export function nilaiMenurutSumber(
  k: KonteksHarga,
  sumber: SumberHarga,
  isi: { manual?: Record<string, number>; entri: readonly HargaKhusus[] },
): Nilai {
  if (sumber === "manual") return k.hitung(isi.manual ?? {});
  if (sumber === "buyer" || sumber === "supplier") return k.hitung(undefined, jenisDisesuaikan(k.jenis, isi.entri));
  return k.hitung();
}

/** The note beside the supplier's or buyer's price choice. */
export function catatanHargaKhusus(
  nama: string,
  jenis: JenisTransaksi,
  semuaJenis: readonly JenisKayu[],
  entri: readonly HargaKhusus[],
): string {
  if (entri.length === 0) return `${nama} belum punya harga khusus untuk jenis kayu ini; memakai harga umum.`;
  const dengan = semuaJenis.filter((j) => entri.some((e) => e.jenisId === j.id));
  const sebagian =
    dengan.length < semuaJenis.length ? ` untuk ${dengan.map((j) => j.nama).join(", ")}; jenis lain memakai harga umum` : "";
  return `Memakai harga khusus ${nama}${sebagian}. Ubah di Data master → ${jenis === "pembelian" ? "Supplier" : "Buyer"}.`;
}
