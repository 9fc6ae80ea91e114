// Costs computed from volume: the loading/unloading cost ("BM") from each species' own rate, and the
// company's other per-m³ costs. Each species' share is rounded on its own, then the shares are summed.
import { kaliBulat } from "../../format/uang";
import { lineVolume, type GarisUkur } from "../garis";
import type { JenisKayu } from "../jenisKayu";
import type { JenisTransaksi, Penyesuaian } from "./rekap";

export interface BiayaVolume {
  id: string;
  nama: string;
  aturan?: "potong" | "tambah" | "pabrik";
  berlaku?: "pembelian" | "penjualan" | "keduanya";
  cetak?: boolean;
  /** Species id → whole Rp/m³. */
  tarif?: Record<string, number>;
  nonaktif?: boolean;
}

export interface RincianBiaya {
  nama: string;
  volume: number;
  tarif: number;
  jumlah: number;
}

export interface HasilBiaya {
  jumlah: number;
  rincian: RincianBiaya[];
}

export const LABEL_BM = "BM (bongkar muat)";

/** The species of a line: the record's only species, else the one whose name is the label or begins it. */
export function speciesOfLine<T extends Pick<JenisKayu, "id" | "nama">>(
  g: Pick<GarisUkur, "label">,
  jenis: readonly T[],
): T | undefined {
  if (jenis.length === 1) return jenis[0];
  const label = g.label ?? "";
  const urut = [...jenis].sort((a, b) => b.nama.length - a.nama.length);
  return urut.find((j) => label === j.nama || label.startsWith(`${j.nama} · `));
}

function volumePerJenis(lines: readonly GarisUkur[], jenis: readonly JenisKayu[]): Map<JenisKayu, number> {
  const hasil = new Map<JenisKayu, number>();
  for (const g of lines) {
    const j = speciesOfLine(g, jenis);
    if (j) hasil.set(j, (hasil.get(j) ?? 0) + lineVolume(g));
  }
  return hasil;
}

function hitung(lines: readonly GarisUkur[], jenis: readonly JenisKayu[], tarif: (j: JenisKayu) => number): HasilBiaya {
  const rincian: RincianBiaya[] = [];
  for (const [j, volume] of volumePerJenis(lines, jenis)) {
    const t = tarif(j);
    if (!(t > 0)) continue;
    rincian.push({ nama: j.nama, volume, tarif: t, jumlah: kaliBulat(volume, t) });
  }
  return { jumlah: rincian.reduce((s, r) => s + r.jumlah, 0), rincian };
}

export function bmAmount(lines: readonly GarisUkur[], jenis: readonly JenisKayu[]): HasilBiaya {
  return hitung(lines, jenis, (j) => j.biayaBm ?? 0);
}

export function costAmount(lines: readonly GarisUkur[], jenis: readonly JenisKayu[], biaya: BiayaVolume): HasilBiaya {
  return hitung(lines, jenis, (j) => biaya.tarif?.[j.id] ?? 0);
}

export function biayaBerlaku(biaya: BiayaVolume, jenis: JenisTransaksi): boolean {
  const berlaku = biaya.berlaku ?? "pembelian";
  return !biaya.nonaktif && (berlaku === "keduanya" || berlaku === jenis);
}

export type AturanBm = "potong" | "pabrik";

/** The BM row's sign: a deduction on the supplier's note, or a surcharge the company pays itself. */
export function sifatBm(aturan: AturanBm): Pick<Penyesuaian, "jenis" | "pabrik"> {
  return aturan === "pabrik" ? { jenis: "tambahan", pabrik: true } : { jenis: "potongan" };
}

export function barisBm(id: string, jumlah: number, aturan: AturanBm): Penyesuaian {
  return { id, label: LABEL_BM, jumlah, bm: true, ...sifatBm(aturan) };
}

export function barisBiaya(id: string, biaya: BiayaVolume, hasil: HasilBiaya): Penyesuaian {
  const aturan = biaya.aturan ?? "potong";
  const baris: Penyesuaian = {
    id,
    label: biaya.nama,
    jumlah: hasil.jumlah,
    jenis: aturan === "potong" ? "potongan" : "tambahan",
    biayaId: biaya.id,
    volumeBiaya: hasil.rincian.reduce((s, r) => s + r.volume, 0),
  };
  if (aturan === "pabrik") baris.pabrik = true;
  if (biaya.cetak === false) baris.tanpaNota = true;
  return baris;
}

/** A cost name may not be empty, look like BM, or repeat another cost's name. */
export function cekNamaBiaya(nama: string, lain: readonly BiayaVolume[], id?: string): string | null {
  const n = nama.trim().replace(/\s+/g, " ");
  if (!n) return "Isi nama biaya.";
  if (/^(bm|bongkar)/i.test(n)) return "BM sudah diatur sendiri (tarif BM per jenis kayu). Pakai nama lain.";
  if (lain.some((b) => b.id !== id && b.nama.trim().toLowerCase() === n.toLowerCase())) return `Biaya "${n}" sudah ada.`;
  return null;
}
