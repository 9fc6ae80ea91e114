// The brand of the company last shown, remembered so the header shows its name and logo at once on
// the next visit, before the data arrive.
import type { Merek } from "./data";

export const KUNCI_MEREK = "rimbawan-portal-merek";

export function merekTersimpan(): Merek | undefined {
  try {
    const m = JSON.parse(localStorage.getItem(KUNCI_MEREK) ?? "null") as Partial<Merek> | null;
    if (!m || typeof m.pid !== "string" || typeof m.nama !== "string") return undefined;
    const logo = typeof m.logo === "string" && m.logo.startsWith("data:image/") ? m.logo : "";
    return { pid: m.pid, nama: m.nama, logo };
  } catch {
    return undefined;
  }
}

export function simpanMerek(m: Merek | undefined): void {
  try {
    if (m) localStorage.setItem(KUNCI_MEREK, JSON.stringify(m));
    else localStorage.removeItem(KUNCI_MEREK);
  } catch {
    // Private windows may refuse storage; the brand then simply is not remembered.
  }
}
