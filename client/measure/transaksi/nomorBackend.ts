// The team's highest note number for a period, asked of the backend so staff who see only their own
// transactions still number after everyone else. Offline, or against a backend without the procedure, the
// local snapshot is all there is and the answer is "nothing known".
import type { SupabaseClient } from "@supabase/supabase-js";
import { GalatBackend, galatJaringan, galatSementara, tabelTidakAda } from "../../cloud/galat";

export const BATAS_NOMOR_MS = 8000;

export type TanyaNomor = (periode: string) => Promise<number | undefined>;

export function tanyaNomorBackend(klien: SupabaseClient, pid: string, online: () => boolean): TanyaNomor {
  return async (periode) => {
    if (!online()) return undefined;
    try {
      const { data, error, status } = await klien
        .rpc("nomor_nota_terakhir", { pid, p_periode: periode })
        .abortSignal(AbortSignal.timeout(BATAS_NOMOR_MS));
      if (error) throw new GalatBackend(error, status);
      const n = Number(data);
      return Number.isFinite(n) ? n : undefined;
    } catch (galat) {
      if (galatJaringan(galat, online()) || galatSementara(galat) || tabelTidakAda(galat)) return undefined;
      if (galat instanceof Error && galat.name === "AbortError") return undefined;
      throw galat;
    }
  };
}
