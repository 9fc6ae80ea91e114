// The real backend for client tests of calls that reach it: started once per test file, with users signed
// up on it and companies made by their owners.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { afterAll, beforeAll } from "vitest";
import { startBackend, type Backend } from "../../../backend/test/support/backend";
import { backendOrganisasi } from "../organisasi/backendOrganisasi";
import { dariBaris } from "../organisasi/keanggotaan";

export function backendNyata(awalan: string) {
  let backend: Backend | undefined;
  let no = 0;
  beforeAll(async () => {
    backend = await startBackend();
  }, 60_000);
  afterAll(() => backend?.stop());

  const pengguna = async (): Promise<{ uid: string; db: SupabaseClient }> => {
    const db = createClient(backend!.url, backend!.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
    const { data, error } = await db.auth.signUp({ email: `${awalan}-${process.pid}-${++no}@contoh.id`, password: "kata-sandi-uji-1" });
    if (error) throw error;
    return { uid: data.user!.id, db };
  };

  /** A new owner with a company of that name. */
  const usaha = async (nama: string) => {
    const pemilik = await pengguna();
    const port = backendOrganisasi(pemilik.db);
    await port.buatPerusahaan({ nama, namaSaya: "Pemilik", provinsi: "Jawa Barat", kabupaten: "Garut", alamat: "" });
    const pid = dariBaris(await port.anggota(pemilik.uid))!.perusahaan.id;
    return { ...pemilik, pid };
  };

  return { pengguna, usaha };
}
