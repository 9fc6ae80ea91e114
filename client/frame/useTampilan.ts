import { useSyncExternalStore } from "react";
import { amatiTampilan, tampilanSaatIni, type Tampilan } from "./tampilan";

export function useTampilan(): Tampilan {
  return useSyncExternalStore(amatiTampilan, tampilanSaatIni);
}
