// Putting a truck in the fleet: a vehicle of master data with the same plate key joins it, otherwise a new
// vehicle record is made.
import { kunciPlat, normalisePlate } from "../../cloud/master/simpanKontak";
import type { KendaraanArmada } from "./akunTruk";

export function tambahTruk(
  isi: { noMobil: string; sopir: string; idBaru: string },
  kendaraan: readonly KendaraanArmada[],
): { ok: true; kendaraan: KendaraanArmada } | { ok: false; pesan: string } {
  const noMobil = normalisePlate(isi.noMobil);
  const kunci = kunciPlat(noMobil);
  if (!kunci) return { ok: false, pesan: "Isi nomor polisi truk, mis. K 1234 AB." };
  const ada = kendaraan.find((v) => kunciPlat(v.noMobil ?? "") === kunci);
  if (ada) return { ok: true, kendaraan: { ...ada, armada: true } };
  return { ok: true, kendaraan: { id: isi.idBaru, noMobil, sopir: isi.sopir.trim(), catatan: "", armada: true } };
}

/** Releasing keeps the vehicle and its costs; only the fleet flag goes. */
export function lepasTruk(v: KendaraanArmada): KendaraanArmada {
  return { ...v, armada: false };
}
