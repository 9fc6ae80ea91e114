// Where the field form settings live: in this browser at once, and in the account's user metadata so
// every device of the account prints the same form.
import type { SupabaseClient } from "@supabase/supabase-js";
import { KUNCI_AKUN_FORM, KUNCI_FORM_LAPANGAN, normalisasiSetelan, type SetelanForm } from "./setelan";

export const STATUS_SINKRON = {
  memuat: "Memuat setelan dari cloud…",
  tersimpan: "Setelan tersimpan di cloud — sama di semua perangkat akun ini.",
  menyimpan: "Menyimpan setelan ke cloud…",
  gagal: "Belum tersimpan ke cloud (koneksi?) — setelan aman di browser ini dan dikirim lagi saat diubah atau jendela ini dibuka lagi.",
} as const;

export function bacaBrowser(): SetelanForm | null {
  try {
    const teks = globalThis.localStorage?.getItem(KUNCI_FORM_LAPANGAN);
    return teks ? normalisasiSetelan(JSON.parse(teks)) : null;
  } catch {
    return null;
  }
}

export function simpanBrowser(s: SetelanForm): void {
  globalThis.localStorage?.setItem(KUNCI_FORM_LAPANGAN, JSON.stringify(s));
}

export interface AkunSetelan {
  baca(): Promise<SetelanForm | null>;
  tulis(s: SetelanForm): Promise<void>;
}

/** The signed-in user's own metadata, read fresh from the backend rather than from a cached session. */
export function akunSupabase(klien: SupabaseClient): AkunSetelan {
  return {
    async baca() {
      const { data, error } = await klien.auth.getUser();
      if (error) throw error;
      const mentah: unknown = data.user?.user_metadata?.[KUNCI_AKUN_FORM];
      return mentah ? normalisasiSetelan(mentah) : null;
    },
    async tulis(s) {
      const { error } = await klien.auth.updateUser({ data: { [KUNCI_AKUN_FORM]: s } });
      if (error) throw error;
    },
  };
}
