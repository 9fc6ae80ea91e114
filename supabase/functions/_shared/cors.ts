// Browsers call the functions from the app's own origin, so every answer allows any origin and the
// headers the client library sends; a preflight gets an empty yes.
export const corsHeaders: Record<string, string> = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Headers": "authorization, x-client-info, apikey, content-type",
  "Access-Control-Allow-Methods": "POST, OPTIONS",
};

/** The handler's answer with the CORS headers, and preflights answered before it runs. */
export function withCors<A extends unknown[]>(
  handler: (req: Request, ...rest: A) => Promise<Response>,
): (req: Request, ...rest: A) => Promise<Response> {
  return async (req, ...rest) => {
    if (req.method === "OPTIONS") return new Response("ok", { headers: corsHeaders });
    const res = await handler(req, ...rest);
    const headers = new Headers(res.headers);
    for (const [k, v] of Object.entries(corsHeaders)) headers.set(k, v);
    return new Response(res.body, { status: res.status, headers });
  };
}
