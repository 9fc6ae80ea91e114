// Calls of the `login-qr` server function, with its failures worded for the user.
import type { SupabaseClient } from "@supabase/supabase-js";
import { pesanGalatFungsi, type PermintaanQr, type StatusQr } from "./loginQr";

async function panggil<T>(klien: SupabaseClient, body: Record<string, unknown>): Promise<T> {
  const { data, error } = await klien.functions.invoke("login-qr", { body });
  if (!error) return data as T;
  const jawaban = (error as { context?: unknown }).context;
  if (jawaban instanceof Response) {
    const isi: unknown = await jawaban.json().catch(() => undefined);
    throw new Error(pesanGalatFungsi(jawaban.status, isi));
  }
  throw new Error(pesanGalatFungsi(undefined, undefined));
}

export interface PortLoginQr {
  buat(perangkat: string): Promise<Omit<PermintaanQr, "dibuat">>;
  status(id: string, rahasia: string): Promise<{ status: StatusQr; token_hash?: string }>;
}

export function fungsiLoginQr(klien: SupabaseClient): PortLoginQr {
  return {
    buat: (perangkat) => panggil(klien, { aksi: "buat", perangkat }),
    status: (id, rahasia) => panggil(klien, { aksi: "status", id, rahasia }),
  };
}
