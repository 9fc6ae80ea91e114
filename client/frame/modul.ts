// Which optional book modules the business uses, from the business profile in the device settings. With no
// usable profile every module shows.
import type { Modul } from "./hak";

const KEGIATAN = ["beli_log", "jual_log", "dagang_olahan", "sawmill", "veneer"];

interface ProfilUsaha {
  kegiatan?: unknown;
  pekerja?: unknown;
  panjar?: unknown;
  makelar?: unknown;
  armada?: unknown;
}

export function modulRelevan(profil: ProfilUsaha | undefined): (m: Modul) => boolean {
  const kegiatan = Array.isArray(profil?.kegiatan) ? profil.kegiatan.filter((k) => KEGIATAN.includes(k)) : [];
  if (!profil || kegiatan.length === 0) return () => true;
  const ada = (k: string) => kegiatan.includes(k);
  const relevan: Record<Modul, boolean> = {
    upah: profil.pekerja === true || ada("sawmill") || ada("veneer"),
    labaMuatan: (ada("beli_log") && ada("jual_log")) || ada("dagang_olahan"),
    panjar: profil.panjar === true,
    makelar: profil.makelar === true,
    armada: profil.armada === true,
    sawmill: ada("sawmill"),
    veneer: ada("veneer"),
  };
  return (m) => relevan[m];
}

export function bacaProfilUsaha(): ProfilUsaha | undefined {
  try {
    const profil: unknown = JSON.parse(localStorage.getItem("rimbawan-web-profil") ?? "null");
    const usaha = (profil as { profilUsaha?: unknown } | null)?.profilUsaha;
    return typeof usaha === "object" && usaha !== null ? (usaha as ProfilUsaha) : undefined;
  } catch {
    return undefined;
  }
}
