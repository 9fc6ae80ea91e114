// The owner's access editor as list operations. A missing list means every key but `gaji`; the salary
// right is kept apart, so a list that names all twelve keys still reads "Semua menu".
import { KUNCI_AKSES, KUNCI_GAJI } from "../organisasi/hak";

export type Akses = readonly string[] | null | undefined;

export const SEMUA_KUNCI: readonly string[] = KUNCI_AKSES.map((k) => k.kunci);

const tanpaGaji = (l: readonly string[]) => l.filter((k) => k !== KUNCI_GAJI);

export function semuaKunci(l: Akses): boolean {
  return !l || SEMUA_KUNCI.every((k) => l.includes(k));
}

export function punyaGaji(l: Akses): boolean {
  return (l ?? []).includes(KUNCI_GAJI);
}

/** The list to store for the keys `l` and the salary flag. */
export function simpanAkses(l: Akses, gaji: boolean): string[] | null {
  const semua = semuaKunci(l);
  if (!gaji) return semua ? null : tanpaGaji(l!);
  return semua ? [...SEMUA_KUNCI, KUNCI_GAJI] : [...tanpaGaji(l!), KUNCI_GAJI];
}

export function ubahKunci(l: Akses, kunci: string, centang: boolean): string[] | null {
  const dasar = tanpaGaji(l ?? SEMUA_KUNCI).filter((k) => k !== kunci);
  const baru = centang ? [...dasar, kunci] : dasar;
  return simpanAkses(baru, punyaGaji(l));
}

export function ubahGaji(l: Akses): string[] | null {
  return simpanAkses(l ? tanpaGaji(l) : null, !punyaGaji(l));
}

/** A key's checkbox: ticked when the list is missing or names it. */
export function kunciTercentang(l: Akses, kunci: string): boolean {
  return !l || l.includes(kunci);
}

/** What viewers other than the owner see of a staff member's keys. */
export function ringkasanAkses(l: Akses): string {
  const gaji = punyaGaji(l) ? " + gaji" : "";
  if (semuaKunci(l)) return `Semua menu${gaji}`;
  return `${tanpaGaji(l!).length} menu${gaji}`;
}
