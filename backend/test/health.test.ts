import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { createClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "./support/backend.ts";

describe("backend start-up", () => {
  let backend: Backend;
  before(async () => {
    backend = await startBackend();
  });
  after(async () => {
    await backend?.stop();
  });

  it("answers auth health and a supabase-js session call", async () => {
    const health = await fetch(`${backend.url}/auth/v1/health`, { headers: { apikey: backend.anonKey } });
    assert.equal(health.status, 200);
    const klien = createClient(backend.url, backend.anonKey, { auth: { persistSession: false } });
    const { data, error } = await klien.auth.getSession();
    assert.equal(error, null);
    assert.equal(data.session, null);
  });

  it("serves the web client and its settings", async () => {
    const page = await fetch(`${backend.url}/`);
    assert.equal(page.status, 200);
    assert.match(await page.text(), /<title>Rimbawan<\/title>/);
    const konfigurasi = await (await fetch(`${backend.url}/konfigurasi.json`)).json();
    assert.deepEqual(konfigurasi, { supabaseUrl: backend.url, supabaseAnonKey: backend.anonKey });
  });
});
