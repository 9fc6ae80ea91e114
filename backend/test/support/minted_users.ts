// Users and companies made straight in the database, with access tokens signed by the backend's
// own secret: for suites that need signed-in callers but do not test sign-up itself.
import { createHmac, randomUUID } from "node:crypto";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import WebSocket from "ws";
import type { Backend } from "./backend.ts";

/** Runs SQL as the database superuser; gives psql's unaligned output. */
export function sql(backend: Backend, text: string): string {
  return execFileSync(
    "psql",
    ["-h", join(backend.dataDir, "run"), "-U", "postgres", "-d", "postgres", "-X", "-q", "-A", "-t",
      "-v", "ON_ERROR_STOP=1", "-c", text],
    { encoding: "utf8" },
  ).trim();
}

function base64url(data: string | Buffer): string {
  return Buffer.from(data).toString("base64url");
}

export function signToken(backend: Backend, claims: Record<string, unknown>): string {
  const { jwt_secret: secret } = JSON.parse(readFileSync(join(backend.dataDir, "keys.json"), "utf8"));
  const input = `${base64url(JSON.stringify({ alg: "HS256", typ: "JWT" }))}.${base64url(JSON.stringify(claims))}`;
  return `${input}.${createHmac("sha256", secret).update(input).digest("base64url")}`;
}

export interface MintedUser {
  id: string;
  email: string;
  token: string;
}

export function mintUser(backend: Backend, email: string, lifetimeSeconds = 3600): MintedUser {
  const id = randomUUID();
  sql(backend, `insert into auth.users (id, aud, role, email, created_at) values
    ('${id}', 'authenticated', 'authenticated', '${email}', now())`);
  const now = Math.floor(Date.now() / 1000);
  const token = signToken(backend, {
    sub: id, role: "authenticated", aud: "authenticated", email, iat: now, exp: now + lifetimeSeconds,
  });
  return { id, email, token };
}

/** A company with its main branch; `anggota` lists [user, peran, akses] rows. */
export function mintCompany(
  backend: Backend,
  nama: string,
  anggota: [MintedUser, "pemilik" | "petugas", string[] | null][],
): string {
  const id = randomUUID();
  sql(backend, `insert into public.perusahaan (id, nama) values ('${id}', '${nama}');
    insert into public.cabang (perusahaan_id, nama) values ('${id}', 'Pusat');`);
  for (const [user, peran, akses] of anggota) {
    const list = akses === null ? "null" : `array[${akses.map((a) => `'${a}'`).join(",")}]::text[]`;
    sql(backend, `insert into public.anggota (perusahaan_id, user_id, peran, akses)
      values ('${id}', '${user.id}', '${peran}', ${list})`);
  }
  return id;
}

/** A supabase-js client on the `ws` socket, signed in as `user` (or anonymous). */
export async function clientFor(
  backend: Backend,
  user: MintedUser | null,
  vsn: "1.0.0" | "2.0.0" = "2.0.0",
): Promise<SupabaseClient> {
  const client = createClient(backend.url, backend.anonKey, {
    auth: { persistSession: false, autoRefreshToken: false },
    realtime: { transport: WebSocket as never, vsn },
    ...(user ? { accessToken: async () => user.token } : {}),
  });
  // The socket takes the token before the first join, as a signed-in app's does.
  if (user) await client.realtime.setAuth(user.token);
  return client;
}
