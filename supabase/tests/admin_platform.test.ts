// The platform-administrator question: true only for a user the operator listed, whatever the
// caller's sign-up metadata says; the list itself is out of every client's reach.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";

let backend: Backend;
const buat = (key: string) => createClient(backend.url, key, { auth: { persistSession: false, autoRefreshToken: false } });

async function daftar(email: string, data: object = {}): Promise<{ id: string; klien: SupabaseClient }> {
  const klien = buat(backend.anonKey);
  const { data: j, error } = await klien.auth.signUp({ email, password: "kata-sandi-uji-1", options: { data } });
  assert.equal(error, null);
  return { id: j.user!.id, klien };
}

let admin: Awaited<ReturnType<typeof daftar>>;
let biasa: Awaited<ReturnType<typeof daftar>>;
let mengaku: Awaited<ReturnType<typeof daftar>>;

before(async () => {
  backend = await startBackend();
  admin = await daftar("operator@platform.test");
  biasa = await daftar("biasa@usaha.test");
  mengaku = await daftar("mengaku@usaha.test", { peran: "admin_platform", admin_platform: true, role: "service_role" });
  const { error } = await buat(backend.serviceKey).from("admin_platform").insert({ user_id: admin.id });
  assert.equal(error, null);
});
after(() => backend.stop());

describe("saya_admin_platform", () => {
  test("answers exactly true only for a listed operator", async () => {
    assert.equal((await admin.klien.rpc("saya_admin_platform")).data, true);
    for (const k of [biasa, mengaku]) assert.equal((await k.klien.rpc("saya_admin_platform")).data, false);
    assert.ok((await buat(backend.anonKey).rpc("saya_admin_platform")).error, "anonymous callers are refused");
  });

  test("clients cannot read or extend the list", async () => {
    for (const k of [admin, biasa, mengaku]) {
      const baca = await k.klien.from("admin_platform").select("*");
      assert.ok(baca.error || (baca.data ?? []).length === 0, "the list is not readable");
      const tulis = await k.klien.from("admin_platform").insert({ user_id: k.id });
      assert.ok(tulis.error, "a client cannot list itself");
    }
    assert.equal((await mengaku.klien.rpc("saya_admin_platform")).data, false);
  });
});
