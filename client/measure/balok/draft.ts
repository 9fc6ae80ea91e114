// Drafts of counted tabs, kept only in this browser (newest first, at most 50), each with a full copy of
// its tab so it can be opened after the tab was changed or deleted.
import { bacaIsian, type IsianBalok } from "./isian";
import { bacaTab, type TabBalok } from "./tab";

export const DRAFT_MAKS = 50;

export interface DraftBalok {
  id: string;
  /** ISO time. */
  tanggal: string;
  tab: TabBalok;
  isian: IsianBalok;
}

/** The stored list; drafts whose tab or counts cannot be read are dropped. */
export function bacaDraft(mentah: unknown): DraftBalok[] {
  if (!Array.isArray(mentah)) return [];
  const hasil: DraftBalok[] = [];
  for (const d of mentah) {
    if (!d || typeof d !== "object") continue;
    const r = d as Record<string, unknown>;
    const tab = bacaTab(r.tab);
    const isian = bacaIsian(r.isian);
    if (typeof r.id !== "string" || typeof r.tanggal !== "string" || !tab || Object.keys(isian).length === 0) continue;
    hasil.push({ id: r.id, tanggal: r.tanggal, tab, isian });
  }
  return hasil.slice(0, DRAFT_MAKS);
}

/** The draft at the front (replacing an older copy with the same id), the oldest pushed out past 50. */
export function simpanKeDaftar(daftar: readonly DraftBalok[], draft: DraftBalok): DraftBalok[] {
  return [draft, ...daftar.filter((d) => d.id !== draft.id)].slice(0, DRAFT_MAKS);
}

export function hapusDariDaftar(daftar: readonly DraftBalok[], id: string): DraftBalok[] {
  return daftar.filter((d) => d.id !== id);
}
