// The login-qr function: a browser that is not signed in asks for a QR sign-in request and polls
// it. Everything past the method is the database's fungsi_login_qr, called as the service role with
// the client's address for its rate limits.
import { withCors } from "./cors.ts";
import { answerResponse, callProcedure, onlyPost } from "./procedure.ts";
import type { Settings } from "./settings.ts";

export function loginQr(s: Settings): (req: Request, alamat: string) => Promise<Response> {
  return withCors(async (req: Request, alamat: string) => {
    if (req.method !== "POST") return onlyPost();
    const jawaban = await callProcedure(s.url, "fungsi_login_qr", { p_isi: await req.text(), p_alamat: alamat },
      s.serviceRoleKey, `Bearer ${s.serviceRoleKey}`);
    return answerResponse(jawaban);
  });
}
