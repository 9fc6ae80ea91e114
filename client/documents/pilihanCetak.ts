// What the print dialog decides for one print: which adjustment rows go on paper, and what is written back.
import type { PenyesuaianDokumen, RekapDokumen } from "./rekapDokumen";

/** Rows the dialog offers a tick for: every row except mill-borne rows that no volume cost produced. */
export function barisPilihan(r: RekapDokumen): PenyesuaianDokumen[] {
  return (r.transaksi?.penyesuaian ?? []).filter((p) => !(p.pabrik && !p.biayaId));
}

/** The record as printed: unticked rows are hidden from the note, ticked rows shown. */
export function terapkanCentang(r: RekapDokumen, dicentang: ReadonlySet<string>): RekapDokumen {
  const t = r.transaksi;
  if (!t?.penyesuaian) return r;
  const pilihan = new Set(barisPilihan(r).map((p) => p.id));
  const penyesuaian = t.penyesuaian.map((p) => {
    if (!pilihan.has(p.id)) return p;
    const salin = { ...p };
    delete salin.tanpaNota;
    return dicentang.has(p.id) ? salin : { ...salin, tanpaNota: true as const };
  });
  return { ...r, transaksi: { ...t, penyesuaian } };
}

/** Whether the print choices differ from what the record holds, so it must be written. */
export function centangBerubah(r: RekapDokumen, dicentang: ReadonlySet<string>): boolean {
  return barisPilihan(r).some((p) => !p.tanpaNota !== dicentang.has(p.id));
}

export function centangAwal(r: RekapDokumen): Set<string> {
  return new Set(barisPilihan(r).filter((p) => !p.tanpaNota).map((p) => p.id));
}
