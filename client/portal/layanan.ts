// The portal's calls to the backend: supplier accounts and the portal procedures. Failures are
// thrown as they come; the portal words them.
import type { AuthError, SupabaseClient } from "@supabase/supabase-js";
import { normalEmail } from "../cloud/akun/operasiAkun";
import { bacaDataPortal, bacaHargaPortal, bacaMerek, type DataPortal, type HargaPortal, type Merek } from "./data";

function periksa<T extends { error: AuthError | { message: string } | null }>(j: T): T {
  if (j.error) throw j.error;
  return j;
}

export function layananPortal(klien: SupabaseClient, alamatPortal: string) {
  const auth = klien.auth;
  const rpc = async (nama: string) => periksa(await klien.rpc(nama)).data as unknown;
  return {
    async daftar(email: string, sandi: string, nama: string): Promise<void> {
      const { data } = periksa(
        await auth.signUp({
          email: normalEmail(email),
          password: sandi,
          options: { data: { peran: "supplier", portal_supplier: true, nama: nama.trim() }, emailRedirectTo: alamatPortal },
        }),
      );
      // An address that already has an account is answered like a fresh sign-up, only without identities.
      if (data.user && Array.isArray(data.user.identities) && data.user.identities.length === 0) {
        throw new Error("User already registered");
      }
    },
    async masuk(email: string, sandi: string): Promise<void> {
      periksa(await auth.signInWithPassword({ email: normalEmail(email), password: sandi }));
    },
    async kirimUlang(email: string): Promise<void> {
      periksa(await auth.resend({ type: "signup", email: normalEmail(email), options: { emailRedirectTo: alamatPortal } }));
    },
    async verifikasi(email: string, kode: string): Promise<void> {
      periksa(await auth.verifyOtp({ type: "signup", email: normalEmail(email), token: kode.trim() }));
    },
    async lupaSandi(email: string): Promise<void> {
      periksa(await auth.resetPasswordForEmail(normalEmail(email), { redirectTo: alamatPortal }));
    },
    async sandiBaru(sandi: string): Promise<void> {
      periksa(await auth.updateUser({ password: sandi }));
    },
    async pasangSesi(accessToken: string, refreshToken: string): Promise<void> {
      periksa(await auth.setSession({ access_token: accessToken, refresh_token: refreshToken }));
    },
    async tukarKode(kode: string): Promise<void> {
      periksa(await auth.exchangeCodeForSession(kode));
    },
    async keluar(): Promise<void> {
      await auth.signOut({ scope: "local" });
    },
    async sesi(): Promise<{ email: string; nama: string } | undefined> {
      const { data } = await auth.getSession();
      const user = data.session?.user;
      if (!user) return undefined;
      const nama = user.user_metadata?.nama;
      return { email: user.email ?? "", nama: typeof nama === "string" ? nama : "" };
    },
    async klaim(): Promise<number> {
      return Number(await rpc("klaim_akun_supplier")) || 0;
    },
    async data(): Promise<DataPortal[]> {
      return bacaDataPortal(await rpc("portal_supplier"));
    },
    async harga(): Promise<HargaPortal[]> {
      return bacaHargaPortal(await rpc("harga_portal_supplier"));
    },
    async merek(): Promise<Merek[]> {
      try {
        return bacaMerek(await rpc("merek_portal_supplier"));
      } catch {
        return [];
      }
    },
  };
}

export type LayananPortal = ReturnType<typeof layananPortal>;
