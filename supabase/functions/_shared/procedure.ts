// The functions' logic lives in database procedures answering {"status", "isi"}; these call one
// through the project's REST API and turn its answer into the HTTP response it describes.
export interface Answer {
  status: number;
  isi: unknown;
}

export function json(status: number, isi: unknown): Response {
  return new Response(JSON.stringify(isi), { status, headers: { "Content-Type": "application/json" } });
}

export const answerResponse = (a: Answer): Response => json(a.status, a.isi);

export const onlyPost = (): Response => json(405, { galat: "Gunakan POST." });

/**
 * Calls public.NAME with the given key and bearer token. A refusal by the REST API itself (a bad or
 * expired token) comes back as its status with its message as galat.
 */
export async function callProcedure<T extends Answer>(
  url: string, name: string, args: Record<string, unknown>, apikey: string, authorization: string,
): Promise<T> {
  const res = await fetch(`${url}/rest/v1/rpc/${name}`, {
    method: "POST",
    headers: { apikey, Authorization: authorization, "Content-Type": "application/json" },
    body: JSON.stringify(args),
  });
  const body = await res.json().catch(() => null);
  if (!res.ok) {
    const pesan = typeof body?.message === "string" ? body.message : "Permintaan ditolak.";
    return { status: res.status, isi: { galat: pesan } } as T;
  }
  return body as T;
}
