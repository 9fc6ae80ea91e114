// What the user reads when a tab cannot be saved.

export const PESAN_KIND_DITOLAK =
  "Server belum menerima tab Kalkulator Balok. Pemilik perlu menjalankan supabase/balok-1.0.89.sql di Supabase → SQL Editor (sama dengan aplikasi HP 1.0.89).";

/** A backend whose table does not list the beam kind yet answers with its check constraint's name. */
export function pesanGagalTab(galat: unknown): string {
  const teks = galat instanceof Error ? galat.message : typeof galat === "string" ? galat : String((galat as { message?: unknown })?.message ?? galat);
  return /master_jenis_check|violates check constraint/i.test(teks) ? PESAN_KIND_DITOLAK : teks;
}
