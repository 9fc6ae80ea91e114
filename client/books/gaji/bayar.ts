// Paying slips and cancelling a payment. A run is planned whole before anything is written: each slip is
// checked against the advances as the earlier slips of the run leave them, so two drafts deducting the same
// advance cannot take more than it owes. Every id of the run is fixed (the cash entry's by the caller's
// submission, the advance payments' by slip and advance), so a retry after a partial failure rewrites the
// same records instead of booking them again.
import { entriKas, type EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import { namaPeriode, totalSlip } from "./hitung";
import type { SlipGaji } from "./jenis";
import { gabungKasbon, terapkanSlip } from "./kasbon";
import { periksaSlip } from "./periksa";
import type { PortGaji } from "./port";

export const KATEGORI_GAJI = "Gaji karyawan";

export interface LangkahBayar {
  slip: SlipGaji;
  kas?: EntriKas;
  utang: Utang[];
}

export type RencanaBayar = { galat: string } | { langkah: LangkahBayar[] };

export function rencanaBayar(isi: {
  slip: readonly SlipGaji[];
  utang: readonly Utang[];
  /** When the salaries are paid (ISO). */
  waktu: string;
  catatKas: boolean;
  idKas(slipId: string): string;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}): RencanaBayar {
  let utang = [...isi.utang];
  const langkah: LangkahBayar[] = [];
  for (const s of isi.slip) {
    const galat = periksaSlip(s, utang);
    if (galat) return { galat: `${s.nama}: ${galat}` };
    const bersih = totalSlip(s).bersih;
    const kas =
      isi.catatKas && bersih > 0
        ? entriKas({
            id: isi.idKas(s.id),
            tanggal: isi.waktu,
            jenis: "keluar",
            jumlah: bersih,
            kategori: KATEGORI_GAJI,
            catatan: `${s.nama} · Gaji ${namaPeriode(s.periode)}`,
            stempel: isi.penandaBaru(s.cabangId),
          })
        : undefined;
    const berubah = terapkanSlip(s, utang, isi.waktu, false);
    const baru = new Map(berubah.map((u) => [u.id, u]));
    utang = utang.map((u) => baru.get(u.id) ?? u);
    const dibayar: SlipGaji["dibayar"] = kas ? { tanggal: isi.waktu, kasId: kas.id } : { tanggal: isi.waktu };
    langkah.push({ slip: { ...s, kasbon: gabungKasbon(s.kasbon ?? []), dibayar }, kas, utang: berubah });
  }
  return { langkah };
}

/** Cash entry, then the advances, then the slip: a slip is marked paid only once its money is booked. */
export async function jalankanBayar(port: PortGaji, langkah: readonly LangkahBayar[]): Promise<void> {
  for (const l of langkah) {
    if (l.kas) await port.simpan("kas", l.kas);
    for (const u of l.utang) await port.simpan("utang", u);
    await port.simpan("gaji", l.slip);
  }
}

/**
 * The slip's cash entry goes, its deductions go back to the advances, and it is a draft again. The cash entry
 * goes first: when the backend refuses to delete it (booked by another member), the slip is still paid and
 * its advances still carry its deductions, so the next draft cannot deduct them a second time.
 */
export async function batalBayar(
  port: PortGaji,
  slip: SlipGaji,
  utang: readonly Utang[],
  kas: readonly { id: string }[],
): Promise<void> {
  const kasId = slip.dibayar?.kasId;
  if (kasId && kas.some((k) => k.id === kasId)) await port.hapus("kas", kasId);
  for (const u of terapkanSlip(slip, utang, "", true)) await port.simpan("utang", u);
  const draf: SlipGaji = { ...slip };
  delete draf.dibayar;
  await port.simpan("gaji", draf);
}
