import { useEffect, useSyncExternalStore } from "react";
import { useCloud } from "../cloud/CloudProvider";
import { amatiPengaturan, KUNCI_PROFIL, muatUlangPengaturan, pengaturanKini, type PengaturanDokumen } from "./pengaturan";

/** The document settings, current in every open screen (and across tabs of this browser). */
export function usePengaturanDokumen(): PengaturanDokumen {
  // Another account's device settings were put in place: read this browser's object again.
  const { versiSetelan } = useCloud();
  useEffect(() => muatUlangPengaturan(), [versiSetelan]);
  useEffect(() => {
    const dariTabLain = (e: StorageEvent) => {
      if (e.key === KUNCI_PROFIL) muatUlangPengaturan();
    };
    window.addEventListener("storage", dariTabLain);
    return () => window.removeEventListener("storage", dariTabLain);
  }, []);
  return useSyncExternalStore(amatiPengaturan, pengaturanKini);
}
