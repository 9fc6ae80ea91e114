// The optional book modules and whether the business profile makes each relevant. Without a usable
// profile every module is shown.

export const KEGIATAN = ["beli_log", "jual_log", "dagang_olahan", "sawmill", "veneer"] as const;

export interface ProfilUsaha {
  kegiatan: string[];
  skala?: "pemula" | "kecil" | "menengah" | "besar";
  unitSawmill?: number;
  pekerja?: boolean;
  panjar?: boolean;
  makelar?: boolean;
  armada?: boolean;
}

export type Modul = "upah" | "labaMuatan" | "panjar" | "makelar" | "armada" | "sawmill" | "veneer";

export const NAMA_MODUL: Record<Modul, string> = {
  upah: "Upah pekerja",
  labaMuatan: "Laba per muatan",
  panjar: "Uang muka (DP) supplier",
  makelar: "Komisi makelar",
  armada: "Armada & ongkos angkut",
  sawmill: "Produksi sawmill",
  veneer: "Produksi veneer",
};

/** The profile from the stored document settings, or nothing when it names no known activity. */
export function profilSah(nilai: unknown): ProfilUsaha | undefined {
  if (typeof nilai !== "object" || nilai === null) return undefined;
  const p = nilai as Partial<ProfilUsaha>;
  if (!Array.isArray(p.kegiatan)) return undefined;
  const kegiatan = p.kegiatan.filter((k): k is string => (KEGIATAN as readonly unknown[]).includes(k));
  return kegiatan.length > 0 ? { ...p, kegiatan } : undefined;
}

export function modulTampil(profil: ProfilUsaha | undefined, modul: Modul): boolean {
  if (!profil) return true;
  const ada = (k: string) => profil.kegiatan.includes(k);
  switch (modul) {
    case "upah":
      return profil.pekerja === true || ada("sawmill") || ada("veneer");
    case "labaMuatan":
      return (ada("beli_log") && ada("jual_log")) || ada("dagang_olahan");
    case "sawmill":
    case "veneer":
      return ada(modul);
    default:
      return profil[modul] === true;
  }
}

/** The profile kept in the per-browser document settings (`rimbawan-web-profil`, field `profilUsaha`). */
export function bacaProfilUsaha(simpanan: Pick<Storage, "getItem">): ProfilUsaha | undefined {
  try {
    const teks = simpanan.getItem("rimbawan-web-profil");
    return teks ? profilSah((JSON.parse(teks) as { profilUsaha?: unknown }).profilUsaha) : undefined;
  } catch {
    return undefined;
  }
}
