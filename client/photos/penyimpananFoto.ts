// Photos in the backend's file storage: upload after compression, removal that never fails its caller, and
// a bounded cache of local URLs for the stored photos on screen.
import type { SupabaseClient } from "@supabase/supabase-js";
import { GalatFoto, pesanPenyimpanan } from "./galatFoto";
import { kompres, type OpsiKompres } from "./kompres";
import { BUCKET, lampiranBaru, type Lampiran } from "./lampiran";

export interface HasilUnggah {
  lampiran: Lampiran;
  sourceSize: number;
  storedSize: number;
}

export async function unggahFoto(klien: SupabaseClient, berkas: File, perusahaanId: string, opsi?: OpsiKompres): Promise<HasilUnggah> {
  const hasil = await kompres(berkas, opsi);
  const lampiran = lampiranBaru(perusahaanId);
  let galat: unknown;
  try {
    ({ error: galat } = await klien.storage.from(BUCKET).upload(lampiran.path, hasil.blob, {
      contentType: "image/jpeg",
      upsert: true,
      cacheControl: "31536000",
    }));
  } catch (g) {
    galat = g;
  }
  if (galat) throw new GalatFoto(pesanPenyimpanan(galat));
  return { lampiran, sourceSize: hasil.sourceSize, storedSize: hasil.blob.size };
}

/** Deletes the stored photo. A leftover file harms no one, so a failure is not reported. */
export async function hapusFoto(klien: SupabaseClient, lampiran: Lampiran): Promise<void> {
  if (!lampiran.path) return;
  try {
    await klien.storage.from(BUCKET).remove([lampiran.path]);
  } catch {
    // ignored on purpose
  }
}

export interface PortUrl {
  buat(blob: Blob): string;
  lepas(url: string): void;
}

const urlBrowser: PortUrl = { buat: (b) => URL.createObjectURL(b), lepas: (u) => URL.revokeObjectURL(u) };

export const MAKS_CACHE = 150;

/** Local URLs by storage path, oldest dropped first; a failed fetch is not kept so it can be tried again. */
export class CacheFoto {
  private readonly entri = new Map<string, Promise<string | undefined>>();
  private readonly ambil: (path: string) => Promise<Blob>;
  private readonly url: PortUrl;

  constructor(ambil: (path: string) => Promise<Blob>, url: PortUrl = urlBrowser) {
    this.ambil = ambil;
    this.url = url;
  }

  muat(path: string): Promise<string | undefined> {
    const ada = this.entri.get(path);
    if (ada) return ada;
    const janji = this.ambil(path).then(
      (blob) => this.url.buat(blob),
      () => {
        if (this.entri.get(path) === janji) this.entri.delete(path);
        return undefined;
      },
    );
    this.entri.set(path, janji);
    while (this.entri.size > MAKS_CACHE) {
      const [tertua, url] = this.entri.entries().next().value!;
      this.entri.delete(tertua);
      void url.then((u) => u && this.url.lepas(u));
    }
    return janji;
  }
}

const cachePerKlien = new WeakMap<SupabaseClient, CacheFoto>();

/** One cache per backend client, so every strip shares it. */
export function cacheUntuk(klien: SupabaseClient): CacheFoto {
  let cache = cachePerKlien.get(klien);
  if (!cache) {
    cache = new CacheFoto(async (path) => {
      const { data, error } = await klien.storage.from(BUCKET).download(path);
      if (error || !data) throw error ?? new Error("kosong");
      return data;
    });
    cachePerKlien.set(klien, cache);
  }
  return cache;
}
