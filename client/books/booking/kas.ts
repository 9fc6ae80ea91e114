// Cash entries that other screens book automatically. Amounts are whole rupiah and never negative: the
// direction is `jenis`.

export type JenisKas = "masuk" | "keluar";

/** The link of an entry that books a cost the company bears for one adjustment row of a transaction. */
export interface TautanBiaya {
  rekapId: string;
  penyesuaianId: string;
  biayaId: string;
}

export interface EntriKas {
  id: string;
  tanggal: string;
  jenis: JenisKas;
  jumlah: number;
  kategori: string;
  catatan: string;
  rekapId?: string;
  biaya?: TautanBiaya;
  cabangId?: string;
  dibuatOleh?: string;
  [lain: string]: unknown;
}

/** Non-empty parts of a note, trimmed and joined the way every automatic entry joins them. */
export function gabungCatatan(bagian: readonly (string | undefined | null)[]): string {
  return bagian
    .map((b) => (b ?? "").trim())
    .filter((b) => b !== "")
    .join(" · ");
}

export function entriKas(isi: {
  id: string;
  tanggal: string;
  jenis: JenisKas;
  jumlah: number;
  kategori: string;
  catatan: string;
  stempel: { cabangId?: string; dibuatOleh?: string };
  tautan?: { rekapId: string } | { biaya: TautanBiaya };
}): EntriKas {
  return {
    ...isi.stempel,
    id: isi.id,
    tanggal: isi.tanggal,
    jenis: isi.jenis,
    jumlah: Math.max(0, Math.round(isi.jumlah)),
    kategori: isi.kategori,
    catatan: isi.catatan.trim(),
    ...isi.tautan,
  };
}

/** Cash entries of one transaction's payment (not its cost entries). */
export function kasTertaut(kas: readonly EntriKas[], rekapId: string): EntriKas[] {
  return kas.filter((k) => k.rekapId === rekapId && !k.biaya);
}
