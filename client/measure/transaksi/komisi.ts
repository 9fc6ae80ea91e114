// The broker's commission recorded with a transaction. It is neither printed nor part of the total; it is
// paid from the commission book.
import { formatMaks } from "../../format/angka";
import { parseAngka, parseHarga } from "../../format/masukan";
import { kaliBulat } from "../../format/uang";
import type { CaraKomisi, Makelar } from "./rekap";

export const LABEL_CARA: Record<CaraKomisi, string> = { m3: "Per m³", nota: "Per nota / truk", persen: "Persen" };
export const SATUAN_CARA: Record<CaraKomisi, string> = { m3: "Rp/m³", nota: "Rp", persen: "%" };
export const PERSEN_MAKS = 50;

export function namaMakelar(nama: string): string {
  return nama.trim().replace(/\s+/g, " ");
}

/** A tariff as typed: a percentage (fractions allowed, at most 50) or a whole amount; null when unreadable. */
export function bacaTarifKomisi(cara: CaraKomisi, teks: string): number | null {
  if (teks.trim() === "") return 0;
  if (cara === "persen") {
    const p = parseAngka(teks);
    return p !== null && p >= 0 && p <= PERSEN_MAKS ? p : null;
  }
  return parseHarga(teks);
}

/** Terms count only with a name and a tariff above 0. */
export function makelarBerlaku(m: Makelar | undefined): m is Makelar {
  return !!m && namaMakelar(m.nama) !== "" && m.tarif > 0;
}

/** The one commission formula: the transaction form's preview and the commission book both use it. */
export function commission(m: Makelar, volume: number, nilaiKayu: number): number {
  if (m.cara === "nota") return m.tarif;
  if (m.cara === "persen") return kaliBulat(Math.max(0, nilaiKayu), m.tarif, 100);
  return kaliBulat(Math.max(0, volume), m.tarif);
}

/**
 * Broker terms as stored, or undefined when they do not count: a name, a known rule (else per m³) and a
 * tariff above 0 — a percentage capped at 50, any other tariff its whole part.
 */
export function bacaMakelar(m: unknown): Makelar | undefined {
  if (!m || typeof m !== "object") return undefined;
  const { nama, cara, tarif } = m as Record<string, unknown>;
  if (typeof nama !== "string" || namaMakelar(nama) === "") return undefined;
  if (typeof tarif !== "number" || !Number.isFinite(tarif) || tarif <= 0) return undefined;
  const c: CaraKomisi = cara === "nota" || cara === "persen" ? cara : "m3";
  const t = c === "persen" ? Math.min(PERSEN_MAKS, tarif) : Math.trunc(tarif);
  return t > 0 ? { nama: namaMakelar(nama), cara: c, tarif: t } : undefined;
}

/** The key that makes one broker of names written differently. */
export function kunciMakelar(nama: string): string {
  return namaMakelar(nama).toLowerCase();
}

export function caraKomisiTeks(m: Makelar): string {
  if (m.cara === "persen") return `${formatMaks(m.tarif, 3)}% nilai kayu`;
  return LABEL_CARA[m.cara].toLowerCase();
}

interface RekamanMakelar {
  status?: unknown;
  tanggal?: unknown;
  waktuTransaksi?: unknown;
  transaksi?: { makelar?: Partial<Makelar> };
}

function waktu(r: RekamanMakelar): string {
  return String(r.waktuTransaksi ?? r.tanggal ?? "");
}

/** Brokers seen in transactions and in commission payments, newest first, each name once. */
export function saranMakelar(riwayat: readonly RekamanMakelar[], kas: readonly Record<string, unknown>[]): string[] {
  const dilihat = [
    ...riwayat.map((r) => ({ nama: r.transaksi?.makelar?.nama, kapan: waktu(r) })),
    ...kas.map((k) => ({ nama: k.makelar, kapan: String(k.tanggal ?? "") })),
  ]
    .filter((x): x is { nama: string; kapan: string } => typeof x.nama === "string" && namaMakelar(x.nama) !== "")
    .sort((a, b) => (a.kapan < b.kapan ? 1 : a.kapan > b.kapan ? -1 : 0));
  const hasil: string[] = [];
  for (const { nama } of dilihat) {
    const n = namaMakelar(nama);
    if (!hasil.some((h) => h.toLowerCase() === n.toLowerCase())) hasil.push(n);
  }
  return hasil;
}

/** The terms of the broker's latest transaction of the same kind, else of any kind. */
export function syaratTerakhir(riwayat: readonly RekamanMakelar[], nama: string, jenis: string): Makelar | undefined {
  const n = namaMakelar(nama).toLowerCase();
  const milik = riwayat
    .filter((r) => {
      const m = r.transaksi?.makelar;
      return !!m && typeof m.nama === "string" && namaMakelar(m.nama).toLowerCase() === n && typeof m.tarif === "number" && m.tarif > 0;
    })
    .sort((a, b) => (waktu(a) < waktu(b) ? 1 : waktu(a) > waktu(b) ? -1 : 0));
  const pilih = milik.find((r) => r.status === jenis) ?? milik[0];
  const m = pilih?.transaksi?.makelar;
  return m && m.cara && m.tarif ? { nama: namaMakelar(m.nama ?? ""), cara: m.cara, tarif: m.tarif } : undefined;
}
