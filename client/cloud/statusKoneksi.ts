// The connection state the indicator shows and the engine consults, computed from the last five probes.
import type { Warna } from "./mesinSinkron";

/** A probe's latency in milliseconds, or null for a failed probe. */
export type HasilProbe = number | null;

export interface StatusKoneksi {
  warna: Warna;
  judul: string;
  rincian: string;
  latensi?: number;
  dicek?: number;
  memeriksa: boolean;
}

export interface KeadaanLuar {
  online: boolean;
  desktop: boolean;
  adaSaluran: boolean;
  realtimeTersambung: boolean;
}

export const PANJANG_RIWAYAT = 5;
export const AMBANG_LAMBAT_MS = 1500;
export const JEDA_HIJAU_MS = 20_000;
export const JEDA_LAIN_MS = 7000;

export const STATUS_AWAL: StatusKoneksi = {
  warna: "kuning",
  judul: "Memeriksa koneksi…",
  rincian: "Menghubungi server cloud.",
  memeriksa: true,
};

const TEKS_OFFLINE_DESKTOP =
  "Tidak terhubung ke internet. Data terakhir tetap bisa dibuka, dan perubahan disimpan di komputer ini lalu dikirim otomatis saat online.";

// Fixed grouping rather than the browser's id-ID output, which differs between engines.
export function formatLatensi(ms: number): string {
  return `${String(Math.round(ms)).replace(/\B(?=(\d{3})+(?!\d))/g, ".")} ms`;
}

export function hitungStatus(
  riwayat: HasilProbe[],
  luar: KeadaanLuar,
): Omit<StatusKoneksi, "dicek" | "memeriksa"> {
  const terakhir = riwayat.at(-1);
  const berhasil = [...riwayat].reverse().find((h): h is number => h !== null);
  const dasar = berhasil === undefined ? {} : { latensi: berhasil };
  const s = (warna: Warna, judul: string, rincian: string) => ({ ...dasar, warna, judul, rincian });
  if (!luar.online) {
    return s(
      "merah",
      "Offline",
      luar.desktop ? TEKS_OFFLINE_DESKTOP : "Perangkat tidak terhubung ke internet. Perubahan belum bisa disimpan ke cloud.",
    );
  }
  if (riwayat.length >= 2 && riwayat.at(-1) === null && riwayat.at(-2) === null) {
    return s(
      "merah",
      "Tidak terhubung ke cloud",
      luar.desktop ? TEKS_OFFLINE_DESKTOP : "Server cloud tidak bisa dihubungi. Periksa internet Anda; data belum bisa disimpan.",
    );
  }
  if (terakhir === null) return s("kuning", "Koneksi tidak stabil", "Satu pengecekan ke server gagal. Sedang dicoba lagi…");
  if (terakhir !== undefined && terakhir > AMBANG_LAMBAT_MS) {
    return s("kuning", "Koneksi lambat", `Server merespons dalam ${formatLatensi(terakhir)}. Menyimpan bisa lebih lama.`);
  }
  if (riwayat.includes(null)) {
    return s("kuning", "Koneksi tidak stabil", "Beberapa pengecekan terakhir sempat gagal. Tunggu sampai data selesai tersimpan.");
  }
  if (luar.adaSaluran && !luar.realtimeTersambung) {
    return s(
      "kuning",
      "Sinkron langsung terputus",
      "Terhubung ke cloud, tetapi perubahan dari HP lain belum muncul otomatis. Sedang menyambung ulang…",
    );
  }
  return s(
    "hijau",
    "Terhubung ke cloud",
    berhasil === undefined ? "Koneksi baik." : `Server merespons dalam ${formatLatensi(berhasil)}.`,
  );
}
