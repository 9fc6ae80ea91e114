// What each end remembers of a pairing in the browser's local storage, so the same phone reconnects
// without a new scan while the pairing lasts.

export const KUNCI_DESKTOP = "rimbawan-kamera-hp";
export const kunciHp = (id: string) => `rimbawan-kamera-hp-${id}`;

export interface PasanganDesktop {
  id: string;
  uid: string;
  hp: string;
  sampai: number;
}

export interface PasanganHp {
  dari: string;
  /** Pairing expiry in ms; 0 or absent when none is known. */
  sampai?: number;
}

function baca(simpanan: Storage, kunci: string): Record<string, unknown> | undefined {
  try {
    const isi: unknown = JSON.parse(simpanan.getItem(kunci) ?? "null");
    return isi && typeof isi === "object" ? (isi as Record<string, unknown>) : undefined;
  } catch {
    return undefined;
  }
}

/** The saved pairing when it belongs to this user, has a phone and has not run out. */
export function bacaPasanganDesktop(simpanan: Storage, uid: string, sekarang: number): PasanganDesktop | undefined {
  const s = baca(simpanan, KUNCI_DESKTOP);
  if (!s || s.uid !== uid || typeof s.id !== "string" || !/^[0-9a-f]{32}$/.test(s.id)) return undefined;
  if (typeof s.hp !== "string" || s.hp === "" || typeof s.sampai !== "number" || s.sampai <= sekarang) return undefined;
  return { id: s.id, uid, hp: s.hp, sampai: s.sampai };
}

export function simpanPasanganDesktop(simpanan: Storage, p: PasanganDesktop) {
  simpanan.setItem(KUNCI_DESKTOP, JSON.stringify(p));
}

/** Reads and clears the desktop's pairing, whoever it belonged to: for ending it at sign-out. */
export function ambilPasanganDesktop(simpanan: Storage): { id: string } | undefined {
  const s = baca(simpanan, KUNCI_DESKTOP);
  simpanan.removeItem(KUNCI_DESKTOP);
  return s && typeof s.id === "string" && /^[0-9a-f]{32}$/.test(s.id) ? { id: s.id } : undefined;
}

export function hapusPasanganDesktop(simpanan: Storage) {
  simpanan.removeItem(KUNCI_DESKTOP);
}

export function bacaPasanganHp(simpanan: Storage, id: string): PasanganHp | undefined {
  const s = baca(simpanan, kunciHp(id));
  if (!s || typeof s.dari !== "string" || !/^[0-9a-f]{16}$/.test(s.dari)) return undefined;
  return { dari: s.dari, sampai: typeof s.sampai === "number" ? s.sampai : undefined };
}

export function simpanPasanganHp(simpanan: Storage, id: string, p: PasanganHp) {
  simpanan.setItem(kunciHp(id), JSON.stringify(p));
}
