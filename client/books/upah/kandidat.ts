// Transactions a wage takes its quantity or BM from: the branch's purchases and sales of the seven days that
// end with the working day.
import { tambahHari, tengahMalam } from "../../format/tanggal";
import { jumlahKaliBulat } from "../../format/uang";
import type { GarisUkur } from "../../measure/garis";
import { ukuranRekap } from "../../measure/ukuranRekap";
import { labelSumber, type RincianBm, type Skema, type SumberBm, type Upah } from "./upah";

export interface RekapUpah {
  id: string;
  tanggal?: string;
  judul?: string;
  status?: string;
  items?: GarisUkur[];
  /** Sawn-timber parts: a sale from the beam calculator has no log lines. */
  balok?: unknown;
  transaksi?: {
    pihak?: string;
    sopir?: string;
    noMobil?: string;
    noNota?: string;
    penyesuaian?: readonly { bm?: boolean; pabrik?: boolean; jumlah?: number }[];
  };
}

export interface Kandidat {
  rekap: RekapUpah;
  volume: number;
  /** For BM only: the larger side and its amount. */
  sumber?: SumberBm;
  bm: number;
}

const MAKS_KANDIDAT = 30;

function teks(n: unknown): string {
  return typeof n === "string" ? n.trim() : "";
}

/** BM of a purchase by side: rows the business bears, and rows deducted from the supplier. */
export function bmTransaksi(r: RekapUpah): { pabrik: number; supplier: number } {
  let pabrik = 0;
  let supplier = 0;
  for (const p of r.transaksi?.penyesuaian ?? []) {
    if (!p.bm || !(typeof p.jumlah === "number" && p.jumlah > 0)) continue;
    if (p.pabrik) pabrik += p.jumlah;
    else supplier += p.jumlah;
  }
  return { pabrik, supplier };
}

export function kandidatTransaksi(daftar: readonly RekapUpah[], kunci: Skema, hariKerja: Date): Kandidat[] {
  const dari = tambahHari(tengahMalam(hariKerja), -6).getTime();
  const sampai = tambahHari(tengahMalam(hariKerja), 1).getTime();
  const hasil: { k: Kandidat; t: number }[] = [];
  for (const r of daftar) {
    if (r.status !== "pembelian" && r.status !== "penjualan") continue;
    const t = Date.parse(r.tanggal ?? "");
    if (!(t >= dari && t < sampai)) continue;
    const volume = ukuranRekap(r).volume;
    if (kunci !== "bm") {
      hasil.push({ k: { rekap: r, volume, bm: 0 }, t });
      continue;
    }
    if (r.status !== "pembelian") continue;
    const bm = bmTransaksi(r);
    if (bm.pabrik <= 0 && bm.supplier <= 0) continue;
    const sumber: SumberBm = bm.pabrik > bm.supplier ? "pabrik" : "supplier";
    hasil.push({ k: { rekap: r, volume, sumber, bm: sumber === "pabrik" ? bm.pabrik : bm.supplier }, t });
  }
  return hasil
    .sort((a, b) => b.t - a.t)
    .slice(0, MAKS_KANDIDAT)
    .map((h) => h.k);
}

/** What the ticked transactions set in the form. */
export function dariTerpilih(kunci: Skema, terpilih: readonly Kandidat[]): { banyak?: number; tarif?: number; sumberBm?: SumberBm } {
  if (terpilih.length === 0) return {};
  // Summed and rounded on the digits of each volume: in floating point 0,5005 × 1000 is a hair below 500,5.
  if (kunci === "m3") return { banyak: jumlahKaliBulat(terpilih.map((k) => [k.volume, 1000] as const)) / 1000 };
  if (kunci === "mobil") return { banyak: terpilih.length };
  if (kunci === "bm") return { tarif: terpilih.reduce((s, k) => s + k.bm, 0), sumberBm: terpilih[0]!.sumber };
  return {};
}

/** Empty when the transaction may join the ticked ones; BM of both sides cannot share one wage. */
export function tolakCampurSumber(terpilih: readonly Kandidat[], baru: Kandidat): string {
  const awal = terpilih[0]?.sumber;
  if (!awal || !baru.sumber || awal === baru.sumber) return "";
  return `BM transaksi ini ${labelSumber(baru.sumber)}, sedangkan yang sudah dipilih ${labelSumber(awal)}. Catat terpisah.`;
}

export function rincianBm(k: Kandidat): RincianBm {
  const t = k.rekap.transaksi;
  return {
    rekapId: k.rekap.id,
    nota: teks(t?.noNota) || teks(k.rekap.judul),
    supplier: teks(t?.pihak),
    sopir: teks(t?.sopir),
    noMobil: teks(t?.noMobil),
    volume: k.volume,
    bm: k.bm,
  };
}

/** "UD Jati / sopir Budi (B 1234 CD)", or "-" when the transaction names neither. */
export function namaTransaksi(r: Pick<RincianBm, "supplier" | "sopir" | "noMobil">): string {
  const nama = [r.supplier, r.sopir ? `sopir ${r.sopir}` : ""].filter(Boolean).join(" / ");
  const mobil = r.noMobil ? ` (${r.noMobil})` : "";
  return nama || mobil ? `${nama}${mobil}`.trim() : "-";
}

/** Transactions already named by an existing BM wage. */
export function sudahDiupah(daftar: readonly Upah[]): Set<string> {
  const ids = new Set<string>();
  for (const u of daftar) if (u.skema === "bm") for (const id of u.rekapIds ?? []) ids.add(id);
  return ids;
}
