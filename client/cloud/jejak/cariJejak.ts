// The activity log's rules: search, filter chips, day headings, icons, paging, and telling a backend without
// the log from other failures.
import { NAMA_BULAN, NAMA_HARI, selisihHari } from "../../format/tanggal";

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
  const isi = normalkan([j.judul, j.isi, j.pelaku_nama, j.cabang_nama].filter(Boolean).join(" "));
  return kata.every((k) => isi.includes(k));
}

/** A later page appended to the list; an entry that slid across the page border is kept once. */
export function sambung(lama: readonly Jejak[], baru: readonly Jejak[]): Jejak[] {
  const ada = new Set(lama.map((j) => j.id));
  return [...lama, ...baru.filter((j) => !ada.has(j.id))];
}

export type SaringanJejak = "semua" | "hapus" | "transaksi" | "kas" | "utang" | "master" | "anggota";

export const CHIP_JEJAK: readonly [SaringanJejak, string][] = [
  ["semua", "Semua"],
  ["hapus", "Penghapusan"],
  ["transaksi", "Transaksi"],
  ["kas", "Kas & upah"],
  ["utang", "Utang"],
  ["master", "Data master"],
  ["anggota", "Anggota"],
];

export function cocokSaringanJejak(j: Pick<Jejak, "tabel" | "aksi">, s: SaringanJejak): boolean {
  switch (s) {
    case "semua":
      return true;
    case "hapus":
      return j.aksi === "hapus" || j.aksi === "keluar";
    case "transaksi":
      return j.tabel === "rekap";
    case "kas":
      return j.tabel === "kas" || j.tabel === "upah";
    case "utang":
      return j.tabel === "utang";
    case "master":
      return j.tabel === "master" || j.tabel === "jenis_kayu";
    case "anggota":
      return j.tabel === "anggota";
  }
}

/** "Hari ini", "Kemarin", else "Senin, 5 Jan 2026", by local calendar days. */
export function judulHariJejak(waktu: Date, sekarang: Date): string {
  const hari = selisihHari(waktu, sekarang);
  if (hari <= 0) return "Hari ini";
  if (hari === 1) return "Kemarin";
  return `${NAMA_HARI[waktu.getDay()]}, ${waktu.getDate()} ${NAMA_BULAN[waktu.getMonth()]!.slice(0, 3)} ${waktu.getFullYear()}`;
}

export type WarnaJejak = "bahaya" | "peringatan" | "aksen" | "info" | "utama";

/** The entry's icon and colour, by the first rule that applies. */
export function ikonJejak(j: Pick<Jejak, "tabel" | "aksi">): { ikon: string; warna: WarnaJejak; arti: string } {
  if (j.aksi === "hapus" || j.aksi === "keluar") return { ikon: "✖", warna: "bahaya", arti: "Penghapusan" };
  if (j.aksi === "ubah") return { ikon: "✎", warna: "peringatan", arti: "Perubahan" };
  if (j.aksi === "bayar") return { ikon: "¤", warna: "aksen", arti: "Pembayaran" };
  if (j.tabel === "anggota") return { ikon: "☺", warna: "info", arti: "Anggota" };
  if (j.aksi === "draft") return { ikon: "☰", warna: "utama", arti: "Draft" };
  return { ikon: "⊕", warna: "aksen", arti: "Penambahan" };
}

/** The backend has no activity log yet (its table is missing), as opposed to any other failure. */
export function jejakBelumAktif(galat: { code?: string; message?: string }): boolean {
  if (galat.code === "42P01" || galat.code === "PGRST205") return true;
  const pesan = (galat.message ?? "").toLowerCase();
  return pesan.includes("jejak") && ["exist", "schema cache", "not find"].some((k) => pesan.includes(k));
}

export const PESAN_JEJAK_BELUM_AKTIF =
  "Riwayat aktivitas belum aktif. Fitur ini belum aktif di server Rimbawan. Aktivitas tim mulai tercatat setelah fitur diaktifkan; hubungi dukungan Rimbawan bila perlu.";
