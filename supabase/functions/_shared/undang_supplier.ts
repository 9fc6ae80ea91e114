// The undang-supplier function: a member holding kontak mails a supplier the way into the portal.
// The database's fungsi_undang_supplier, run as the caller, decides who may ask, how often, and
// whether the supplier gets an invitation or a sign-in link; this hands that mail to the project's
// auth service with the service role, so it is never an open mail relay.
import { withCors } from "./cors.ts";
import { answerResponse, callProcedure, onlyPost, type Answer } from "./procedure.ts";
import type { Settings } from "./settings.ts";

interface Izin extends Answer {
  kirim?: { jalur: string; isi: unknown };
  gagal?: { sering: Answer; kirim: Answer };
}

export function undangSupplier(s: Settings): (req: Request) => Promise<Response> {
  return withCors(async (req) => {
    if (req.method !== "POST") return onlyPost();
    const jawaban = await callProcedure<Izin>(s.url, "fungsi_undang_supplier", { p_isi: await req.text() },
      s.anonKey, req.headers.get("Authorization") ?? `Bearer ${s.anonKey}`);
    if (jawaban.status !== 200 || !jawaban.kirim || !jawaban.gagal) return answerResponse(jawaban);
    const kirim = await fetch(`${s.url}${jawaban.kirim.jalur}?redirect_to=${encodeURIComponent(s.portalUrl)}`, {
      method: "POST",
      headers: {
        apikey: s.serviceRoleKey, Authorization: `Bearer ${s.serviceRoleKey}`, "Content-Type": "application/json",
      },
      body: JSON.stringify(jawaban.kirim.isi),
    });
    await kirim.body?.cancel();
    if (kirim.ok) return answerResponse(jawaban);
    return answerResponse(kirim.status === 429 ? jawaban.gagal.sering : jawaban.gagal.kirim);
  });
}
