// A transaction's payment records follow a change of its final value: the single linked cash entry, and
// every linked debt, whose amount equalled the old value. A new value of 0 or less is never written, since
// book amounts are never negative (and a zero debt would read as settled); such records stay as they are and
// the transaction form names them in its warning, like every record that did not match.
import type { EntriKas } from "./booking/kas";
import type { Utang } from "./booking/utang";

export interface Penyesuaian<T> {
  ubah: T[];
  tetap: T[];
}

function ikuti<T extends { jumlah: number }>(daftar: readonly T[], lama: number, baru: number, boleh: boolean): Penyesuaian<T> {
  const l = Math.round(lama);
  const b = Math.round(baru);
  if (l === b) return { ubah: [], tetap: [] };
  const ubah: T[] = [];
  const tetap: T[] = [];
  for (const r of daftar) {
    if (boleh && b > 0 && r.jumlah === l) ubah.push({ ...r, jumlah: b });
    else tetap.push(r);
  }
  return { ubah, tetap };
}

/** `kas` is the transaction's payment entries (not its cost entries). */
export function kasIkutiNilai(kas: readonly EntriKas[], lama: number, baru: number): Penyesuaian<EntriKas> {
  return ikuti(kas, lama, baru, kas.length === 1);
}

export function utangIkutiNilai(utang: readonly Utang[], lama: number, baru: number): Penyesuaian<Utang> {
  return ikuti(utang, lama, baru, true);
}
