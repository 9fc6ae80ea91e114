// Note numbers "<PREFIX>-<YYMM>-<NNNN>", shared by the whole team and restarting every month. The number is
// taken when the record is saved, so two forms open at once do not get the same one.
import type { JenisTransaksi } from "./rekap";

export const PREFIKS_AWAL: Record<JenisTransaksi, string> = { pembelian: "RB-P", penjualan: "RB-J" };

export function prefiksNota(jenis: JenisTransaksi, prefiks: string | undefined): string {
  return (prefiks ?? "").trim().toUpperCase() || PREFIKS_AWAL[jenis];
}

/** "RB-P-2611": the prefix and the local calendar month of the date (1 Nov 02:00 WIB is November). */
export function periodeNota(jenis: JenisTransaksi, prefiks: string | undefined, tanggal: Date): string {
  const yy = String(tanggal.getFullYear() % 100).padStart(2, "0");
  const mm = String(tanggal.getMonth() + 1).padStart(2, "0");
  return `${prefiksNota(jenis, prefiks)}-${yy}${mm}`;
}

/** The highest number in use for the period among the records; the prefix is compared literally. */
export function nomorTerbesar(semua: readonly Record<string, unknown>[], periode: string): number {
  const awalan = `${periode}-`;
  let terbesar = 0;
  for (const r of semua) {
    if (r.status === "koreksi") continue;
    const noNota = (r.transaksi as { noNota?: unknown } | undefined)?.noNota;
    const nota = typeof noNota === "string" ? noNota.trim() : "";
    if (!nota.startsWith(awalan)) continue;
    const angka = nota.slice(awalan.length);
    if (/^\d{1,18}$/.test(angka)) terbesar = Math.max(terbesar, Number(angka));
  }
  return terbesar;
}

export function formatNomor(periode: string, urut: number): string {
  return `${periode}-${String(urut).padStart(4, "0")}`;
}

/**
 * The next number for a period. `terbesarBackend` is what the backend reports over the whole company
 * (staff may not see the rest of the team's records); the local records still count, since some of them
 * may wait in the outbound queue.
 */
export function nextNoteNumber(
  semua: readonly Record<string, unknown>[],
  periode: string,
  terbesarBackend = 0,
): string {
  return formatNomor(periode, Math.max(nomorTerbesar(semua, periode), terbesarBackend) + 1);
}
