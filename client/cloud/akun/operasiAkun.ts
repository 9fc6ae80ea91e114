// The account operations over the auth client. Addresses are trimmed and lower-cased, codes trimmed;
// auth failures are thrown as they come and translated by the action runner.
import type { AuthError, SupabaseClient, User } from "@supabase/supabase-js";

export const normalEmail = (email: string) => email.trim().toLowerCase();

/**
 * A sign-up of an address that already has an account: a backend that confirms at once refuses it, one
 * that mails answers like a fresh sign-up, only without identities.
 */
export function sudahTerdaftar(j: { data: { user: User | null }; error: AuthError | null }): boolean {
  if (j.error) return j.error.code === "user_already_exists" || /already registered/i.test(j.error.message);
  return !!j.data.user && Array.isArray(j.data.user.identities) && j.data.user.identities.length === 0;
}

function periksa<T extends { error: AuthError | null }>(j: T): T {
  if (j.error) throw j.error;
  return j;
}

export function operasiAkun(klien: SupabaseClient, asalPublik: () => string) {
  const alihkan = () => `${asalPublik()}/`;
  const auth = klien.auth;
  return {
    async masuk(email: string, sandi: string): Promise<void> {
      periksa(await auth.signInWithPassword({ email: normalEmail(email), password: sandi }));
    },

    async daftar(email: string, sandi: string, namaUsaha: string): Promise<"masuk" | "perlu-verifikasi"> {
      const jawab = await auth.signUp({
        email: normalEmail(email),
        password: sandi,
        options: { data: { nama_usaha: namaUsaha.trim() }, emailRedirectTo: alihkan() },
      });
      if (sudahTerdaftar(jawab)) throw new Error("Email ini sudah terdaftar. Silakan masuk.");
      return periksa(jawab).data.session ? "masuk" : "perlu-verifikasi";
    },

    async verifikasiDaftar(email: string, kode: string): Promise<void> {
      periksa(await auth.verifyOtp({ type: "signup", email: normalEmail(email), token: kode.trim() }));
    },

    async kirimUlangVerifikasi(email: string): Promise<void> {
      periksa(await auth.resend({ type: "signup", email: normalEmail(email), options: { emailRedirectTo: alihkan() } }));
    },

    async lupaSandi(email: string): Promise<void> {
      periksa(await auth.resetPasswordForEmail(normalEmail(email), { redirectTo: alihkan() }));
    },

    async resetSandi(email: string, kode: string, sandiBaru: string): Promise<void> {
      periksa(await auth.verifyOtp({ type: "recovery", email: normalEmail(email), token: kode.trim() }));
      periksa(await auth.updateUser({ password: sandiBaru }));
    },

    async ubahSandi(sandi: string): Promise<void> {
      periksa(await auth.updateUser({ password: sandi }));
    },

    async keluarPerangkatLain(): Promise<void> {
      periksa(await auth.signOut({ scope: "others" }));
    },

    async masukDenganTokenQr(tokenHash: string): Promise<void> {
      periksa(await auth.verifyOtp({ type: "magiclink", token_hash: tokenHash }));
    },
  };
}

export type OperasiAkun = ReturnType<typeof operasiAkun>;
