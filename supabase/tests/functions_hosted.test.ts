// The edge functions a hosted project runs (supabase/functions), run here against our backend as if
// it were that project, answer exactly like the backend's built-in functions: all sit on the same
// database procedures, so a case is played through each and the answers compared. Each runs twice:
// its web-standard handler in Node, and its index.ts under Deno. The hosted gateway's own token
// check is the platform's and is not played here.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { SupabaseClient } from "@supabase/supabase-js";
import { ROOT, startBackend, type Backend } from "../../backend/test/support/backend.ts";
import { lastMail } from "../../backend/test/support/fixtures.ts";
import { sql } from "../../backend/test/support/minted_users.ts";
import { loginQr } from "../functions/_shared/login_qr.ts";
import { undangSupplier } from "../functions/_shared/undang_supplier.ts";
import { denoCheck, denoServe, type DenoServer } from "./support/deno.ts";
import { newClient, signUp, supplier, usaha, type Usaha } from "./support/usaha.ts";

let backend: Backend;
type Fungsi = Record<string, (req: Request) => Promise<Response>>;
let hosted: Fungsi;
let deno: Fungsi;
const servers: DenoServer[] = [];
// The built-in function sees the test's loopback connection; the Node handler is given the same.
const ALAMAT = "127.0.0.1";
const ENTRIES = { "login-qr": "login-qr/index.ts", "undang-supplier": "undang-supplier/index.ts" };
const FUNCTIONS = join(ROOT, "supabase/functions");

/**
 * A fetch that serves /functions/v1/NAME with the given functions and sends everything else to the
 * backend, so a supabase-js client calls them as it would on a project.
 */
const fetchVia = (fungsi: Fungsi): typeof fetch => async (input, init) => {
  const req = new Request(input, init);
  const name = /^\/functions\/v1\/([^/]+)$/.exec(new URL(req.url).pathname)?.[1];
  return name && fungsi[name] ? fungsi[name](req) : fetch(req);
};

async function teruskan(req: Request, url: string): Promise<Response> {
  const body = req.method === "GET" ? undefined : await req.arrayBuffer();
  return fetch(url, { method: req.method, headers: req.headers, body });
}

type Jalur = "bawaan" | "node" | "deno";
const JALUR: Jalur[] = ["bawaan", "node", "deno"];

interface Jawaban {
  status: number;
  isi: unknown;
}

/** Calls a function through supabase-js `functions` as the given client (anon when none). */
async function panggil(jalur: Jalur, fn: string, body: object | string, options: { token?: string; method?: "GET" | "POST" } = {}): Promise<Jawaban> {
  const client = newClient(backend, jalur === "bawaan" ? {} : { fetch: fetchVia(jalur === "node" ? hosted : deno) });
  const headers = options.token ? { Authorization: `Bearer ${options.token}` } : undefined;
  const method = options.method ?? "POST";
  const { data, error } = await client.functions.invoke(fn, { body: method === "GET" ? undefined : body, headers, method });
  if (!error) return { status: 200, isi: data };
  const res = (error as { context?: Response }).context;
  assert.ok(res instanceof Response, `${fn}: ${String(error)}`);
  return { status: res.status, isi: await res.json() };
}

const token = async (c: SupabaseClient) => (await c.auth.getSession()).data.session!.access_token;

/** Random values by their form, so two fresh requests compare equal. */
function bentuk(v: unknown): unknown {
  if (typeof v === "string") {
    if (/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(v)) return "<uuid>";
    if (/^[0-9a-f]{64}$/.test(v)) return "<hex64>";
    if (/^[0-9]{2}$/.test(v)) return "<kode>";
    return v;
  }
  if (v && typeof v === "object") return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, bentuk(x)]));
  return v;
}

before(async () => {
  backend = await startBackend();
  const settings = { url: backend.url, anonKey: backend.anonKey, serviceRoleKey: backend.serviceKey, portalUrl: `${backend.url}/supplier/` };
  const login = loginQr(settings);
  hosted = { "login-qr": (req) => login(req, ALAMAT), "undang-supplier": undangSupplier(settings) };
  // What a hosted project gives its functions, and the one secret they need set.
  const env = {
    SUPABASE_URL: backend.url, SUPABASE_ANON_KEY: backend.anonKey, SUPABASE_SERVICE_ROLE_KEY: backend.serviceKey,
    RIMBAWAN_PORTAL_URL: settings.portalUrl,
  };
  deno = {};
  for (const [name, entry] of Object.entries(ENTRIES)) {
    const server = await denoServe(join(FUNCTIONS, entry), env);
    servers.push(server);
    deno[name] = (req) => teruskan(req, server.url);
  }
});
after(async () => {
  await Promise.all(servers.map((s) => s.stop()));
  await backend.stop();
});

test("the edge functions type-check under Deno", () => {
  denoCheck(Object.values(ENTRIES).map((e) => join(FUNCTIONS, e)));
});

describe("login-qr on a hosted project", () => {
  test("answers every request like the built-in function", async () => {
    const galat = (status: number, pesan: string) => ({ status, isi: { galat: pesan } });
    const cases: [string, object | string, Jawaban, ("GET" | "POST")?][] = [
      ["a new request", { aksi: "buat", perangkat: "Chrome · Linux" },
        { status: 200, isi: { id: "<uuid>", rahasia: "<hex64>", kode: "<kode>", berlaku_detik: 120 } }],
      ["an unknown action", { aksi: "hapus" }, galat(400, "Aksi tidak dikenal.")],
      ["no action", {}, galat(400, "Aksi tidak dikenal.")],
      ["a body that is not JSON", "{", galat(400, "Permintaan tidak sah.")],
      ["a JSON array", "[1]", galat(400, "Permintaan tidak sah.")],
      ["an id that is no uuid", { aksi: "status", id: "bukan-uuid", rahasia: "x" }, galat(400, "Permintaan tidak sah.")],
      ["an unknown request", { aksi: "status", id: randomUUID(), rahasia: "x" }, galat(404, "Permintaan login tidak dikenal.")],
      ["GET", {}, galat(405, "Gunakan POST."), "GET"],
    ];
    for (const [what, body, expected, method] of cases) {
      for (const jalur of JALUR) {
        const r = await panggil(jalur, "login-qr", body, { method });
        assert.deepEqual({ status: r.status, isi: bentuk(r.isi) }, expected, `${what} (${jalur})`);
      }
    }
  });

  test("a request made through one function signs the browser in once, whichever function polls", async () => {
    const p = (await panggil("deno", "login-qr", { aksi: "buat", perangkat: "Firefox" })).isi as { id: string; rahasia: string; kode: string };
    const hp = await signUp(backend, "hp@hosted.test");
    assert.deepEqual((await panggil("bawaan", "login-qr", { aksi: "status", id: p.id, rahasia: p.rahasia })).isi, { status: "menunggu" });
    assert.equal((await hp.client.rpc("login_qr_pindai", { p_id: p.id })).data.perangkat, "Firefox");
    assert.equal((await hp.client.rpc("login_qr_jawab", { p_id: p.id, p_kode: p.kode })).data, "disetujui");

    const masuk = await panggil("node", "login-qr", { aksi: "status", id: p.id, rahasia: p.rahasia });
    const { token_hash } = masuk.isi as { status: string; token_hash: string };
    assert.deepEqual(bentuk(masuk.isi), { status: "masuk", token_hash: "<hex64>" });
    assert.deepEqual(await panggil("bawaan", "login-qr", { aksi: "status", id: p.id, rahasia: p.rahasia }),
      { status: 200, isi: { status: "masuk" } }, "the token is released only once");
    const { data, error } = await newClient(backend).auth.verifyOtp({ type: "magiclink", token_hash });
    assert.equal(error, null);
    assert.equal(data.user?.id, hp.id);
  });

  test("all of them count one rate limit per client address", async () => {
    // What the earlier tests asked for already counts, so go until one of them refuses.
    let r: Jawaban = { status: 200, isi: null };
    for (let i = 0; i < 40 && r.status === 200; i++) r = await panggil(JALUR[i % JALUR.length], "login-qr", { aksi: "buat" });
    const refusal = { status: 429, isi: { galat: "Terlalu sering meminta QR. Tunggu sebentar lalu coba lagi." } };
    assert.deepEqual(r, refusal);
    for (const jalur of JALUR) assert.deepEqual(await panggil(jalur, "login-qr", { aksi: "buat" }), refusal, jalur);
    const lain = await loginQr({ url: backend.url, anonKey: backend.anonKey, serviceRoleKey: backend.serviceKey, portalUrl: "" })(
      new Request("http://127.0.0.1/functions/v1/login-qr", { method: "POST", body: JSON.stringify({ aksi: "buat" }) }), "127.0.0.2");
    assert.equal(lain.status, 200, "another address still may");
  });
});

describe("undang-supplier on a hosted project", () => {
  let a: Usaha;
  let b: Usaha;

  before(async () => {
    a = await usaha(backend, "a");
    b = await usaha(backend, "b");
    await signUp(backend, "ada@pemasok.test", { peran: "supplier" });
    await supplier(a, "ada", { kode: "SUP-0001", nama: "Bu Ada", email: "ada@pemasok.test", portal: true });
    await supplier(a, "baru1", { kode: "SUP-0002", nama: "Pak Satu", email: "satu@pemasok.test", portal: true });
    await supplier(a, "baru2", { kode: "SUP-0003", nama: " Pak Dua ", email: "Dua@pemasok.test", portal: true });
    await supplier(a, "baru3", { kode: "SUP-0006", nama: "Pak Tiga", email: "tiga@pemasok.test", portal: true });
    await supplier(a, "mati", { kode: "SUP-0004", nama: "Pak Mati", email: "mati@pemasok.test" });
    await supplier(a, "tanpa", { kode: "SUP-0005", nama: "Tanpa Email", portal: true });
  });

  test("refuses like the built-in function", async () => {
    const galat = (status: number, pesan: string) => ({ status, isi: { galat: pesan } });
    const cases: [string, SupabaseClient | null, object | string, Jawaban, ("GET" | "POST")?][] = [
      ["not signed in", null, { pid: a.id, supplierId: "ada" }, galat(401, "Masuk dulu untuk mengirim email portal.")],
      ["staff without kontak", a.tanpaKontak, { pid: a.id, supplierId: "ada" }, galat(403, "Tidak punya akses ke data supplier usaha ini.")],
      ["owner of another company", b.pemilik, { pid: a.id, supplierId: "ada" }, galat(403, "Tidak punya akses ke data supplier usaha ini.")],
      ["another company's supplier id", b.pemilik, { pid: b.id, supplierId: "ada" }, galat(404, "Supplier tidak ditemukan.")],
      ["portal off", a.pemilik, { pid: a.id, supplierId: "mati" }, galat(400, "Akses portal supplier ini belum dinyalakan.")],
      ["no e-mail", a.pemilik, { pid: a.id, supplierId: "tanpa" }, galat(400, "Email supplier belum diisi dengan benar.")],
      ["a company id that is no uuid", a.pemilik, { pid: "bukan-uuid", supplierId: "ada" }, galat(400, "Permintaan tidak sah.")],
      ["a body that is not JSON", a.pemilik, "{", galat(400, "Permintaan tidak sah.")],
      ["GET", a.pemilik, {}, galat(405, "Gunakan POST."), "GET"],
    ];
    for (const [what, who, body, expected, method] of cases) {
      for (const jalur of JALUR) {
        const r = await panggil(jalur, "undang-supplier", body, { token: who ? await token(who) : undefined, method });
        assert.deepEqual(r, expected, `${what} (${jalur})`);
      }
    }
  });

  test("mails an invitation or a sign-in link through the project's auth service, as the built-in one does", async () => {
    const undang = async (jalur: Jalur, supplierId: string) =>
      panggil(jalur, "undang-supplier", { pid: a.id, supplierId }, { token: await token(a.pemilik) });

    assert.deepEqual(await undang("bawaan", "baru1"), { status: 200, isi: { jenis: "undangan", email: "satu@pemasok.test" } });
    assert.deepEqual(await undang("node", "baru2"), { status: 200, isi: { jenis: "undangan", email: "dua@pemasok.test" } });
    assert.deepEqual(await undang("deno", "baru3"), { status: 200, isi: { jenis: "undangan", email: "tiga@pemasok.test" } });
    assert.equal(lastMail(backend, "tiga@pemasok.test")!.redirect_to, `${backend.url}/supplier/`);
    const undangan = lastMail(backend, "dua@pemasok.test")!;
    assert.equal(undangan.type, "invite");
    assert.equal(undangan.redirect_to, `${backend.url}/supplier/`);
    assert.equal(sql(backend, `select raw_user_meta_data->>'peran' || ' ' || (raw_user_meta_data->>'nama') from auth.users where email = 'dua@pemasok.test'`),
      "supplier Pak Dua");

    assert.deepEqual(await undang("deno", "ada"), { status: 200, isi: { jenis: "pemberitahuan", email: "ada@pemasok.test" } });
    assert.equal(lastMail(backend, "ada@pemasok.test")!.type, "magiclink");

    // The auth service mails one address only so often; both functions pass that on alike.
    for (const [jalur, supplierId, email] of [["node", "baru1", "satu"], ["deno", "baru2", "dua"], ["bawaan", "baru3", "tiga"], ["node", "ada", "ada"]] as const) {
      assert.deepEqual(await undang(jalur, supplierId), {
        status: 429, isi: { galat: `Email portal ke ${email}@pemasok.test baru saja dikirim. Tunggu sebentar lalu coba lagi.` },
      }, `${supplierId} (${jalur})`);
    }
  });

  test("answers preflights and every answer for browsers", async () => {
    for (const [jalur, fungsi] of [["node", hosted], ["deno", deno]] as const) {
      const pre = await fungsi["undang-supplier"](new Request("http://127.0.0.1/functions/v1/undang-supplier", {
        method: "OPTIONS", headers: { Origin: "http://127.0.0.1:5173", "Access-Control-Request-Method": "POST" },
      }));
      assert.equal(pre.status, 200, jalur);
      assert.equal(pre.headers.get("access-control-allow-origin"), "*", jalur);
      assert.deepEqual(pre.headers.get("access-control-allow-headers")!.split(/,\s*/).sort(),
        ["apikey", "authorization", "content-type", "x-client-info"], jalur);
      const refusal = await fungsi["login-qr"](new Request("http://127.0.0.1/functions/v1/login-qr", { method: "POST", body: "{" }));
      assert.equal(refusal.status, 400, jalur);
      assert.equal(refusal.headers.get("access-control-allow-origin"), "*", jalur);
      assert.equal(refusal.headers.get("content-type"), "application/json", jalur);
    }
  });
});
