// Due dates: the list of debts due soon or overdue, their labels, and the daily notification summary.
import { formatRupiah } from "../../format/uang";
import { sisa, type Utang } from "../booking/utang";
import { hariKeJatuhTempo, statusTempo, type StatusTempo } from "./nilai";

export interface ItemTempo {
  utang: Utang;
  sisa: number;
  hari: number;
  status: StatusTempo;
}

/** Open debts due within `hariDepan` days; overdue ones and those due today are always in. */
export function daftarJatuhTempo(daftar: readonly Utang[], sekarang: Date, hariDepan: number): ItemTempo[] {
  const hasil: ItemTempo[] = [];
  for (const u of daftar) {
    if (u.dihapus || !u.jatuhTempo) continue;
    const s = sisa(u);
    if (!(s > 0)) continue;
    const hari = hariKeJatuhTempo(u, sekarang);
    if (Number.isNaN(hari) || hari > hariDepan) continue;
    hasil.push({ utang: u, sisa: s, hari, status: statusTempo(hari) });
  }
  return hasil.sort((a, b) => a.hari - b.hari || b.sisa - a.sisa);
}

export function mendesak(item: ItemTempo): boolean {
  return item.hari <= 0;
}

export function labelTempo(hari: number): string {
  if (hari < -1) return `Lewat ${-hari} hari`;
  if (hari === -1) return "Lewat 1 hari";
  if (hari === 0) return "Hari ini";
  if (hari === 1) return "Besok";
  return `${hari} hari lagi`;
}

export interface RingkasanNotifikasi {
  judul: string;
  isi: string;
}

/** What the daily notification says about the items due tomorrow or earlier; nothing when there are none. */
export function ringkasanNotifikasi(daftar: readonly ItemTempo[]): RingkasanNotifikasi | undefined {
  const dekat = daftar.filter((i) => i.hari <= 1);
  if (dekat.length === 0) return undefined;
  const lewat = dekat.filter((i) => i.hari < 0).length;
  const hariIni = dekat.filter((i) => i.hari === 0).length;
  const besok = dekat.filter((i) => i.hari === 1).length;
  const bagian = [
    lewat > 0 ? `${lewat} lewat jatuh tempo` : "",
    hariIni > 0 ? `${hariIni} jatuh tempo hari ini` : "",
    besok > 0 ? `${besok} jatuh tempo besok` : "",
  ].filter((b) => b !== "");
  const baris = dekat.slice(0, 3).map((i) => {
    const arah = i.utang.arah === "piutang" ? "Piutang" : "Utang";
    const pihak = i.utang.pihak.trim() || "-";
    return `${arah} ${pihak} · ${formatRupiah(i.sisa)} (${labelTempo(i.hari).toLowerCase()})`;
  });
  if (dekat.length > 3) baris.push(`+${dekat.length - 3} lainnya`);
  return { judul: `Rimbawan: ${bagian.join(", ")}`, isi: baris.join("\n") };
}
