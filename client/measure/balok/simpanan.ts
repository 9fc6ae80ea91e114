// The calculator's per-browser state inside the document settings object: counts per tab, the active tab,
// the open draft, and the drafts list. Counts are a convenience and a failed write of them is let go; a
// failed draft write is reported, since the user asked for the draft to be kept.
import { pengaturanKini, simpanPengaturan } from "../../documents/pengaturan";
import { bacaDraft, type DraftBalok } from "./draft";
import { bacaIsian, type IsianBalok } from "./isian";

export interface KeadaanBalok {
  isian: Record<string, IsianBalok>;
  aktif: string;
  draft?: string;
}

export function bacaKeadaan(): KeadaanBalok {
  const k = pengaturanKini().kalkulatorBalok as Record<string, unknown> | undefined;
  const isian: Record<string, IsianBalok> = {};
  const mentah = k && typeof k.isian === "object" && k.isian ? (k.isian as Record<string, unknown>) : {};
  for (const [id, v] of Object.entries(mentah)) isian[id] = bacaIsian(v);
  return {
    isian,
    aktif: typeof k?.aktif === "string" ? k.aktif : "",
    ...(typeof k?.draft === "string" ? { draft: k.draft } : {}),
  };
}

export function simpanKeadaan(k: KeadaanBalok): void {
  try {
    simpanPengaturan({ kalkulatorBalok: k });
  } catch {
    // Storage full or disabled: the counts stay on screen until the page is left.
  }
}

export function bacaDaftarDraft(): DraftBalok[] {
  return bacaDraft(pengaturanKini().draftBalok);
}

/** False when the browser refused to keep the list. */
export function simpanDaftarDraft(daftar: readonly DraftBalok[]): boolean {
  try {
    simpanPengaturan({ draftBalok: daftar });
    return true;
  } catch {
    return false;
  }
}
