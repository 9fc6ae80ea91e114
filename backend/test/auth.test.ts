// Auth conformance: each flow the app uses, driven through supabase-js against a backend that
// asks for e-mail confirmation (codes and links are read from its outbox).
import assert from "node:assert/strict";
import { createServer, type Socket } from "node:net";
import { after, before, describe, it } from "node:test";
import type { Backend } from "./support/backend.ts";
import { client, lastMail, startFixtureBackend, uniqueEmail } from "./support/fixtures.ts";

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
    const { email } = await confirmedUser();
    const before = lastMail(backend, email);
    const { data, error } = await client(backend).auth.signUp({ email, password: "lain-lain-1" });
    assert.equal(error, null);
    assert.deepEqual(data.user?.identities, []);
    assert.equal(data.session, null);
    assert.deepEqual(lastMail(backend, email), before);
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
  it("the same address gets at most one mail per interval, known or not", async () => {
    const strict = await startFixtureBackend({ env: { RIMBAWAN_AUTH_AUTOCONFIRM: "0", RIMBAWAN_AUTH_MAIL_INTERVAL: "60" } });
    try {
      const db = client(strict);
      const email = uniqueEmail();
      await db.auth.signUp({ email, password: PASSWORD });
      const resend = await db.auth.resend({ type: "signup", email });
      assert.equal(resend.error?.code, "over_email_send_rate_limit");
      const unknown = uniqueEmail("asing");
      assert.equal((await db.auth.resetPasswordForEmail(unknown)).error, null);
      assert.equal((await db.auth.resetPasswordForEmail(unknown)).error?.code, "over_email_send_rate_limit");
    } finally {
      await strict.stop();
    }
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
