// The photo operations on the signed-in company's storage, for the strip and the record screens.
import { useCallback, useMemo } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { useCloud } from "../cloud/CloudProvider";
import { lampiranDari, type Lampiran } from "./lampiran";
import { cacheUntuk, hapusFoto, unggahFoto, type HasilUnggah } from "./penyimpananFoto";

export interface PortFoto {
  perusahaanId?: string;
  unggah(berkas: File, perusahaanId: string): Promise<HasilUnggah>;
  hapus(lampiran: Lampiran): Promise<void>;
  muat(path: string): Promise<string | undefined>;
}

export function usePortFoto(): PortFoto {
  const { klien, keanggotaan } = useCloud();
  const perusahaanId = keanggotaan?.perusahaan.id;
  return useMemo(
    () => ({
      perusahaanId,
      unggah: (berkas, pid) => unggahFoto(klien, berkas, pid),
      hapus: (l) => hapusFoto(klien, l),
      muat: (path) => cacheUntuk(klien).muat(path),
    }),
    [klien, perusahaanId],
  );
}

/** Removes every stored photo of a record. Record screens call it once the record's deletion went through,
 * so a failed deletion never leaves a record pointing at missing photos. */
export function hapusLampiranRekaman(klien: SupabaseClient, rekaman: Record<string, unknown>): Promise<void> {
  return Promise.all(lampiranDari(rekaman).map((l) => hapusFoto(klien, l))).then(() => undefined);
}

export function useHapusLampiran(): (rekaman: Record<string, unknown>) => Promise<void> {
  const { klien } = useCloud();
  return useCallback((rekaman) => hapusLampiranRekaman(klien, rekaman), [klien]);
}
