// Price rows of purchase documents and the price of one line. Stored breakdowns are printed as they were
// booked; records without one (phone entries, manual prices) get rows rebuilt from their lines.
import { totals, type GarisUkur } from "../measure/garis";
import type { BarisHarga } from "../measure/harga";
import { kelompokkan, namaJenis } from "./kelompok";
import { angka, type RekapDokumen } from "./rekapDokumen";

/** The manual price of a variant: its own key, a combined key ending in it, the `manual` entry, or the only value. */
export function hargaManualVarian(manual: Record<string, number> | undefined, varian: string | undefined): number {
  if (!manual) return 0;
  const kunci = Object.keys(manual);
  if (varian !== undefined) {
    if (angka(manual[varian])) return manual[varian];
    const gabung = kunci.find((k) => k.endsWith(`|${varian}`));
    if (gabung && angka(manual[gabung])) return manual[gabung];
  }
  if (angka(manual.manual)) return manual.manual;
  return kunci.length === 1 && angka(manual[kunci[0]!]) ? manual[kunci[0]!]! : 0;
}

function punyaManual(r: RekapDokumen): boolean {
  return Object.keys(r.transaksi?.hargaManual ?? {}).length > 0;
}

/** Price rows before merging. */
export function barisHargaDokumen(r: RekapDokumen): BarisHarga[] {
  const simpanan = (r.rincian ?? []).filter((b) => b.batang > 0 || b.volume > 0);
  if (simpanan.length > 0) return simpanan;
  const kelompok = kelompokkan(r.items ?? []);
  const manual = r.transaksi?.hargaManual;
  const baris = kelompok.map((k): BarisHarga => {
    const harga = punyaManual(r) ? hargaManualVarian(manual, k.garis[0]?.varian) : angka(r.harga) ? r.harga : 0;
    const label = kelompok.length > 1 ? `Semua diameter · ${k.label}` : "Semua diameter";
    return { label, varian: k.garis[0]?.varian, batang: k.batang, volume: k.volume, harga, nilai: k.volume * harga };
  });
  const jumlah = baris.reduce((t, b) => t + b.nilai, 0);
  if (angka(r.nilai) && r.nilai > 0 && Math.abs(r.nilai - jumlah) > 1 && (kelompok.length === 1 || jumlah === 0)) {
    const t = totals(r.items ?? []);
    const harga = t.volume > 0 ? r.nilai / t.volume : 0;
    return [{ label: "Semua diameter", batang: t.batang, volume: t.volume, harga, nilai: r.nilai }];
  }
  return baris;
}

const KELAS = /^(D \d.*|D ≥.*|Di luar kelas|Semua diameter)$/;

/** The label up to and including its class part, or null when it has none. */
function sampaiKelas(label: string): string | null {
  const bagian = label.split(" · ");
  const i = bagian.findIndex((b) => KELAS.test(b));
  return i < 0 ? null : bagian.slice(0, i + 1).join(" · ");
}

/**
 * Rows of one class that differ only by variant and share one price are printed as one row; with different
 * prices each variant keeps its row. "D " is dropped from class labels on paper.
 */
export function gabungBarisHarga(rows: readonly BarisHarga[]): BarisHarga[] {
  const kelompok = new Map<string, BarisHarga[]>();
  const urutan: (BarisHarga | string)[] = [];
  for (const b of rows) {
    const kunci = sampaiKelas(b.label);
    if (kunci === null) {
      urutan.push(b);
      continue;
    }
    const ada = kelompok.get(kunci);
    if (ada) ada.push(b);
    else {
      kelompok.set(kunci, [b]);
      urutan.push(kunci);
    }
  }
  const hasil: BarisHarga[] = [];
  for (const u of urutan) {
    if (typeof u !== "string") {
      hasil.push(u);
      continue;
    }
    const isi = kelompok.get(u)!;
    if (isi.length > 1 && isi.every((b) => b.harga === isi[0]!.harga)) {
      hasil.push({
        label: u,
        batang: isi.reduce((t, b) => t + b.batang, 0),
        volume: isi.reduce((t, b) => t + b.volume, 0),
        harga: isi[0]!.harga,
        nilai: isi.reduce((t, b) => t + b.nilai, 0),
      });
    } else hasil.push(...isi);
  }
  return hasil.map((b) => ({ ...b, label: labelCetak(b.label) }));
}

function labelCetak(label: string): string {
  return label
    .split(" · ")
    .map((b) => (/^D \d|^D ≥/.test(b) ? b.slice(2) : b))
    .join(" · ");
}

/** The price rows a purchase document prints. */
export function barisHargaCetak(r: RekapDokumen): BarisHarga[] {
  return gabungBarisHarga(barisHargaDokumen(r));
}

// "D 15–19", "D 15-19", "D ≥ 40", decimal comma allowed.
const RENTANG = /^D\s*(\d+(?:[.,]\d+)?)\s*[–-]\s*(\d+(?:[.,]\d+)?)$/;
const TERBUKA = /^D\s*≥\s*(\d+(?:[.,]\d+)?)$/;

function bilangan(t: string): number {
  return Number(t.replace(",", "."));
}

/** The bounds of a class label part ("D 15–19" → 15..19, "D ≥ 40" → 40..open), or null when it is none. */
export function rentangKelas(bagianKelas: string): { dari: number; sampai: number | null } | null {
  const m = RENTANG.exec(bagianKelas);
  if (m) return { dari: bilangan(m[1]!), sampai: bilangan(m[2]!) };
  const t = TERBUKA.exec(bagianKelas);
  return t ? { dari: bilangan(t[1]!), sampai: null } : null;
}

function memuat(bagianKelas: string, d: number): boolean | null {
  const k = rentangKelas(bagianKelas);
  return k && k.dari <= d && (k.sampai === null || d <= k.sampai);
}

/** Breakdown rows of the line's species and variant. */
export function barisMilik(rows: readonly BarisHarga[], g: GarisUkur): BarisHarga[] {
  const jenis = namaJenis(g.label ?? "");
  return rows.filter((b) => {
    if (b.varian !== undefined && g.varian !== undefined && b.varian !== g.varian) return false;
    const bagian = b.label.split(" · ");
    // Combined breakdowns name the species first; one-species breakdowns start with the class.
    return bagian[0] === jenis || KELAS.test(bagian[0]!);
  });
}

/** The price of one invoice line, Rp/m³. */
export function hargaGaris(r: RekapDokumen, g: GarisUkur): number {
  const rows = r.rincian ?? [];
  const milik = barisMilik(rows, g);
  const d = g.tengah ?? 0;
  for (const b of milik) {
    const kelas = b.label.split(" · ").find((p) => memuat(p, d) !== null);
    if (kelas && memuat(kelas, d)) return b.harga;
  }
  const tanpaKelas = milik.find((b) => !b.label.split(" · ").some((p) => memuat(p, 0) !== null) && b.harga > 0);
  if (tanpaKelas) return tanpaKelas.harga;
  const manual = hargaManualVarian(r.transaksi?.hargaManual, g.varian);
  if (manual > 0) return manual;
  const semua = rows.find((b) => b.label === `Semua diameter · ${g.label ?? ""}`) ?? (rows.length === 1 ? rows[0] : undefined);
  if (semua && Math.round(semua.harga) > 0) return Math.round(semua.harga);
  if (angka(r.harga) && r.harga > 0) return r.harga;
  const volume = totals(r.items ?? []).volume;
  if (angka(r.nilai) && r.nilai > 0 && volume > 0) return Math.round(r.nilai / volume);
  return 0;
}
