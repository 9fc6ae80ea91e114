// The undo and redo stacks of the wide layout, in memory only.
import type { Tally } from "../tally";

export const BATAS_URUNGKAN = 100;

export interface RiwayatUbah<T = Record<string, Tally>> {
  urungkan: T[];
  ulangi: T[];
  /** The cell being typed into: further edits there join the step already pushed. */
  selKetik?: string;
}

export function riwayatKosong<T>(): RiwayatUbah<T> {
  return { urungkan: [], ulangi: [] };
}

/**
 * Records a change from `sebelum`. Typing again into the cell of the last step (`selKetik`) adds no step; any
 * other change pushes `sebelum`, drops the oldest beyond 100 and clears redo.
 */
export function catatUbah<T>(r: RiwayatUbah<T>, sebelum: T, selKetik?: string): RiwayatUbah<T> {
  if (selKetik !== undefined && selKetik === r.selKetik) return r;
  return { urungkan: [...r.urungkan, sebelum].slice(-BATAS_URUNGKAN), ulangi: [], selKetik };
}

/** Undo: the state to show and the stacks after it, or null with nothing to undo. */
export function urungkan<T>(r: RiwayatUbah<T>, sekarang: T): { keadaan: T; riwayat: RiwayatUbah<T> } | null {
  const keadaan = r.urungkan.at(-1);
  if (keadaan === undefined) return null;
  return { keadaan, riwayat: { urungkan: r.urungkan.slice(0, -1), ulangi: [...r.ulangi, sekarang] } };
}

export function ulangi<T>(r: RiwayatUbah<T>, sekarang: T): { keadaan: T; riwayat: RiwayatUbah<T> } | null {
  const keadaan = r.ulangi.at(-1);
  if (keadaan === undefined) return null;
  return { keadaan, riwayat: { urungkan: [...r.urungkan, sekarang], ulangi: r.ulangi.slice(0, -1) } };
}
