// The portal invitation a newly approved supplier with an e-mail receives, through the server
// function that alone may create accounts and send mail.
import type { SupabaseClient } from "@supabase/supabase-js";

/** The success notice; fails with the text to show. */
export async function undangPortal(klien: SupabaseClient, pid: string, supplierId: string): Promise<string> {
  const { data, error } = await klien.functions.invoke("undang-supplier", { body: { pid, supplierId } });
  if (error) {
    const res = (error as { context?: unknown }).context;
    if (!(res instanceof Response)) throw new Error("Tidak bisa menghubungi server. Periksa koneksi.");
    const isi = (await res.json().catch(() => ({}))) as { galat?: string };
    if (res.status === 404 && !isi.galat) throw new Error("Pengirim email portal belum dipasang di server (undang-supplier).");
    throw new Error(isi.galat || `Gagal (${res.status}).`);
  }
  const { jenis, email } = data as { jenis: string; email: string };
  return jenis === "undangan"
    ? `Email undangan & panduan masuk portal dikirim ke ${email}.`
    : `Email pemberitahuan & tautan masuk portal dikirim ke ${email} (akun sudah ada).`;
}
