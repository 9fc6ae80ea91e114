// Where the calculator keeps what must survive a reload: the browser's local storage, mirrored on the desktop
// into the host's local store, whose file outlives the web view's own storage.
import { diDesktop } from "../../bridge/desktop";
import { bacaLokal, tulisLokal } from "../../bridge/lokal";

export const KUNCI_TALLY = "rimbawan-web-tally";
export const KUNCI_TAB = "rimbawan-web-tab-kalkulator";
export const KUNCI_KOLOM = "rimbawan-web-kolom-tally";
export const KUNCI_KETUK = "rimbawan-web-mode-ketuk";
export const KUNCI_UBAH = "rimbawan-web-ubah-hitungan";
/** Session storage: the id of a transaction another screen asked to edit. */
export const KUNCI_MINTA_UBAH = "rimbawan-web-minta-ubah-hitungan";

/** The keys mirrored to the desktop's local store. */
export const KUNCI_TAHAN = [KUNCI_TALLY, KUNCI_TAB, KUNCI_KOLOM, KUNCI_KETUK, KUNCI_UBAH] as const;

export interface Penyimpan {
  /** The stored JSON value, or undefined when missing or unreadable. */
  baca(kunci: string): unknown;
  /** False when the browser refused the write (storage full or disabled). */
  tulis(kunci: string, nilai: unknown): boolean;
  hapus(kunci: string): void;
}

/** Local storage as JSON; unreadable values count as missing, and the desktop gets a copy of every write. */
export function penyimpanBrowser(storage: Storage = window.localStorage, cermin = diDesktop()): Penyimpan {
  return {
    baca(kunci) {
      try {
        const teks = storage.getItem(kunci);
        return teks === null ? undefined : JSON.parse(teks);
      } catch {
        return undefined;
      }
    },
    tulis(kunci, nilai) {
      if (cermin) void tulisLokal(kunci, nilai);
      try {
        storage.setItem(kunci, JSON.stringify(nilai));
        return true;
      } catch {
        return false;
      }
    },
    hapus(kunci) {
      if (cermin) void tulisLokal(kunci, null);
      try {
        storage.removeItem(kunci);
      } catch {
        // Nothing to do: a key that cannot be removed is read as before.
      }
    },
  };
}

/**
 * On the desktop, fills the keys the web view lost (its storage is not guaranteed to outlive a restart)
 * from the host's store. Resolves to true when anything was restored.
 */
export async function pulihkanDariDesktop(p: Penyimpan, baca = bacaLokal): Promise<boolean> {
  if (!diDesktop()) return false;
  let ada = false;
  for (const kunci of KUNCI_TAHAN) {
    if (p.baca(kunci) !== undefined) continue;
    const nilai = await baca(kunci);
    if (nilai === undefined || nilai === null) continue;
    p.tulis(kunci, nilai);
    ada = true;
  }
  return ada;
}

/** Session storage, for the edit request. */
export function bacaSesi(kunci: string): string | null {
  try {
    return window.sessionStorage.getItem(kunci);
  } catch {
    return null;
  }
}

export function hapusSesi(kunci: string): void {
  try {
    window.sessionStorage.removeItem(kunci);
  } catch {
    // An unremovable request is ignored on the next opening like any unknown id.
  }
}
