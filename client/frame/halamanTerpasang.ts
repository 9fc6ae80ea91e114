// The pages that are built, by id. A page adds itself here; until then the frame opens its placeholder and
// the hubs leave its card out.
import type { ComponentType } from "react";
import type { IdHalaman } from "./daftarHalaman";
import { HalamanJenisKayu } from "./halaman/HalamanJenisKayu";

export const HALAMAN_TERPASANG: Partial<Record<IdHalaman, ComponentType>> = {
  jenis: HalamanJenisKayu,
};
