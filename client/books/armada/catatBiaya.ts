// The cash entry that records one truck cost.
import { entriKas, gabungCatatan, type EntriKas } from "../booking/kas";
import { formatMaks } from "../../format/angka";
import { parseJumlah, parseUkuran } from "../../format/masukan";
import { KATEGORI_ARMADA, labelJenisBiaya, type JenisBiaya } from "./akunTruk";

export interface IsianBiaya {
  jenis: JenisBiaya;
  jumlah: string;
  liter: string;
  catatan: string;
  rekapId?: string;
}

/** The amount typed: its whole part, never below 0. */
export function jumlahBiaya(teks: string): number {
  return Math.max(0, Math.trunc(parseJumlah(teks)));
}

export function entriBiayaTruk(isi: {
  id: string;
  tanggal: string;
  noMobil: string;
  biaya: IsianBiaya;
  stempel: { cabangId?: string; dibuatOleh?: string };
}): { ok: true; entri: EntriKas } | { ok: false; pesan: string } {
  const jumlah = jumlahBiaya(isi.biaya.jumlah);
  if (jumlah <= 0) return { ok: false, pesan: "Isi jumlah biaya." };
  const literBaca = isi.biaya.jenis === "solar" ? parseUkuran(isi.biaya.liter) : null;
  const liter = literBaca !== null && literBaca > 0 ? Math.round(literBaca * 10) / 10 : undefined;
  const entri = entriKas({
    id: isi.id,
    tanggal: isi.tanggal,
    jenis: "keluar",
    jumlah,
    kategori: KATEGORI_ARMADA,
    catatan: gabungCatatan([
      labelJenisBiaya(isi.biaya.jenis),
      isi.noMobil,
      liter !== undefined ? `${formatMaks(liter, 1)} L` : "",
      isi.biaya.catatan,
    ]),
    stempel: isi.stempel,
  });
  entri.armada = {
    noMobil: isi.noMobil,
    jenis: isi.biaya.jenis,
    ...(isi.biaya.rekapId ? { rekapId: isi.biaya.rekapId } : {}),
    ...(liter !== undefined ? { liter } : {}),
  };
  return { ok: true, entri };
}
