// QR sign-in: the browser's request and poll through the login-qr server function (which alone may
// call their procedures), and the phone's scan and answer (the signed-in phone account).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";

let backend: Backend;
let layanan: SupabaseClient;
const buat = (key: string) => createClient(backend.url, key, { auth: { persistSession: false, autoRefreshToken: false } });

async function hp(email: string): Promise<{ id: string; klien: SupabaseClient }> {
  const klien = buat(backend.anonKey);
  const { data, error } = await klien.auth.signUp({ email, password: "kata-sandi-uji-1" });
  assert.equal(error, null);
  return { id: data.user!.id, klien };
}

/** Calls the server function as a browser that is not signed in; gives the HTTP status and body. */
async function fungsi(body: unknown): Promise<{ status: number; data: Record<string, unknown> }> {
  const res = await fetch(`${backend.url}/functions/v1/login-qr`, {
    method: "POST",
    headers: { Authorization: `Bearer ${backend.anonKey}`, apikey: backend.anonKey, "Content-Type": "application/json" },
    body: typeof body === "string" ? body : JSON.stringify(body),
  });
  return { status: res.status, data: (await res.json()) as Record<string, unknown> };
}

async function permintaan(): Promise<{ id: string; rahasia: string; kode: string; berlaku_detik: number }> {
  const { data, error } = await buat(backend.anonKey).functions.invoke("login-qr", { body: { aksi: "buat", perangkat: "Chrome · Linux" } });
  assert.equal(error, null);
  return data;
}

async function status(id: string, rahasia: string) {
  const j = await fungsi({ aksi: "status", id, rahasia });
  return j.status === 200 ? { data: j.data, error: null } : { data: null, error: { status: j.status, galat: j.data.galat } };
}

let pemilikHp: Awaited<ReturnType<typeof hp>>;
let hpLain: Awaited<ReturnType<typeof hp>>;

before(async () => {
  backend = await startBackend();
  layanan = buat(backend.serviceKey);
  pemilikHp = await hp("hp@qr.test");
  hpLain = await hp("lain@qr.test");
});
after(() => backend.stop());

describe("login_qr", () => {
  test("scan, pick the right number, and the browser signs in with the token released once", async () => {
    const p = await permintaan();
    assert.match(p.kode, /^[0-9]{2}$/);
    assert.equal(p.berlaku_detik, 120);
    assert.deepEqual((await status(p.id, p.rahasia)).data, { status: "menunggu" });

    const pindai = await pemilikHp.klien.rpc("login_qr_pindai", { p_id: p.id });
    assert.equal(pindai.error, null);
    assert.equal(pindai.data.perangkat, "Chrome · Linux");
    assert.equal(new Set(pindai.data.pilihan).size, 3);
    assert.ok(pindai.data.pilihan.includes(p.kode));
    assert.deepEqual((await status(p.id, p.rahasia)).data, { status: "dipindai" });

    assert.ok((await hpLain.klien.rpc("login_qr_pindai", { p_id: p.id })).error, "a second phone cannot take it over");
    assert.ok((await hpLain.klien.rpc("login_qr_jawab", { p_id: p.id, p_kode: p.kode })).error, "nor answer it");
    assert.equal((await pemilikHp.klien.rpc("login_qr_jawab", { p_id: p.id, p_kode: p.kode })).data, "disetujui");

    assert.deepEqual((await status(p.id, "salah")).error, { status: 404, galat: "Permintaan login tidak dikenal." });
    const masuk = (await status(p.id, p.rahasia)).data as { status: string; token_hash: string } | null;
    assert.ok(masuk);
    assert.equal(masuk.status, "masuk");
    assert.deepEqual((await status(p.id, p.rahasia)).data, { status: "masuk" }, "the token comes only once");

    const browser = buat(backend.anonKey);
    const { data, error } = await browser.auth.verifyOtp({ type: "magiclink", token_hash: masuk.token_hash });
    assert.equal(error, null);
    assert.equal(data.user?.id, pemilikHp.id);
    assert.ok((await buat(backend.anonKey).auth.verifyOtp({ type: "magiclink", token_hash: masuk.token_hash })).error);
  });

  test("a wrong number refuses the request for good", async () => {
    const p = await permintaan();
    await pemilikHp.klien.rpc("login_qr_pindai", { p_id: p.id });
    const salah = String(((Number(p.kode) - 10 + 1) % 90) + 10).padStart(2, "0");
    assert.equal((await pemilikHp.klien.rpc("login_qr_jawab", { p_id: p.id, p_kode: salah })).data, "ditolak");
    assert.deepEqual((await status(p.id, p.rahasia)).data, { status: "ditolak" });
    assert.ok((await pemilikHp.klien.rpc("login_qr_jawab", { p_id: p.id, p_kode: p.kode })).error);
  });

  test("the function answers bad requests with a galat, and needs a project token", async () => {
    assert.deepEqual(await fungsi({ aksi: "hapus" }), { status: 400, data: { galat: "Aksi tidak dikenal." } });
    assert.deepEqual(await fungsi("{"), { status: 400, data: { galat: "Permintaan tidak sah." } });
    assert.deepEqual(await fungsi({ aksi: "status", id: "bukan-uuid", rahasia: "x" }), { status: 400, data: { galat: "Permintaan tidak sah." } });
    const tanpaToken = await fetch(`${backend.url}/functions/v1/login-qr`, { method: "POST", body: "{}" });
    assert.equal(tanpaToken.status, 401);
  });

  test("browsers and phones cannot reach the other side's calls or the table", async () => {
    const p = await permintaan();
    assert.ok((await layanan.rpc("login_qr_status", { p_id: p.id, p_rahasia: p.rahasia })).data, "the service role can");
    for (const k of [buat(backend.anonKey), pemilikHp.klien]) {
      assert.ok((await k.rpc("login_qr_buat", { p_perangkat: "x" })).error);
      assert.ok((await k.rpc("login_qr_status", { p_id: p.id, p_rahasia: p.rahasia })).error);
      const baca = await k.from("login_qr").select("*");
      assert.ok(baca.error || (baca.data ?? []).length === 0);
    }
    assert.ok((await buat(backend.anonKey).rpc("login_qr_pindai", { p_id: p.id })).error, "scanning needs a signed-in phone");
  });
});
