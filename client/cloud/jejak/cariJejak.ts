// The activity log's search and paging rules.

export interface Jejak {
  id: number;
  waktu: string;
  pelaku_nama: string;
  cabang_nama: string;
  tabel: string;
  aksi: string;
  judul: string;
  isi: string;
}

export const KOLOM_JEJAK = "id, waktu, pelaku_nama, cabang_nama, tabel, aksi, judul, isi";
export const HALAMAN_JEJAK = 100;

/** Lower case, with grouping points dropped from numbers: "1.250.000" and "1,250,000" read "1250000". */
export function normalkan(teks: string): string {
  return teks.toLowerCase().replace(/(\d)[.,](?=\d{3}(?!\d))/g, "$1");
}

/** Every word of the search occurs in the entry's texts. */
export function cocokCari(j: Jejak, cari: string): boolean {
  const kata = normalkan(cari).split(/\s+/).filter(Boolean);
  const isi = normalkan([j.judul, j.isi, j.pelaku_nama, j.cabang_nama].join(" "));
  return kata.every((k) => isi.includes(k));
}

/** A later page appended to the list; an entry that slid across the page border is kept once. */
export function sambung(lama: readonly Jejak[], baru: readonly Jejak[]): Jejak[] {
  const ada = new Set(lama.map((j) => j.id));
  return [...lama, ...baru.filter((j) => !ada.has(j.id))];
}
