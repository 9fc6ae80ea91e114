// Calls of the server functions (`login-qr` here), with their failures worded for the user.
import type { SupabaseClient } from "@supabase/supabase-js";
import { pesanGalatFungsi, type PermintaanQr, type StatusQr } from "./loginQr";

/** Calls a server function; `belumDipasang` words a 404 without a message (the function is missing). */
export async function panggilFungsi<T>(
  klien: SupabaseClient,
  nama: string,
  body: Record<string, unknown>,
  belumDipasang?: string,
): Promise<T> {
  const { data, error } = await klien.functions.invoke(nama, { body });
  if (!error) return data as T;
  const jawaban = (error as { context?: unknown }).context;
  if (jawaban instanceof Response) {
    const isi: unknown = await jawaban.json().catch(() => undefined);
    throw new Error(pesanGalatFungsi(jawaban.status, isi, belumDipasang));
  }
  throw new Error(pesanGalatFungsi(undefined, undefined));
}

const panggil = <T,>(klien: SupabaseClient, body: Record<string, unknown>) => panggilFungsi<T>(klien, "login-qr", body);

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
