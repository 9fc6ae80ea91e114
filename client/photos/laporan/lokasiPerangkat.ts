// The device's location service, asked once with high accuracy; every outcome is a sentence for the screen.
import type { Lokasi } from "./tampilan";

export const PESAN_LOKASI = {
  kasar: "Lokasi dari jaringan (kurang akurat). Di laptop tanpa GPS, akurasi bisa ratusan meter.",
  ditolak: "Izin lokasi ditolak. Klik ikon gembok di bilah alamat → Lokasi → Izinkan, lalu coba lagi.",
  habis: "Lokasi tidak ditemukan (waktu habis). Coba lagi di tempat terbuka.",
  gagal: "Lokasi tidak ditemukan.",
  tanpaLayanan: "Browser ini tidak mendukung lokasi.",
} as const;

export interface HasilLokasi {
  lokasi?: Lokasi;
  pesan?: string;
}

export function mintaLokasi(layanan: Geolocation | null = globalThis.navigator?.geolocation ?? null): Promise<HasilLokasi> {
  if (!layanan) return Promise.resolve({ pesan: PESAN_LOKASI.tanpaLayanan });
  return new Promise((selesai) => {
    layanan.getCurrentPosition(
      (pos) => {
        const { latitude: lat, longitude: lon, accuracy } = pos.coords;
        selesai({ lokasi: { lat, lon, akurasi: accuracy }, ...(accuracy > 500 ? { pesan: PESAN_LOKASI.kasar } : {}) });
      },
      (g) =>
        selesai({
          pesan: g.code === g.PERMISSION_DENIED ? PESAN_LOKASI.ditolak : g.code === g.TIMEOUT ? PESAN_LOKASI.habis : PESAN_LOKASI.gagal,
        }),
      { enableHighAccuracy: true, timeout: 20_000, maximumAge: 300_000 },
    );
  });
}
