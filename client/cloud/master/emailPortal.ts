// The portal e-mail of the supplier dialog, sent through the `undang-supplier` server function.
import type { SupabaseClient } from "@supabase/supabase-js";
import { panggilFungsi } from "../akun/fungsiLoginQr";
import { normalEmail } from "../akun/operasiAkun";
import type { Supplier } from "./rekamanMaster";

export const BELUM_DIPASANG = "Pengirim email portal belum dipasang di server (undang-supplier).";

/** The mail can go only to what is stored: portal access on, with the same e-mail as in the form. */
export function bisaKirimEmailPortal(tersimpan: Supplier | undefined, draft: Pick<Supplier, "portal" | "email">): boolean {
  const email = normalEmail(draft.email ?? "");
  return !!tersimpan?.portal && !!draft.portal && email !== "" && normalEmail(tersimpan.email ?? "") === email;
}

export function pesanEmailTerkirim(jawab: { jenis?: unknown; email?: unknown }): string {
  const email = typeof jawab.email === "string" ? jawab.email : "";
  return jawab.jenis === "undangan"
    ? `Email undangan & panduan masuk portal dikirim ke ${email}.`
    : `Email pemberitahuan & tautan masuk portal dikirim ke ${email} (akun sudah ada).`;
}

/** Sends the mail; gives the notice text, or throws the worded failure. */
export async function kirimEmailPortal(klien: SupabaseClient, pid: string, supplierId: string): Promise<string> {
  const jawab = await panggilFungsi<{ jenis?: unknown; email?: unknown }>(klien, "undang-supplier", { pid, supplierId }, BELUM_DIPASANG);
  return pesanEmailTerkirim(jawab ?? {});
}
