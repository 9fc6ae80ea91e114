// The sawn-timber parts a stored transaction carries in `balok`, read defensively: unreadable parts are
// left out.
import { bacaIsian } from "./isian";
import { bacaTab } from "./tab";
import type { BagianBalok } from "./volume";

export function bagianRekaman(r: object & { balok?: unknown }): BagianBalok[] {
  const mentah = Array.isArray(r.balok) ? (r.balok as unknown[]) : [];
  return mentah.flatMap((b) => {
    const x = (b ?? {}) as Record<string, unknown>;
    const tab = bacaTab(x.tab);
    const harga = typeof x.harga === "number" && Number.isFinite(x.harga) ? x.harga : 0;
    return tab ? [{ tab, isian: bacaIsian(x.isian), harga }] : [];
  });
}
