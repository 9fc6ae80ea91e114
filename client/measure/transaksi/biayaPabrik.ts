// Volume costs the company bears itself ("dibayar pabrik") are not on the bill; each is booked as a cash
// expense linked to its adjustment row. This works out which entries to write and which to remove so that
// the entries match the rows, however often it runs.
import { entriKas, gabungCatatan, type EntriKas } from "../../books/booking/kas";
import type { JenisTransaksi, Penyesuaian, Rekap } from "./rekap";

export interface RencanaBiayaPabrik {
  tulis: EntriKas[];
  hapus: EntriKas[];
}

export function catatanBiaya(jenis: JenisTransaksi, r: Rekap): string {
  const t = r.transaksi ?? {};
  return gabungCatatan([`Biaya ${jenis}`, t.noNota, t.pihak, t.sopir ? `Sopir ${t.sopir.trim()}` : ""]);
}

function baris(b: Penyesuaian): boolean {
  return !!b.biayaId && !!b.pabrik && b.jumlah > 0;
}

/**
 * `kas` is the whole company's cash book, so entries booked from another branch are found too.
 * `idBaru(rowId)` gives the id of a missing entry; it must give the same id for the same row on a retry.
 */
export function syncMillCosts(
  kas: readonly EntriKas[],
  r: Rekap,
  jenis: JenisTransaksi,
  isi: { tanggal: string; stempel: { cabangId?: string; dibuatOleh?: string }; idBaru: (rowId: string) => string },
): RencanaBiayaPabrik {
  const milik = kas.filter((k) => k.biaya?.rekapId === r.id);
  const rows = (r.transaksi?.penyesuaian ?? []).filter(baris);
  const catatan = catatanBiaya(jenis, r);
  const tulis: EntriKas[] = [];
  for (const b of rows) {
    const ada = milik.find((k) => k.biaya?.penyesuaianId === b.id);
    const biaya = { rekapId: r.id, penyesuaianId: b.id, biayaId: b.biayaId! };
    if (!ada) {
      tulis.push(
        entriKas({
          id: isi.idBaru(b.id),
          tanggal: isi.tanggal,
          jenis: "keluar",
          jumlah: b.jumlah,
          kategori: b.label,
          catatan,
          stempel: isi.stempel,
          tautan: { biaya },
        }),
      );
      continue;
    }
    const jumlah = Math.round(b.jumlah);
    if (ada.jumlah !== jumlah || ada.kategori !== b.label || ada.catatan !== catatan || ada.biaya?.biayaId !== b.biayaId) {
      tulis.push({ ...ada, jumlah, kategori: b.label, catatan, biaya });
    }
  }
  const hapus = milik.filter((k) => !rows.some((b) => b.id === k.biaya?.penyesuaianId));
  return { tulis, hapus };
}
