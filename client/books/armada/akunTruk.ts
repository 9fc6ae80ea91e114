// Fleet trucks: costs are cash-out entries "Biaya armada" tagged with the truck, trips are the purchases and
// sales whose note names the truck. Trucks are told apart by their plate key, so one truck registered twice
// in master data ("K 1234 AB" and "K1234AB") is still one account.
import type { EntriKas } from "../booking/kas";
import { kunciPlat, normalisePlate } from "../../cloud/master/simpanKontak";
import type { Kendaraan } from "../../cloud/master/rekamanMaster";
import { totals } from "../../measure/garis";
import { transaksiDagang, type Rekap } from "../../measure/transaksi/rekap";
import { dalamRentang, type Rentang } from "../periode";

export const KATEGORI_ARMADA = "Biaya armada";

export const JENIS_BIAYA = [
  { id: "solar", label: "Solar" },
  { id: "uang_jalan", label: "Uang jalan" },
  { id: "upah_sopir", label: "Upah sopir" },
  { id: "tol", label: "Tol / retribusi" },
  { id: "servis", label: "Servis & suku cadang" },
  { id: "ban", label: "Ban" },
  { id: "pajak", label: "Pajak & KIR" },
  { id: "lainnya", label: "Lainnya" },
] as const;

export type JenisBiaya = (typeof JENIS_BIAYA)[number]["id"];

export function labelJenisBiaya(jenis: JenisBiaya): string {
  return JENIS_BIAYA.find((j) => j.id === jenis)!.label;
}

export type KendaraanArmada = Kendaraan & { armada?: boolean };

export interface BiayaTruk {
  entri: EntriKas;
  noMobil: string;
  kunci: string;
  jenis: JenisBiaya;
  rekapId?: string;
  liter?: number;
}

/** A truck cost read from a cash entry, or null when the entry is not one. */
export function bacaBiayaTruk(entri: EntriKas): BiayaTruk | null {
  if (entri.jenis !== "keluar" || entri.kategori !== KATEGORI_ARMADA || entri.dihapus) return null;
  const a = entri.armada as Record<string, unknown> | undefined;
  if (!a || typeof a !== "object" || typeof a.noMobil !== "string") return null;
  const kunci = kunciPlat(a.noMobil);
  if (!kunci) return null;
  const jenis = JENIS_BIAYA.some((j) => j.id === a.jenis) ? (a.jenis as JenisBiaya) : "lainnya";
  const biaya: BiayaTruk = { entri, noMobil: normalisePlate(a.noMobil), kunci, jenis };
  if (typeof a.rekapId === "string" && a.rekapId) biaya.rekapId = a.rekapId;
  if (jenis === "solar" && typeof a.liter === "number" && a.liter > 0) biaya.liter = Math.round(a.liter * 10) / 10;
  return biaya;
}

export interface Rit {
  rekap: Rekap;
  volume: number;
}

export interface AkunTruk {
  kunci: string;
  noMobil: string;
  terdaftar: boolean;
  kendaraan?: KendaraanArmada;
  sopir: string;
  rit: Rit[];
  volume: number;
  biaya: BiayaTruk[];
  total: number;
  liter: number;
  perJenis: { jenis: JenisBiaya; jumlah: number }[];
  perRit: number;
  perM3: number;
  terakhir: string;
}

function bagi(a: number, b: number): number {
  return b > 0 ? Math.round(a / b) : 0;
}

function urutBaru(a: string, b: string): number {
  return a < b ? 1 : a > b ? -1 : 0;
}

function tanggalRekap(r: Rekap): string {
  return String(r.tanggal ?? "");
}

/** Trips of all time, newest first, each with its hauled volume. */
export function ritTruk(kunci: string, riwayat: readonly Rekap[]): Rit[] {
  return riwayat
    .filter((r) => !r.dihapus && transaksiDagang(r) && kunciPlat(String(r.transaksi?.noMobil ?? "")) === kunci)
    .map((rekap) => ({ rekap, volume: totals(Array.isArray(rekap.items) ? rekap.items : []).volume }))
    .sort((a, b) => urutBaru(tanggalRekap(a.rekap), tanggalRekap(b.rekap)));
}

export function akunTruk(
  kendaraan: readonly KendaraanArmada[],
  riwayat: readonly Rekap[],
  kas: readonly EntriKas[],
  rentang: Rentang,
): AkunTruk[] {
  const semuaBiaya = kas.map(bacaBiayaTruk).filter((b): b is BiayaTruk => b !== null);
  const dasar = new Map<string, { noMobil: string; kendaraan?: KendaraanArmada }>();
  for (const v of kendaraan) {
    const kunci = kunciPlat(v.noMobil ?? "");
    // The first registration of a key wins; a second record of the same truck adds nothing.
    if (v.armada === true && kunci && !dasar.has(kunci)) dasar.set(kunci, { noMobil: normalisePlate(v.noMobil), kendaraan: v });
  }
  for (const b of semuaBiaya) if (!dasar.has(b.kunci)) dasar.set(b.kunci, { noMobil: b.noMobil });

  const hasil: AkunTruk[] = [];
  for (const [kunci, d] of dasar) {
    const semuaRit = ritTruk(kunci, riwayat);
    const rit = semuaRit.filter((x) => dalamRentang(x.rekap.tanggal, rentang));
    const biaya = semuaBiaya
      .filter((b) => b.kunci === kunci && dalamRentang(b.entri.tanggal, rentang))
      .sort((a, b) => urutBaru(a.entri.tanggal, b.entri.tanggal));
    const volume = rit.reduce((s, x) => s + x.volume, 0);
    const total = biaya.reduce((s, b) => s + b.entri.jumlah, 0);
    const liter = Math.round(biaya.reduce((s, b) => s + (b.liter ?? 0), 0) * 10) / 10;
    const sums = new Map<JenisBiaya, number>();
    for (const b of biaya) sums.set(b.jenis, (sums.get(b.jenis) ?? 0) + b.entri.jumlah);
    const perJenis = [...sums].map(([jenis, jumlah]) => ({ jenis, jumlah })).sort((a, b) => b.jumlah - a.jumlah);
    const sopirMaster = (d.kendaraan?.sopir ?? "").trim();
    const sopirRit = semuaRit.map((x) => String(x.rekap.transaksi?.sopir ?? "").trim()).find((s) => s !== "");
    const terbaruRit = rit[0] ? tanggalRekap(rit[0].rekap) : "";
    const terbaruBiaya = biaya[0]?.entri.tanggal ?? "";
    hasil.push({
      kunci,
      noMobil: d.noMobil,
      terdaftar: !!d.kendaraan,
      ...(d.kendaraan ? { kendaraan: d.kendaraan } : {}),
      sopir: sopirMaster || sopirRit || "",
      rit,
      volume,
      biaya,
      total,
      liter,
      perJenis,
      perRit: bagi(total, rit.length),
      perM3: bagi(total, volume),
      terakhir: terbaruRit > terbaruBiaya ? terbaruRit : terbaruBiaya,
    });
  }
  return hasil.sort(
    (a, b) =>
      Number(b.terdaftar) - Number(a.terdaftar) ||
      b.rit.length - a.rit.length ||
      b.total - a.total ||
      (a.noMobil < b.noMobil ? -1 : a.noMobil > b.noMobil ? 1 : 0),
  );
}

export interface TotalArmada {
  truk: number;
  rit: number;
  volume: number;
  biaya: number;
  perRit: number;
  perM3: number;
}

export function totalArmada(akun: readonly AkunTruk[]): TotalArmada {
  const rit = akun.reduce((s, a) => s + a.rit.length, 0);
  const volume = akun.reduce((s, a) => s + a.volume, 0);
  const biaya = akun.reduce((s, a) => s + a.total, 0);
  return { truk: akun.length, rit, volume, biaya, perRit: bagi(biaya, rit), perM3: bagi(biaya, volume) };
}

/** Truck costs tied to one transaction, for the profit of the load it belongs to. */
export function biayaTrukRit(rekapId: string, kas: readonly EntriKas[]): number {
  let jumlah = 0;
  for (const k of kas) {
    const b = bacaBiayaTruk(k);
    if (b && b.rekapId === rekapId) jumlah += k.jumlah;
  }
  return jumlah;
}
