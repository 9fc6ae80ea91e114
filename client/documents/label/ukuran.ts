// Type sizes of one label in millimetres, chosen so every row fits the label's height.
import type { TampilanLabel } from "./baris";
import { SKALA_BESAR, type TemplateLabel } from "./template";

export interface UkuranLabel {
  /** Padding inside the label. */
  padding: number;
  baris: number;
  judul: number;
  tinggiBaris: number;
  /** Size of each enlarged row's value, by row id. */
  besar: Record<string, number>;
}

const FAKTOR_HURUF = { kecil: 0.85, sedang: 1, besar: 1.15 } as const;
const RUANG_JUDUL = { standar: 1.43, kepala: 1.95, kotak: 1.75 } as const;
const SKALA_JUDUL = { standar: 1.05, kepala: 1.3, kotak: 1.15 } as const;

export function ukuranLabel(t: TemplateLabel, v: TampilanLabel): UkuranLabel {
  const p = Math.min(2, 0.05 * t.tinggi);
  const c = Math.min(4.2, Math.max(2, t.lebar / 22)) * FAKTOR_HURUF[t.huruf];
  const l = t.desain === "kotak" ? 1.45 : 1.3;
  const skala = SKALA_BESAR[t.skalaBesar];
  const u = t.tinggi - 2 * p;
  const jumlahBesar = v.baris.filter((b) => b.besar).length;
  const d = (v.baris.length - jumlahBesar) * l + jumlahBesar * skala * 1.18 + (v.judul ? RUANG_JUDUL[t.desain] : 0);
  const f = d === 0 ? c : Math.max(1.2, Math.min(c, u / d));
  const besar: Record<string, number> = {};
  for (const b of v.baris) {
    if (!b.besar) continue;
    const ruang = t.lebar - 2 * p - 1 - (b.nama.length * f * 0.56 + 1.5);
    besar[b.id] = Math.max(f, Math.min(f * skala, ruang / Math.max(1, b.nilai.length * 0.6)));
  }
  return { padding: p, baris: f, judul: f * SKALA_JUDUL[t.desain], tinggiBaris: l, besar };
}
