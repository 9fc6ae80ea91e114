// Purchase-order rows as typed, and how they read into printable items.
import { parseHarga, parseUkuran } from "../../format/masukan";
import { priceTable } from "../../measure/harga/tabelHarga";
import type { JenisKayu } from "../../measure/jenisKayu";
import type { ItemPo } from "./nilai";

export interface BarisKelasPo {
  label: string;
  harga: string;
  volume: string;
}

export interface BarisPo {
  id: string;
  nama: string;
  ket: string;
  spek: string;
  perKelas: boolean;
  volume: string;
  harga: string;
  jenisId?: string;
  /** The price column the class rows come from. */
  kolom: number;
  kelas: BarisKelasPo[];
}

export const MAKS_SPEK = 160;
export const SEMUA_SPEK = "All grade (semua spek)";

const teksHarga = (p: number) => (p > 0 ? String(p) : "");

/** The priced rows of one price column, keeping volumes typed for rows of the same label. */
export function kelasKolom(j: JenisKayu, kolom: number, lama: readonly BarisKelasPo[] = []): BarisKelasPo[] {
  return priceTable(j)
    .baris.filter((b) => (b.harga[kolom] ?? 0) > 0)
    .map((b) => ({ label: b.label, harga: teksHarga(b.harga[kolom]!), volume: lama.find((k) => k.label === b.label)?.volume ?? "" }));
}

/** A row started from a species chip: its first positive price, first variant's spek text, its classes. */
export function barisDariJenis(id: string, j: JenisKayu): BarisPo {
  const urut = [...(j.hargaKelas ?? [])].sort((a, b) => a.dMin - b.dMin);
  const harga = (j.harga ?? 0) > 0 ? j.harga! : (urut.find((k) => k.harga > 0)?.harga ?? 0);
  const kelas = kelasKolom(j, 0);
  return {
    id,
    nama: j.nama,
    ket: "",
    spek: (j.varian?.[0]?.spek ?? "").slice(0, MAKS_SPEK),
    perKelas: kelas.length > 1,
    volume: "",
    harga: teksHarga(harga),
    jenisId: j.id,
    kolom: 0,
    kelas: kelas.length > 1 ? kelas : [],
  };
}

export function barisKosong(id: string): BarisPo {
  return { id, nama: "", ket: "", spek: "", perKelas: false, volume: "", harga: "", kolom: 0, kelas: [] };
}

const volume = (t: string) => Math.max(0, parseUkuran(t) ?? 0);

/** The printable item: trimmed name, price rounded down, volumes by the size rule, priced classes only. */
export function bacaItem(b: BarisPo, labelKolom?: string): ItemPo {
  const item: ItemPo = { id: b.id, nama: b.nama.trim(), volume: volume(b.volume), harga: parseHarga(b.harga), ket: b.ket.trim() };
  const spek = b.spek.trim().slice(0, MAKS_SPEK);
  if (spek) item.spek = spek;
  if (b.perKelas) {
    item.kelas = b.kelas
      .map((k) => ({ label: k.label.trim(), harga: parseHarga(k.harga), volume: volume(k.volume) }))
      .filter((k) => k.label && k.harga > 0);
    if (labelKolom) item.ket = [labelKolom, item.ket].filter(Boolean).join(" · ");
  }
  return item;
}

/** The first reason the order cannot print yet, or null. */
export function periksaPo(supplier: string, item: readonly ItemPo[]): string | null {
  if (!supplier.trim()) return "Isi nama supplier tujuan PO.";
  for (const i of item.filter((x) => x.nama)) {
    if (i.kelas && i.kelas.length === 0) return `${i.nama}: isi minimal satu kelas diameter dengan harga.`;
    if (!i.kelas && !(i.volume > 0)) return `Isi perkiraan volume (m³) untuk ${i.nama}.`;
  }
  return null;
}
