import { useMemo } from "react";
import { useCloud } from "../cloud/CloudProvider";
import { usePengaturanDokumen } from "./usePengaturanDokumen";
import { bangunUsaha, type Usaha } from "./usaha";

/** The company header for a document of the given branch (else the active one). */
export function useUsaha(cabangId?: string): Usaha {
  const cloud = useCloud();
  const p = usePengaturanDokumen();
  const perusahaan = cloud.keanggotaan?.perusahaan;
  const cabang = cloud.cabang.find((c) => c.id === (cabangId || cloud.cabangAktif));
  return useMemo(() => bangunUsaha({ perusahaan, cabang }, p), [perusahaan, cabang, p]);
}
