// Notifications as the screen shows them: day groups, filter chips, a mark and colour per item and the
// page a notification opens. Marks and routes read the titles the backend triggers write.
import { keWaktu, selisihHari } from "../../format/tanggal";
import type { IdHalaman } from "../../frame/daftarHalaman";

export interface Notifikasi {
  id: number;
  tabel: string;
  aksi: string;
  ref_id: string;
  judul: string;
  isi: string;
  pelaku_nama: string;
  cabang_nama: string;
  dibuat: string;
  dibaca: string | null;
}

export const KOLOM_NOTIFIKASI = "id, tabel, aksi, ref_id, judul, isi, pelaku_nama, cabang_nama, dibuat, dibaca";

export const KELOMPOK_HARI = ["Hari ini", "Kemarin", "7 hari terakhir", "Lebih lama"] as const;
export type KelompokHari = (typeof KELOMPOK_HARI)[number];

/** The day group of a time, by local calendar dates. */
export function kelompokHari(waktu: Date, sekarang: Date): KelompokHari {
  const hari = selisihHari(waktu, sekarang);
  if (hari <= 0) return "Hari ini";
  if (hari === 1) return "Kemarin";
  return hari <= 7 ? "7 hari terakhir" : "Lebih lama";
}

/** Non-empty day groups in order, each keeping the list's order. */
export function kelompokkan<T extends { dibuat: string }>(daftar: readonly T[], sekarang: Date) {
  const peta = new Map<KelompokHari, T[]>();
  for (const n of daftar) {
    const k = kelompokHari(keWaktu(n.dibuat), sekarang);
    peta.set(k, [...(peta.get(k) ?? []), n]);
  }
  return KELOMPOK_HARI.filter((k) => peta.has(k)).map((judul) => ({ judul, isi: peta.get(judul)! }));
}

export type Saringan = "semua" | "belum" | "transaksi" | "kas" | "utang" | "tim";

export function cocokSaringan(n: Pick<Notifikasi, "tabel" | "dibaca">, saringan: Saringan): boolean {
  switch (saringan) {
    case "semua":
      return true;
    case "belum":
      return n.dibaca === null;
    case "transaksi":
      return n.tabel === "rekap";
    case "tim":
      return n.tabel === "anggota";
    default:
      return n.tabel === saringan;
  }
}

export interface Tanda {
  ikon: string;
  warna: "merah" | "hijau" | "biru" | "kuning" | "abu";
}

export function tandaNotifikasi(n: Notifikasi): Tanda {
  if (n.aksi === "hapus") return { ikon: "✕", warna: "merah" };
  if (n.judul.startsWith("Koreksi stok")) return { ikon: "⚖", warna: "kuning" };
  if (n.judul.startsWith("Tutup kas")) return { ikon: "✓", warna: n.isi.includes("cocok") ? "hijau" : "kuning" };
  if (n.judul.toLowerCase().includes("penjualan") || n.judul.includes("masuk")) return { ikon: "↓", warna: "hijau" };
  if (n.aksi === "keluar") return { ikon: "☺", warna: "abu" };
  return { ikon: "✎", warna: "biru" };
}

/** The page a notification opens; a deleted record has none. */
export function ruteNotifikasi(n: Notifikasi): IdHalaman | undefined {
  if (n.aksi === "hapus") return undefined;
  switch (n.tabel) {
    case "rekap":
      return n.judul.startsWith("Koreksi stok") ? "stok" : "riwayat";
    case "kas":
    case "utang":
    case "upah":
      return n.tabel;
    case "anggota":
      return "tim";
    default:
      return undefined;
  }
}
