// The session the auth client keeps in local storage. The desktop opens the last account from it when
// the backend cannot be reached, even with an expired access token: the sync engine refreshes the token
// before it delivers anything.
import type { Session } from "@supabase/supabase-js";
import { KUNCI_SESI } from "./klien";

export function sesiTersimpan(simpanan: Pick<Storage, "getItem">): Session | undefined {
  try {
    const isi = JSON.parse(simpanan.getItem(KUNCI_SESI) ?? "null") as Partial<Session> | null;
    return isi?.user?.id && isi.refresh_token ? (isi as Session) : undefined;
  } catch {
    return undefined;
  }
}
