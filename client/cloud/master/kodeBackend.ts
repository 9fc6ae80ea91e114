// The suppliers' codes as the backend holds them, read just before codes are numbered: the device's snapshot
// may be a local copy shown after a failed load, and numbering from it could repeat a code another device
// gave meanwhile. Only this one field is read; records are still written through the store alone.
import type { SupabaseClient } from "@supabase/supabase-js";

/** Live suppliers of the company by id, each with its code, or the empty text when it has none. */
export async function readSupplierCodes(klien: SupabaseClient, pid: string): Promise<Map<string, string>> {
  const kode = new Map<string, string>();
  for (let dari = 0; ; dari += 1000) {
    const { data, error } = await klien
      .from("master")
      .select("id, kode:data->>kode")
      .eq("perusahaan_id", pid)
      .eq("jenis", "supplier")
      .is("dihapus", null)
      .order("id")
      .range(dari, dari + 999);
    if (error) throw error;
    const baris = (data ?? []) as { id: string; kode: string | null }[];
    for (const b of baris) kode.set(b.id, (b.kode ?? "").trim());
    if (baris.length < 1000) return kode;
  }
}
