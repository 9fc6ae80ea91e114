// Every answer of the location service ends as a place, a sentence, or both.
import { describe, expect, it } from "vitest";
import { mintaLokasi, PESAN_LOKASI } from "./lokasiPerangkat";

type Jawaban = { posisi: { latitude: number; longitude: number; accuracy: number } } | { kode: 1 | 2 | 3 };

function layanan(j: Jawaban): Geolocation {
  return {
    getCurrentPosition(berhasil, gagal, opsi) {
      expect(opsi).toEqual({ enableHighAccuracy: true, timeout: 20_000, maximumAge: 300_000 });
      if ("posisi" in j) berhasil({ coords: j.posisi } as GeolocationPosition);
      else gagal!({ code: j.kode, PERMISSION_DENIED: 1, POSITION_UNAVAILABLE: 2, TIMEOUT: 3 } as GeolocationPositionError);
    },
  } as Geolocation;
}

describe("device location", () => {
  it.each<[Jawaban, object]>([
    [{ posisi: { latitude: -1.2, longitude: 116.8, accuracy: 25 } }, { lokasi: { lat: -1.2, lon: 116.8, akurasi: 25 } }],
    [{ posisi: { latitude: -1.2, longitude: 116.8, accuracy: 800 } }, { lokasi: { lat: -1.2, lon: 116.8, akurasi: 800 }, pesan: PESAN_LOKASI.kasar }],
    [{ kode: 1 }, { pesan: PESAN_LOKASI.ditolak }],
    [{ kode: 3 }, { pesan: PESAN_LOKASI.habis }],
    [{ kode: 2 }, { pesan: PESAN_LOKASI.gagal }],
  ])("%o", async (j, harapan) => expect(await mintaLokasi(layanan(j))).toEqual(harapan));

  it("without a location service", async () => {
    expect(await mintaLokasi(null)).toEqual({ pesan: PESAN_LOKASI.tanpaLayanan });
  });
});
