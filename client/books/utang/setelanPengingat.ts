// Reminder settings, per browser and account. Reading never fails: anything unreadable gives the defaults.
export const KUNCI_PENGINGAT = "rimbawan-web-pengingat-tempo";
export const PILIHAN_HARI = [3, 7, 14, 30] as const;

export interface SetelanPengingat {
  hariDepan: number;
  notifBrowser: boolean;
}

export const SETELAN_AWAL: SetelanPengingat = { hariDepan: 7, notifBrowser: false };

export function kunciTerakhir(uid: string): string {
  return `${KUNCI_PENGINGAT}-terakhir:${uid}`;
}

export function bacaSetelan(simpanan: Pick<Storage, "getItem">): SetelanPengingat {
  try {
    const nilai = JSON.parse(simpanan.getItem(KUNCI_PENGINGAT) ?? "null") as Partial<SetelanPengingat> | null;
    const hari = (PILIHAN_HARI as readonly unknown[]).includes(nilai?.hariDepan) ? Number(nilai!.hariDepan) : 7;
    return { hariDepan: hari, notifBrowser: nilai?.notifBrowser === true };
  } catch {
    return { ...SETELAN_AWAL };
  }
}

/** Stores the settings and tells the other readers in this window (the frame's reminder, the page). */
export function tulisSetelan(simpanan: Pick<Storage, "setItem">, s: SetelanPengingat): void {
  try {
    simpanan.setItem(KUNCI_PENGINGAT, JSON.stringify(s));
  } catch {
    // A full or blocked storage only loses the choice for the next visit.
  }
  window.dispatchEvent(new CustomEvent(KUNCI_PENGINGAT, { detail: s }));
}

export function amatiSetelan(f: (s: SetelanPengingat) => void): () => void {
  const dengar = (e: Event) => f((e as CustomEvent<SetelanPengingat>).detail);
  window.addEventListener(KUNCI_PENGINGAT, dengar);
  return () => window.removeEventListener(KUNCI_PENGINGAT, dengar);
}
