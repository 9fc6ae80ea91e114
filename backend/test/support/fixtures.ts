// Shared set-up of the conformance suites: a backend with the fixture tables, and clients.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { ROOT, startBackend, type Backend, type BackendOptions } from "./backend.ts";

export const FIXTURES = join(ROOT, "backend/test/fixtures/migrations");

export function startFixtureBackend(options: BackendOptions = {}): Promise<Backend> {
  return startBackend({
    ...options,
    migrations: [FIXTURES, ...(options.migrations ?? [])],
    env: { RIMBAWAN_AUTH_MAIL_INTERVAL: "0", ...options.env },
  });
}

export function client(backend: Backend, key = backend.anonKey): SupabaseClient {
  return createClient(backend.url, key, { auth: { persistSession: false, autoRefreshToken: false } });
}

export interface OutboxMail {
  to: string;
  type: string;
  link: string;
  code: string;
  token_hash: string;
  redirect_to: string;
}

/** The newest mail in the backend's outbox for an address. */
export function lastMail(backend: Backend, to: string): OutboxMail | undefined {
  const dir = join(backend.dataDir, "outbox");
  const mails = readdirSync(dir)
    .sort()
    .map((f) => JSON.parse(readFileSync(join(dir, f), "utf8")) as OutboxMail)
    .filter((m) => m.to === to);
  return mails.at(-1);
}

let counter = 0;
export function uniqueEmail(prefix = "uji"): string {
  counter += 1;
  return `${prefix}-${process.pid}-${Date.now()}-${counter}@contoh.id`;
}

/** A signed-in client for a fresh confirmed user (the fixture backend auto-confirms). */
export async function signedIn(backend: Backend): Promise<{ db: SupabaseClient; userId: string }> {
  const db = client(backend);
  const email = uniqueEmail();
  const { data, error } = await db.auth.signUp({ email, password: "rahasia-123" });
  if (error || !data.session) throw error ?? new Error("no session");
  return { db, userId: data.user!.id };
}
