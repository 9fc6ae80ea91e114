import { useSyncExternalStore } from "react";

export const KUERI_SEMPIT = "(max-width: 760px)";

function amati(f: () => void): () => void {
  const kueri = matchMedia(KUERI_SEMPIT);
  kueri.addEventListener("change", f);
  return () => kueri.removeEventListener("change", f);
}

/** True while the window is at most 760 px wide: the phone-style layout. */
export function useSempit(): boolean {
  return useSyncExternalStore(amati, () => matchMedia(KUERI_SEMPIT).matches);
}
