// Auth conformance: each flow the app uses, driven through supabase-js against a backend that
// asks for e-mail confirmation (codes and links are read from its outbox).
import assert from "node:assert/strict";
import { createHash, randomBytes, randomUUID } from "node:crypto";
import { createServer, type Socket } from "node:net";
import { after, before, describe, it } from "node:test";
import type { Backend } from "./support/backend.ts";
import { client, lastMail, startFixtureBackend, uniqueEmail } from "./support/fixtures.ts";
import { sql } from "./support/minted_users.ts";
import { createClient } from "@supabase/supabase-js";

let backend: Backend;
before(async () => {
  backend = await startFixtureBackend({ env: { RIMBAWAN_AUTH_AUTOCONFIRM: "0" } });
});
after(() => backend?.stop());

const PASSWORD = "rahasia-123";

async function confirmedUser() {
  const db = client(backend);
  const email = uniqueEmail();
  await db.auth.signUp({ email, password: PASSWORD });
  const { data, error } = await db.auth.verifyOtp({ email, token: lastMail(backend, email)!.code, type: "signup" });
  assert.equal(error, null);
  return { db, email, session: data.session!, userId: data.user!.id };
}

function fragment(location: string): URLSearchParams {
  return new URLSearchParams(location.slice(location.indexOf("#") + 1));
}

function query(location: string): URLSearchParams {
  return new URL(location).searchParams;
}

/** A client that asks for the PKCE flow; it keeps its verifiers in memory. */
function pkceClient() {
  return createClient(backend.url, backend.anonKey, {
    auth: { flowType: "pkce", persistSession: false, autoRefreshToken: false },
  });
}

/** Opens a mailed link the way a browser does, without following the redirect. */
async function click(link: string): Promise<string> {
  const res = await fetch(link, { redirect: "manual" });
  assert.equal(res.status, 303);
  return res.headers.get("location")!;
}

/** A raw auth call, as auth-js makes it; gives the status and the JSON body. */
async function authCall(path: string, body: unknown): Promise<{ status: number; body: Record<string, unknown> }> {
  const res = await fetch(`${backend.url}/auth/v1${path}`, {
    method: "POST",
    headers: { apikey: backend.anonKey, "Content-Type": "application/json", "X-Supabase-Api-Version": "2024-01-01" },
    body: JSON.stringify(body),
  });
  return { status: res.status, body: await res.json() };
}

describe("sign-up", () => {
  it("needs confirmation: the user comes back without a session and gets a code", async () => {
    const db = client(backend);
    const email = uniqueEmail();
    const { data, error } = await db.auth.signUp({
      email,
      password: PASSWORD,
      options: { data: { nama_usaha: "UD Kayu" }, emailRedirectTo: "http://evil.example/" },
    });
    assert.equal(error, null);
    assert.equal(data.session, null);
    assert.equal(data.user?.identities?.length, 1);
    assert.equal(data.user?.user_metadata.nama_usaha, "UD Kayu");
    const mail = lastMail(backend, email)!;
    assert.match(mail.code, /^\d{6}$/);
    assert.ok(!mail.link.includes("evil"), "a foreign redirect falls back to the site address");
    const signIn = await db.auth.signInWithPassword({ email, password: PASSWORD });
    assert.equal(signIn.error?.code, "email_not_confirmed");
  });

  it("an address that already has an account gets a user without identities and no mail", async () => {
    const { db, email, userId } = await confirmedUser();
    await db.auth.updateUser({ data: { nama: "Pak Rahasia" } });
    await client(backend).auth.resetPasswordForEmail(email);
    const before = lastMail(backend, email);
    const { data, error } = await client(backend).auth.signUp({ email, password: "lain-lain-1" });
    assert.equal(error, null);
    assert.deepEqual(data.user?.identities, []);
    assert.equal(data.session, null);
    assert.deepEqual(lastMail(backend, email), before);
    // Nothing of the real account shows: not its id, its metadata or when it was last mailed.
    assert.notEqual(data.user?.id, userId);
    assert.deepEqual(data.user?.user_metadata, {});
    assert.equal(data.user?.recovery_sent_at, undefined);
    assert.equal(data.user?.last_sign_in_at, undefined);
    assert.equal(data.user?.email, email);
  });

  const invalid: [string, Record<string, string>, string][] = [
    ["short password", { email: "pendek@contoh.id", password: "123" }, "weak_password"],
    ["bad e-mail", { email: "bukan-email", password: PASSWORD }, "validation_failed"],
    ["no password", { email: "kosong@contoh.id", password: "" }, "validation_failed"],
  ];
  for (const [name, creds, code] of invalid) {
    it(`refuses a ${name}`, async () => {
      const { error } = await client(backend).auth.signUp(creds as { email: string; password: string });
      assert.equal(error?.code, code);
    });
  }
});

describe("codes and links", () => {
  it("the sign-up code confirms and signs in, once", async () => {
    const db = client(backend);
    const email = uniqueEmail();
    await db.auth.signUp({ email, password: PASSWORD });
    const code = lastMail(backend, email)!.code;
    const first = await db.auth.verifyOtp({ email, token: code, type: "signup" });
    assert.equal(first.error, null);
    assert.ok(first.data.user?.email_confirmed_at);
    const again = await db.auth.verifyOtp({ email, token: code, type: "signup" });
    assert.equal(again.error?.code, "otp_expired");
  });

  it("a resent code replaces the old one", async () => {
    const db = client(backend);
    const email = uniqueEmail();
    await db.auth.signUp({ email, password: PASSWORD });
    const old = lastMail(backend, email)!.code;
    assert.equal((await db.auth.resend({ type: "signup", email })).error, null);
    const fresh = lastMail(backend, email)!.code;
    if (old !== fresh) assert.equal((await db.auth.verifyOtp({ email, token: old, type: "signup" })).error?.code, "otp_expired");
    assert.equal((await db.auth.verifyOtp({ email, token: fresh, type: "signup" })).error, null);
  });

  it("recovery by code, then a new password", async () => {
    const { email } = await confirmedUser();
    const db = client(backend);
    assert.equal((await db.auth.resetPasswordForEmail(email, { redirectTo: backend.url + "/" })).error, null);
    const mail = lastMail(backend, email)!;
    assert.equal(mail.type, "recovery");
    assert.equal((await db.auth.verifyOtp({ email, token: mail.code, type: "recovery" })).error, null);
    assert.equal((await db.auth.updateUser({ password: PASSWORD })).error?.code, "same_password");
    assert.equal((await db.auth.updateUser({ password: "baru-sekali-9" })).error, null);
    const login = await client(backend).auth.signInWithPassword({ email, password: "baru-sekali-9" });
    assert.equal(login.error, null);
  });

  it("recovery of an unknown address answers the same", async () => {
    const { error } = await client(backend).auth.resetPasswordForEmail(uniqueEmail("tidak-ada"));
    assert.equal(error, null);
  });

  it("a magic link by token hash signs in", async () => {
    const { email } = await confirmedUser();
    const db = client(backend);
    assert.equal((await db.auth.signInWithOtp({ email, options: { shouldCreateUser: false } })).error, null);
    const mail = lastMail(backend, email)!;
    assert.equal(mail.type, "magiclink");
    const { data, error } = await db.auth.verifyOtp({ token_hash: mail.token_hash, type: "magiclink" });
    assert.equal(error, null);
    assert.equal(data.user?.email, email);
  });

  it("an OTP for an unknown address without sign-up is refused", async () => {
    const { error } = await client(backend).auth.signInWithOtp({ email: uniqueEmail(), options: { shouldCreateUser: false } });
    assert.equal(error?.code, "otp_disabled");
  });

  it("the mailed link redirects with the session in the fragment, and fails the second time", async () => {
    const db = client(backend);
    const email = uniqueEmail();
    await db.auth.signUp({ email, password: PASSWORD });
    const link = lastMail(backend, email)!.link;
    const first = await fetch(link, { redirect: "manual" });
    assert.equal(first.status, 303);
    const ok = fragment(first.headers.get("location")!);
    assert.equal(ok.get("type"), "signup");
    assert.equal(ok.get("token_type"), "bearer");
    const user = await db.auth.getUser(ok.get("access_token")!);
    assert.equal(user.data.user?.email, email);
    const second = await fetch(link, { redirect: "manual" });
    const failed = fragment(second.headers.get("location")!);
    assert.equal(failed.get("error_code"), "otp_expired");
    assert.match(failed.get("error_description")!, /invalid or has expired/);
  });

  it("links may return to the app's own scheme", async () => {
    const { email } = await confirmedUser();
    await client(backend).auth.resetPasswordForEmail(email, { redirectTo: "rimbawan://verifikasi" });
    const res = await fetch(lastMail(backend, email)!.link, { redirect: "manual" });
    assert.match(res.headers.get("location")!, /^rimbawan:\/\/verifikasi#access_token=/);
    assert.equal(fragment(res.headers.get("location")!).get("type"), "recovery");
  });
});

describe("PKCE", () => {
  const target = () => `${backend.url}/masuk?dari=tautan`;
  type Pkce = ReturnType<typeof pkceClient>;
  const flows: { name: string; existing: boolean; start: (db: Pkce, email: string) => Promise<{ error: unknown }>; type: string }[] = [
    { name: "sign-up", existing: false, type: "signup",
      start: (db, email) => db.auth.signUp({ email, password: PASSWORD, options: { emailRedirectTo: target() } }) },
    { name: "a code for a new address", existing: false, type: "signup",
      start: (db, email) => db.auth.signInWithOtp({ email, options: { emailRedirectTo: target() } }) },
    { name: "a magic link", existing: true, type: "magiclink",
      start: (db, email) => db.auth.signInWithOtp({ email, options: { shouldCreateUser: false, emailRedirectTo: target() } }) },
    { name: "recovery", existing: true, type: "recovery",
      start: (db, email) => db.auth.resetPasswordForEmail(email, { redirectTo: target() }) },
  ];
  for (const f of flows) {
    it(`${f.name}: the link hands out a code that only the verifier's holder exchanges`, async () => {
      const email = f.existing ? (await confirmedUser()).email : uniqueEmail();
      const db = pkceClient();
      assert.equal((await f.start(db, email)).error, null);
      const mail = lastMail(backend, email)!;
      assert.equal(mail.type, f.type);
      assert.match(mail.token_hash, /^pkce_/);
      const asImplicit = await click(mail.link.replace("token=pkce_", "token="));
      assert.equal(fragment(asImplicit).get("error_code"), "otp_expired", "the link without its mark is no link");
      const location = await click(mail.link);
      assert.ok(location.startsWith(`${target()}&code=`), location);
      assert.ok(!location.includes("access_token"));
      const code = query(location).get("code")!;
      const stranger = await authCall("/token?grant_type=pkce", { auth_code: code, code_verifier: randomBytes(32).toString("base64url") });
      assert.deepEqual([stranger.status, stranger.body.code], [403, "bad_code_verifier"]);
      const { data, error } = await db.auth.exchangeCodeForSession(code);
      assert.equal(error, null);
      assert.equal(data.user?.email, email);
      assert.ok(data.user?.email_confirmed_at);
      const reused = await click(mail.link);
      assert.equal(query(reused).get("error_code"), "otp_expired");
      assert.equal(fragment(reused).get("error_code"), "otp_expired");
    });
  }

  it("the code in a PKCE mail may be typed in instead, which uses up the link", async () => {
    const db = pkceClient();
    const email = uniqueEmail();
    await db.auth.signUp({ email, password: PASSWORD });
    const mail = lastMail(backend, email)!;
    const { data, error } = await db.auth.verifyOtp({ email, token: mail.code, type: "signup" });
    assert.equal(error, null);
    assert.equal(data.user?.email, email);
    assert.equal(query(await click(mail.link)).get("error_code"), "otp_expired");
  });

  const challengeOf = (verifier: string, method: "s256" | "plain") =>
    method === "plain" ? verifier : createHash("sha256").update(verifier).digest("base64url");
  const exchange = (auth_code: string, code_verifier: string) =>
    authCall("/token?grant_type=pkce", { auth_code, code_verifier });

  // A magic-link flow started by hand with our own verifier; gives the code its link hands out.
  async function codeFor(method: "s256" | "plain", verifier: string) {
    const { email } = await confirmedUser();
    const started = await authCall("/otp", { email, create_user: false, code_challenge: challengeOf(verifier, method), code_challenge_method: method });
    assert.equal(started.status, 200);
    return { email, code: query(await click(lastMail(backend, email)!.link)).get("code")! };
  }

  for (const method of ["s256", "plain"] as const) {
    it(`the ${method} exchange takes the right verifier, once`, async () => {
      const verifier = randomBytes(32).toString("base64url");
      const { email, code } = await codeFor(method, verifier);
      const refused: [string, string, string, number, string][] = [
        ["no verifier", code, "", 400, "validation_failed"],
        ["a wrong verifier", code, `${verifier.slice(1)}x`, 403, "bad_code_verifier"],
        ["an unknown code", randomUUID(), verifier, 404, "flow_state_not_found"],
      ];
      if (method === "s256") refused.push(["the challenge itself", code, challengeOf(verifier, method), 403, "bad_code_verifier"]);
      for (const [name, c, v, status, errorCode] of refused) {
        const r = await exchange(c, v);
        assert.deepEqual([r.status, r.body.code], [status, errorCode], name);
      }
      const ok = await exchange(code, verifier);
      assert.equal(ok.status, 200);
      assert.equal((ok.body.user as { email: string }).email, email);
      assert.ok(ok.body.access_token && ok.body.refresh_token);
      const again = await exchange(code, verifier);
      assert.deepEqual([again.status, again.body.code], [404, "flow_state_not_found"]);
    });
  }

  it("a code left unexchanged for five minutes has expired; the server keeps only its hash", async () => {
    const verifier = randomBytes(32).toString("base64url");
    const { code } = await codeFor("s256", verifier);
    assert.equal(sql(backend, `select count(*) from auth.flow_state where auth_code = '${code}'`), "0");
    sql(backend, `update auth.flow_state set auth_code_issued_at = now() - interval '301 seconds'
      where auth_code = encode(sha256('${code}'::bytea), 'hex')`);
    const r = await exchange(code, verifier);
    assert.deepEqual([r.status, r.body.code], [400, "flow_state_expired"]);
  });

  it("a challenge must be whole and well formed", async () => {
    const email = uniqueEmail();
    const bad: [string, Record<string, string>][] = [
      ["no method", { code_challenge: "a".repeat(43) }],
      ["no challenge", { code_challenge_method: "s256" }],
      ["an unknown method", { code_challenge: "a".repeat(43), code_challenge_method: "md5" }],
      ["too short", { code_challenge: "a".repeat(42), code_challenge_method: "plain" }],
      ["a foreign character", { code_challenge: `${"a".repeat(42)}/`, code_challenge_method: "plain" }],
    ];
    for (const [name, pkce] of bad) {
      const r = await authCall("/otp", { email, ...pkce });
      assert.deepEqual([r.status, r.body.code], [400, "validation_failed"], name);
    }
    assert.equal(lastMail(backend, email), undefined);
  });
});

describe("e-mail change", () => {
  it("takes effect once both addresses have confirmed it by code; the old address then signs nobody in", async () => {
    const { db, email } = await confirmedUser();
    await client(backend).auth.resetPasswordForEmail(email);
    const earlier = lastMail(backend, email)!.code;
    const next = uniqueEmail("baru");
    const { data, error } = await db.auth.updateUser({ email: next });
    assert.equal(error, null);
    assert.equal(data.user?.email, email);
    assert.equal(data.user?.new_email, next);
    assert.ok(data.user?.email_change_sent_at);
    const toNew = lastMail(backend, next)!;
    const toCurrent = lastMail(backend, email)!;
    assert.deepEqual([toNew.type, toCurrent.type], ["email_change", "email_change"]);
    const first = await db.auth.verifyOtp({ email: next, token: toNew.code, type: "email_change" });
    assert.equal(first.error, null);
    assert.equal(first.data.session, null);
    assert.equal((await db.auth.getUser()).data.user?.email, email);
    const second = await db.auth.verifyOtp({ email, token: toCurrent.code, type: "email_change" });
    assert.equal(second.error, null);
    assert.equal(second.data.user?.email, next);
    assert.equal(second.data.user?.new_email, undefined);
    assert.equal(second.data.user?.identities?.[0].identity_data?.email, next);
    assert.equal((await client(backend).auth.signInWithPassword({ email: next, password: PASSWORD })).error, null);
    assert.equal((await client(backend).auth.signInWithPassword({ email, password: PASSWORD })).error?.code, "invalid_credentials");
    assert.equal((await client(backend).auth.verifyOtp({ email, token: earlier, type: "recovery" })).error?.code, "otp_expired");
  });

  // Per flow: the client, where the first link's message shows, and who the second link signs in.
  const linkFlows: [string, () => ReturnType<typeof client>, (location: string) => URLSearchParams, (location: string, db: ReturnType<typeof client>) => Promise<string | undefined>][] = [
    ["implicit", () => client(backend), fragment,
      async (location) => (await client(backend).auth.getUser(fragment(location).get("access_token")!)).data.user?.email],
    ["PKCE", pkceClient, query,
      async (location, db) => (await db.auth.exchangeCodeForSession(query(location).get("code")!)).data.user?.email],
  ];
  for (const [name, make, messageIn, finish] of linkFlows) {
    it(`takes effect once both links are opened (${name})`, async () => {
      const { email, session } = await confirmedUser();
      const db = make();
      await db.auth.setSession(session);
      const next = uniqueEmail("baru");
      assert.equal((await db.auth.updateUser({ email: next }, { emailRedirectTo: `${backend.url}/` })).error, null);
      const first = await click(lastMail(backend, email)!.link);
      assert.match(messageIn(first).get("message")!, /confirm link sent to the other email/);
      const second = await click(lastMail(backend, next)!.link);
      assert.equal(await finish(second, db), next);
    });
  }

  it("a resent change mails both addresses again and the old codes stop working", async () => {
    const { db, email } = await confirmedUser();
    const next = uniqueEmail("baru");
    await db.auth.updateUser({ email: next });
    const old = lastMail(backend, next)!.code;
    assert.equal((await db.auth.resend({ type: "email_change", email })).error, null);
    const [toNew, toCurrent] = [lastMail(backend, next)!.code, lastMail(backend, email)!.code];
    if (old !== toNew) assert.equal((await db.auth.verifyOtp({ email: next, token: old, type: "email_change" })).error?.code, "otp_expired");
    await db.auth.verifyOtp({ email: next, token: toNew, type: "email_change" });
    assert.equal((await db.auth.verifyOtp({ email, token: toCurrent, type: "email_change" })).data.user?.email, next);
  });

  it("an address with an account is refused, also when it was taken before the confirmation", async () => {
    const a = await confirmedUser();
    const b = await confirmedUser();
    const taken = await a.db.auth.updateUser({ email: b.email });
    assert.deepEqual([taken.error?.status, taken.error?.code], [422, "email_exists"]);
    const next = uniqueEmail("rebutan");
    await a.db.auth.updateUser({ email: next });
    const [toNew, toCurrent] = [lastMail(backend, next)!.code, lastMail(backend, a.email)!.code];
    const other = client(backend);
    await other.auth.signUp({ email: next, password: PASSWORD });
    await other.auth.verifyOtp({ email: next, token: lastMail(backend, next)!.code, type: "signup" });
    assert.equal((await a.db.auth.verifyOtp({ email: next, token: toNew, type: "email_change" })).error, null);
    const late = await a.db.auth.verifyOtp({ email: a.email, token: toCurrent, type: "email_change" });
    assert.equal(late.error?.code, "email_exists");
    assert.equal((await a.db.auth.getUser()).data.user?.email, a.email);
  });

  it("with auto-confirm the new address applies at once, without mail", async () => {
    const local = await startFixtureBackend();
    try {
      const db = client(local);
      await db.auth.signUp({ email: uniqueEmail(), password: PASSWORD });
      const next = uniqueEmail("baru");
      const { data, error } = await db.auth.updateUser({ email: next });
      assert.equal(error, null);
      assert.equal(data.user?.email, next);
      assert.equal(lastMail(local, next), undefined);
    } finally {
      await local.stop();
    }
  });
});

describe("sessions", () => {
  it("wrong password and unknown address give the same error", async () => {
    const { email } = await confirmedUser();
    const wrong = await client(backend).auth.signInWithPassword({ email, password: "salah-salah" });
    const unknown = await client(backend).auth.signInWithPassword({ email: uniqueEmail(), password: "salah-salah" });
    assert.deepEqual([wrong.error?.code, wrong.error?.message], ["invalid_credentials", "Invalid login credentials"]);
    assert.deepEqual([unknown.error?.code, unknown.error?.message], ["invalid_credentials", "Invalid login credentials"]);
  });

  it("refresh rotates the token; a token reused later ends the session", async () => {
    const { db, session } = await confirmedUser();
    const rotated = await db.auth.refreshSession({ refresh_token: session.refresh_token });
    assert.equal(rotated.error, null);
    assert.notEqual(rotated.data.session?.refresh_token, session.refresh_token);
    // A second tab refreshing with the same token at the same moment is not a theft.
    const concurrent = await client(backend).auth.refreshSession({ refresh_token: session.refresh_token });
    assert.equal(concurrent.error, null);
    await new Promise((r) => setTimeout(r, 10_500));
    const reused = await client(backend).auth.refreshSession({ refresh_token: session.refresh_token });
    assert.equal(reused.error?.code, "refresh_token_already_used");
    const after = await client(backend).auth.refreshSession({ refresh_token: rotated.data.session!.refresh_token });
    assert.equal(after.error?.code, "refresh_token_not_found");
  });

  it("an unknown refresh token", async () => {
    const { error } = await client(backend).auth.refreshSession({ refresh_token: "tidak-dikenal" });
    assert.equal(error?.code, "refresh_token_not_found");
  });

  it("access tokens carry the claims the policies read", async () => {
    const { session, userId, email } = await confirmedUser();
    const claims = JSON.parse(Buffer.from(session.access_token.split(".")[1], "base64url").toString());
    assert.equal(claims.sub, userId);
    assert.equal(claims.role, "authenticated");
    assert.equal(claims.aud, "authenticated");
    assert.equal(claims.email, email);
    assert.ok(claims.session_id);
    assert.ok(claims.exp - claims.iat >= 3600);
  });

  it("metadata merges and a null removes a key", async () => {
    const { db } = await confirmedUser();
    await db.auth.updateUser({ data: { nama: "Budi", kota: "Samarinda" } });
    const { data } = await db.auth.updateUser({ data: { kota: null, peran: "pemilik" } });
    assert.deepEqual(data.user?.user_metadata, { email_verified: true, nama: "Budi", peran: "pemilik" });
  });

  const scopes: [string, "local" | "others" | "global", [boolean, boolean]][] = [
    ["local ends only this session", "local", [false, true]],
    ["others ends every other session", "others", [true, false]],
    ["global ends all", "global", [false, false]],
  ];
  for (const [name, scope, [thisAlive, otherAlive]] of scopes) {
    it(`sign-out ${name}`, async () => {
      const { db, email } = await confirmedUser();
      const other = client(backend);
      await other.auth.signInWithPassword({ email, password: PASSWORD });
      const here = (await db.auth.getSession()).data.session!.access_token;
      const there = (await other.auth.getSession()).data.session!.access_token;
      assert.equal((await db.auth.signOut({ scope })).error, null);
      const probe = async (token: string) => (await client(backend).auth.getUser(token)).error === null;
      assert.deepEqual([await probe(here), await probe(there)], [thisAlive, otherAlive]);
    });
  }

  it("getUser without a valid token", async () => {
    const forged = await client(backend).auth.getUser(backend.anonKey.slice(0, -2) + "xx");
    assert.equal(forged.error?.code, "bad_jwt");
    const res = await fetch(`${backend.url}/auth/v1/user`, { headers: { apikey: backend.anonKey, "X-Supabase-Api-Version": "2024-01-01" } });
    assert.equal(res.status, 401);
    assert.equal((await res.json()).code, "no_authorization");
  });
});

describe("admin", () => {
  it("the service key creates users and links; the anon key may not", async () => {
    const admin = client(backend, backend.serviceKey);
    const email = uniqueEmail("admin");
    const created = await admin.auth.admin.createUser({ email, password: PASSWORD, email_confirm: true, user_metadata: { nama: "Sari" } });
    assert.equal(created.error, null);
    assert.equal((await client(backend).auth.signInWithPassword({ email, password: PASSWORD })).error, null);
    const link = await admin.auth.admin.generateLink({ type: "magiclink", email });
    assert.equal(link.error, null);
    const verified = await client(backend).auth.verifyOtp({ token_hash: link.data.properties!.hashed_token, type: "magiclink" });
    assert.equal(verified.error, null);
    const refused = await client(backend).auth.admin.createUser({ email: uniqueEmail(), password: PASSWORD });
    assert.equal(refused.error?.status, 403);
    assert.equal((await admin.auth.admin.deleteUser(created.data.user!.id)).error, null);
  });

  it("an invitation mails a code that confirms the account", async () => {
    const admin = client(backend, backend.serviceKey);
    const email = uniqueEmail("undangan");
    assert.equal((await admin.auth.admin.inviteUserByEmail(email)).error, null);
    const mail = lastMail(backend, email)!;
    assert.equal(mail.type, "invite");
    assert.equal((await client(backend).auth.verifyOtp({ email, token: mail.code, type: "invite" })).error, null);
  });
});

describe("mail interval", () => {
  let strict: Backend;
  before(async () => {
    strict = await startFixtureBackend({ env: { RIMBAWAN_AUTH_AUTOCONFIRM: "0", RIMBAWAN_AUTH_MAIL_INTERVAL: "60" } });
  });
  after(() => strict?.stop());

  it("the same address gets at most one mail per interval, known or not", async () => {
    const db = client(strict);
    const email = uniqueEmail();
    await db.auth.signUp({ email, password: PASSWORD });
    const resend = await db.auth.resend({ type: "signup", email });
    assert.equal(resend.error?.code, "over_email_send_rate_limit");
    const unknown = uniqueEmail("asing");
    assert.equal((await db.auth.resetPasswordForEmail(unknown)).error, null);
    assert.equal((await db.auth.resetPasswordForEmail(unknown)).error?.code, "over_email_send_rate_limit");
  });

  it("an address change is mail to both addresses", async () => {
    const email = uniqueEmail();
    await client(strict, strict.serviceKey).auth.admin.createUser({ email, password: PASSWORD, email_confirm: true });
    const db = client(strict);
    await db.auth.signInWithPassword({ email, password: PASSWORD });
    assert.equal((await db.auth.updateUser({ email: uniqueEmail("baru") })).error, null);
    const again = await db.auth.updateUser({ email: uniqueEmail("lain") });
    assert.deepEqual([again.error?.status, again.error?.code], [429, "over_email_send_rate_limit"]);
  });
});

// Just enough SMTP to receive one message per connection.
function smtpSink(received: string[]) {
  return createServer((socket: Socket) => {
    let data = false;
    let buffer = "";
    socket.write("220 uji ESMTP\r\n");
    socket.on("data", (chunk: Buffer) => {
      buffer += chunk.toString();
      let end: number;
      while (data ? (end = buffer.indexOf("\r\n.\r\n")) >= 0 : (end = buffer.indexOf("\r\n")) >= 0) {
        if (data) {
          received.push(buffer.slice(0, end));
          buffer = buffer.slice(end + 5);
          data = false;
          socket.write("250 OK\r\n");
          continue;
        }
        const line = buffer.slice(0, end);
        buffer = buffer.slice(end + 2);
        const verb = line.slice(0, 4).toUpperCase();
        if (verb === "DATA") {
          data = true;
          socket.write("354 go ahead\r\n");
        } else if (verb === "QUIT") {
          socket.end("221 bye\r\n");
        } else {
          socket.write("250 OK\r\n");
        }
      }
    });
  });
}

describe("SMTP", () => {
  it("mail also goes to the configured SMTP server", async () => {
    const received: string[] = [];
    const sink = smtpSink(received);
    await new Promise<void>((r) => sink.listen(0, "127.0.0.1", r));
    const port = (sink.address() as { port: number }).port;
    const withSmtp = await startFixtureBackend({
      env: { RIMBAWAN_AUTH_AUTOCONFIRM: "0", RIMBAWAN_SMTP_URL: `smtp://127.0.0.1:${port}`, RIMBAWAN_SMTP_FROM: "Rimbawan <noreply@contoh.id>" },
    });
    try {
      const email = uniqueEmail();
      assert.equal((await client(withSmtp).auth.signUp({ email, password: PASSWORD })).error, null);
      assert.equal(received.length, 1);
      assert.match(received[0], new RegExp(`To: <${email}>`));
      assert.ok(received[0].includes(lastMail(withSmtp, email)!.code));
    } finally {
      await withSmtp.stop();
      sink.close();
    }
  });
});
