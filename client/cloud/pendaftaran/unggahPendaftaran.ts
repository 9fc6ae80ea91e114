// Photos of a public registration: compressed like every attachment, then stored once (never
// overwritten) in the form's own folder, which is the only place its upload rules accept.
import type { SupabaseClient } from "@supabase/supabase-js";
import { uuidBaru } from "../idPengajuan";
import { terjemahkanGalat } from "../terjemahGalat";
import { pesanDari } from "../../photos/galatFoto";
import { kompres } from "../../photos/kompres";

export const BUCKET_PENDAFTARAN = "pendaftaran";
export const PESAN_UNGGAH_DITOLAK = "Unggah foto ditolak: form sudah ditutup atau tidak menerima foto.";

export function pesanUnggah(galat: unknown): string {
  const teks = pesanDari(galat);
  if (["row-level", "policy", "403", "unauthorized"].some((k) => teks.toLowerCase().includes(k))) return PESAN_UNGGAH_DITOLAK;
  return terjemahkanGalat(galat instanceof Error ? galat : { message: teks });
}

/** Stores the photo and gives its path; fails with the text to show. */
export async function unggahFotoPendaftaran(klien: SupabaseClient, berkas: File, pid: string, kode: string): Promise<string> {
  try {
    const { blob } = await kompres(berkas);
    const path = `${pid}/${kode}/${uuidBaru()}.jpg`;
    const { error } = await klien.storage.from(BUCKET_PENDAFTARAN).upload(path, blob, { contentType: "image/jpeg", upsert: false });
    if (error) throw error;
    return path;
  } catch (g) {
    throw new Error(pesanUnggah(g), { cause: g });
  }
}
