// The page's backend clients. The session is kept in local storage so the desktop can open the last
// account offline; e-mail links in the address are read by this client's own start-up, not the library.
import { createClient } from "@supabase/supabase-js";
import type { Konfigurasi } from "../konfigurasi";

export const KUNCI_SESI = "rimbawan-web-auth";

export function buatKlien(k: Konfigurasi) {
  return createClient(k.supabaseUrl, k.supabaseAnonKey, {
    auth: { storageKey: KUNCI_SESI, persistSession: true, autoRefreshToken: true, detectSessionInUrl: false },
  });
}

/** For creating another person's account without touching the signed-in session. */
export function buatKlienSementara(k: Konfigurasi) {
  return createClient(k.supabaseUrl, k.supabaseAnonKey, {
    auth: { storageKey: "rimbawan-web-sementara", persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
  });
}
