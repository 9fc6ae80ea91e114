// New debts typed on the debts page, and additions to an open debt of the same party.
import { samaPihak, sisa, CATATAN_DP_AWAL, type Arah, type TipePihak, type Utang } from "../booking/utang";

export interface JenisUtang {
  arah: Arah;
  panjar?: boolean;
  dpBuyer?: boolean;
}

/** The open debt a new amount for this party is added to: the latest typed one with the same kind. */
export function utangTerbukaUntuk(
  daftar: readonly Utang[],
  jenis: JenisUtang,
  pihak: string,
): Utang | undefined {
  if (!pihak.trim()) return undefined;
  let pilih: Utang | undefined;
  for (const u of daftar) {
    if (u.dihapus || u.arah !== jenis.arah || !samaPihak(u.pihak, pihak)) continue;
    if ((u.panjar === true) !== (jenis.panjar === true) || (u.dpBuyer === true) !== (jenis.dpBuyer === true)) continue;
    if (u.rekapId || sisa(u) <= 0) continue;
    if (!pilih || u.tanggal > pilih.tanggal) pilih = u;
  }
  return pilih;
}

export interface Tambahan {
  id: string;
  /** Id of the initial payment, used only when `bayarAwal` is above 0. */
  idBayar: string;
  tanggal: string;
  jumlah: number;
  catatan: string;
  bayarAwal: number;
  jatuhTempo?: string;
}

/** Adding twice with the same id (a retried save) changes nothing the second time. */
export function tambahkanKeUtang(u: Utang, t: Tambahan): Utang {
  if ((u.tambahan ?? []).some((x) => x.id === t.id)) return u;
  const hasil: Utang = {
    ...u,
    jumlah: u.jumlah + t.jumlah,
    tambahan: [...(u.tambahan ?? []), { id: t.id, tanggal: t.tanggal, jumlah: t.jumlah, catatan: t.catatan }],
  };
  if (t.bayarAwal > 0) {
    hasil.pembayaran = [
      ...(u.pembayaran ?? []),
      { id: t.idBayar, tanggal: t.tanggal, jumlah: t.bayarAwal, catatan: `${CATATAN_DP_AWAL} tambahan` },
    ];
  }
  if (t.jatuhTempo) hasil.jatuhTempo = t.jatuhTempo;
  return hasil;
}

export function utangBaru(isi: {
  id: string;
  idBayar: string;
  jenis: JenisUtang;
  tipePihak: TipePihak;
  pihak: string;
  jumlah: number;
  bayarAwal: number;
  tanggal: string;
  jatuhTempo?: string;
  catatan: string;
  stempel: { cabangId?: string; dibuatOleh?: string };
}): Utang {
  const biasa = !isi.jenis.panjar && !isi.jenis.dpBuyer;
  const u: Utang = {
    ...isi.stempel,
    id: isi.id,
    arah: isi.jenis.arah,
    tipePihak: isi.tipePihak,
    pihak: isi.pihak.trim(),
    jumlah: isi.jumlah,
    tanggal: isi.tanggal,
    catatan: isi.catatan.trim(),
    pembayaran:
      biasa && isi.bayarAwal > 0
        ? [{ id: isi.idBayar, tanggal: isi.tanggal, jumlah: isi.bayarAwal, catatan: CATATAN_DP_AWAL }]
        : [],
  };
  if (isi.jenis.panjar) u.panjar = true;
  if (isi.jenis.dpBuyer) u.dpBuyer = true;
  if (isi.jatuhTempo) u.jatuhTempo = isi.jatuhTempo;
  return u;
}
