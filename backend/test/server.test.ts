// The service around the protocols: start-up contract, static files, CORS, restart, shutdown,
// bad configuration, and hostile input that must get a documented error instead of a 500.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { createHmac } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { connect, createServer, type Socket } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import WebSocket from "ws";
import { ROOT, startBackend, type Backend } from "./support/backend.ts";
import { startFixtureBackend } from "./support/fixtures.ts";

const BINARY = join(process.env.RIMBAWAN_BUILD_DIR ?? join(ROOT, "build"), "backend/rimbawan-backend");

let backend: Backend;
before(async () => {
  backend = await startFixtureBackend();
});
after(() => backend?.stop());

function b64(value: unknown): string {
  return Buffer.from(JSON.stringify(value)).toString("base64url");
}

function rest(path: string, init: RequestInit & { token?: string } = {}) {
  const headers = new Headers(init.headers);
  headers.set("apikey", backend.anonKey);
  headers.set("Authorization", `Bearer ${init.token ?? backend.anonKey}`);
  return fetch(`${backend.url}/rest/v1/${path}`, { ...init, headers });
}

// One raw keep-alive connection, so a test decides which request travels on which connection.
function rawConnection(url: string) {
  const { hostname, port } = new URL(url);
  const socket: Socket = connect(Number(port), hostname);
  let buffer = Buffer.alloc(0);
  let wake = () => {};
  socket.on("data", (chunk: Buffer) => {
    buffer = Buffer.concat([buffer, chunk]);
    wake();
  });
  const closed = new Promise<void>((done) => socket.on("close", () => done()));
  socket.on("close", () => wake());
  return {
    socket,
    closed,
    send(method: string, path: string, headers: Record<string, string> = {}, body = "") {
      const lines = Object.entries({ Host: hostname, "Content-Length": String(Buffer.byteLength(body)), ...headers })
        .map(([k, v]) => `${k}: ${v}\r\n`).join("");
      socket.write(`${method} ${path} HTTP/1.1\r\n${lines}\r\n${body}`);
    },
    // The status of the next whole answer on this connection.
    async answer(): Promise<number> {
      for (;;) {
        const end = buffer.indexOf("\r\n\r\n");
        if (end >= 0) {
          const head = buffer.subarray(0, end).toString();
          const length = Number(/content-length: *(\d+)/i.exec(head)?.[1] ?? 0);
          if (buffer.length >= end + 4 + length) {
            buffer = buffer.subarray(end + 4 + length);
            return Number(head.split(" ")[1]);
          }
        }
        if (socket.destroyed || socket.readableEnded) throw new Error("connection closed before an answer");
        await new Promise<void>((done) => (wake = done));
      }
    },
  };
}

describe("start-up contract", () => {
  it("serves the public settings and the health path", async () => {
    const conf = await (await fetch(`${backend.url}/konfigurasi.json`)).json();
    assert.deepEqual(conf, { supabaseUrl: backend.url, supabaseAnonKey: backend.anonKey });
    const health = await fetch(`${backend.url}/auth/v1/health`);
    assert.equal(health.status, 200);
    assert.equal((await health.json()).name, "GoTrue");
  });

  it("keeps its secrets private", () => {
    assert.equal(statSync(join(backend.dataDir, "keys.json")).mode & 0o777, 0o600);
  });

  const web: [string, number, RegExp][] = [
    ["/", 200, /<title>/i],
    ["/halaman/dalam/aplikasi", 200, /<title>/i],
    ["/../../etc/passwd", 200, /<title>/i],
    ["/%2e%2e/%2e%2e/etc/passwd", 200, /<title>/i],
  ];
  for (const [path, status, body] of web) {
    it(`web client path ${path}`, async () => {
      const res = await fetch(backend.url + path);
      assert.equal(res.status, status);
      const text = await res.text();
      assert.match(text, body);
      assert.doesNotMatch(text, /root:/);
    });
  }
});

describe("CORS", () => {
  const origins: [string, boolean][] = [
    ["http://localhost:5173", true],
    ["http://127.0.0.1:5173", true],
    ["rimbawan-app://app", true],
    ["https://evil.example", false],
  ];
  for (const [origin, allowed] of origins) {
    it(`${allowed ? "allows" : "refuses"} ${origin}`, async () => {
      const pre = await fetch(`${backend.url}/rest/v1/uji_kota`, {
        method: "OPTIONS",
        headers: { Origin: origin, "Access-Control-Request-Method": "GET", "Access-Control-Request-Headers": "apikey,prefer" },
      });
      assert.equal(pre.headers.get("access-control-allow-origin"), allowed ? origin : null);
      const res = await rest("uji_kota?select=id", { headers: { Origin: origin, Prefer: "count=exact" } });
      assert.equal(res.headers.get("access-control-allow-origin"), allowed ? origin : null);
      if (allowed) assert.match(res.headers.get("access-control-expose-headers")!, /Content-Range/);
    });
  }

  it("allows the backend's own origin", async () => {
    const res = await rest("uji_kota?select=id", { headers: { Origin: backend.url } });
    assert.equal(res.headers.get("access-control-allow-origin"), backend.url);
  });
});

describe("hostile input", () => {
  const now = Math.floor(Date.now() / 1000);
  const unsigned = `${b64({ alg: "none", typ: "JWT" })}.${b64({ role: "service_role", exp: now + 60 })}.`;
  const tokens: [string, () => string, string][] = [
    ["alg none", () => unsigned, "PGRST301"],
    ["a forged payload", () => { const [hd, , sig] = backend.anonKey.split("."); return `${hd}.${b64({ role: "service_role" })}.${sig}`; }, "PGRST301"],
    ["two parts", () => "abc.def", "PGRST301"],
    ["garbage", () => "%%%", "PGRST301"],
  ];
  for (const [name, token, code] of tokens) {
    it(`a token with ${name} is refused`, async () => {
      const res = await rest("uji_kota?select=id", { token: token() });
      assert.equal(res.status, 401);
      assert.equal((await res.json()).code, code);
      assert.match(res.headers.get("www-authenticate")!, /invalid_token/);
    });
  }

  it("a validly signed but expired token is refused as expired", async () => {
    const secret = JSON.parse(readFileSync(join(backend.dataDir, "keys.json"), "utf8")).jwt_secret as string;
    const input = `${b64({ alg: "HS256", typ: "JWT" })}.${b64({ role: "authenticated", exp: now - 120 })}`;
    const token = `${input}.${createHmac("sha256", secret).update(input).digest("base64url")}`;
    const res = await rest("uji_kota?select=id", { token });
    assert.equal(res.status, 401);
    assert.deepEqual(await res.json(), { code: "PGRST303", message: "JWT expired", details: null, hint: null });
  });

  const bodies: [string, RequestInit, number, string][] = [
    ["invalid JSON", { method: "POST", body: "{nope", headers: { "Content-Type": "application/json" } }, 400, "PGRST102"],
    ["a JSON scalar", { method: "POST", body: "5", headers: { "Content-Type": "application/json" } }, 400, "PGRST102"],
    ["mismatched keys", { method: "POST", body: '[{"id":1},{"nama":"x"}]', headers: { "Content-Type": "application/json" } }, 400, "PGRST102"],
    ["an oversized body", { method: "POST", body: "[" + '{"id":1},'.repeat(1_200_000) + '{"id":2}]', headers: { "Content-Type": "application/json" } }, 413, "PGRST413"],
  ];
  for (const [name, init, status, code] of bodies) {
    it(`${name} gets ${status}`, async () => {
      const res = await rest("uji_negara", init);
      assert.equal(res.status, status);
      assert.equal((await res.json()).code, code);
    });
  }

  const queries: [string, number][] = [
    ["uji_kota?id=eq.%zz", 400],
    ["uji_kota?select=nama,uji_negara(", 400],
    ["uji_kota?order=nama.sideways", 400],
    ["uji_kota?limit=-1", 416],
    ["uji_kota?select=nama::text;drop table uji_kota", 400],
    ["uji_kota?nama=in.(a,\"b)", 400],
    ['uji_kota?select="nama""; drop"', 400],
  ];
  for (const [path, status] of queries) {
    it(`malformed query ${path}`, async () => {
      const res = await rest(path);
      assert.equal(res.status, status);
      assert.ok((await res.json()).code);
    });
  }
  it("the table survived", async () => {
    assert.equal((await rest("uji_kota?select=id")).status, 200);
  });
});

describe("connection limits", { timeout: 120_000 }, () => {
  // One second for each limit, and room for three connections. The suite's timeout ends a test
  // whose limit failed to act, which would otherwise wait for ever.
  let limited: Backend;
  before(async () => {
    limited = await startFixtureBackend({
      env: {
        RIMBAWAN_BACKEND_IDLE_TIMEOUT: "1",
        RIMBAWAN_BACKEND_HEADER_TIMEOUT: "1",
        RIMBAWAN_BACKEND_STALL_TIMEOUT: "1",
        RIMBAWAN_BACKEND_MAX_CONNECTIONS: "3",
      },
    });
  });
  after(() => limited?.stop());

  // Seconds from now until the connection closes.
  async function secondsUntilClosed(connection: { closed: Promise<void> }): Promise<number> {
    const start = performance.now();
    await connection.closed;
    return (performance.now() - start) / 1000;
  }

  it("closes a quiet connection after the idle time, before and after a request", async () => {
    const silent = rawConnection(limited.url);
    const used = rawConnection(limited.url);
    used.send("GET", "/auth/v1/health");
    assert.equal(await used.answer(), 200);
    const [silentFor, usedFor] = await Promise.all([secondsUntilClosed(silent), secondsUntilClosed(used)]);
    for (const seconds of [silentFor, usedFor]) {
      assert.ok(seconds > 0.5 && seconds < 3, `closed after ${seconds} s`);
    }
  });

  it("keeps a connection whose requests come within the idle time", async () => {
    const connection = rawConnection(limited.url);
    let closed = false;
    void connection.closed.then(() => (closed = true));
    for (let i = 0; i < 4; i++) {
      connection.send("GET", "/auth/v1/health");
      assert.equal(await connection.answer(), 200);
      await sleep(600);
    }
    assert.equal(closed, false);
    connection.socket.destroy();
  });

  it("answers 408 to a request head trickled past its deadline", async () => {
    const connection = rawConnection(limited.url);
    const head = "GET /auth/v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pelan: " + "a".repeat(40);
    const start = performance.now();
    const answer = connection.answer();
    // Every byte comes well inside the stall limit; only the deadline on the whole head ends it.
    const trickle = (async () => {
      for (const byte of head) {
        if (connection.socket.destroyed || connection.socket.writableEnded) return;
        connection.socket.write(byte);
        await sleep(100);
      }
    })();
    assert.equal(await answer, 408);
    const seconds = (performance.now() - start) / 1000;
    assert.ok(seconds > 0.8 && seconds < 2.5, `answered after ${seconds} s`);
    connection.socket.end();
    await connection.closed;
    await trickle;
  });

  // A body with no deadline of its own: it may take long while it moves, but not stop.
  const bodies: [string, number, number, number][] = [
    // name, chunks sent, pause between them in ms, status
    ["a slow body that keeps moving is read in full", 10, 300, 204],
    ["a body that stops half way gets 408", 5, 1600, 408],
  ];
  for (const [name, chunks, pause, status] of bodies) {
    it(name, async () => {
      const connection = rawConnection(limited.url);
      const body = '{"detik":0' + " ".repeat(chunks * 10 - 11) + "}";
      const parts = Array.from({ length: chunks }, (_, i) => body.slice(i * 10, (i + 1) * 10));
      connection.socket.write(
        `POST /rest/v1/rpc/uji_tidur HTTP/1.1\r\nHost: 127.0.0.1\r\napikey: ${limited.anonKey}\r\n` +
          `Content-Type: application/json\r\nContent-Length: ${body.length}\r\n\r\n`,
      );
      const answer = connection.answer();
      for (const part of parts) {
        if (connection.socket.destroyed || connection.socket.writableEnded) break;
        connection.socket.write(part);
        await sleep(pause);
      }
      assert.equal(await answer, status);
      connection.socket.destroy();
    });
  }

  it("gives up an answer that its peer stops reading", async () => {
    const size = 32 * 1024 * 1024;
    const { hostname, port } = new URL(limited.url);
    const socket = connect(Number(port), hostname);
    const body = JSON.stringify({ n: size });
    socket.write(
      `POST /rest/v1/rpc/uji_panjang HTTP/1.1\r\nHost: ${hostname}\r\napikey: ${limited.anonKey}\r\n` +
        `Content-Type: application/json\r\nContent-Length: ${body.length}\r\n\r\n${body}`,
    );
    let received = 0;
    const count = (chunk: Buffer) => (received += chunk.length);
    // Not read once the answer has begun: the backend fills what the sockets buffer, then stalls.
    await new Promise<void>((started) =>
      socket.once("data", (chunk: Buffer) => {
        count(chunk);
        socket.pause();
        started();
      }),
    );
    await sleep(3000);
    socket.on("data", count);
    socket.on("error", () => {});
    socket.resume();
    await new Promise<void>((done) => socket.on("close", () => done()));
    assert.ok(received > 0 && received < size, `received ${received} of ${size} bytes`);
  });

  it("refuses connections over the cap with 503, and WebSockets do not count", async () => {
    const ws = new WebSocket(`${limited.url.replace("http", "ws")}/realtime/v1/websocket?apikey=${limited.anonKey}&vsn=1.0.0`);
    await new Promise((opened) => ws.once("open", opened));
    const held = [rawConnection(limited.url), rawConnection(limited.url), rawConnection(limited.url)];
    for (const connection of held) {
      connection.send("GET", "/auth/v1/health");
      assert.equal(await connection.answer(), 200);
    }
    const over = rawConnection(limited.url);
    over.send("GET", "/auth/v1/health");
    assert.equal(await over.answer(), 503);
    await over.closed;
    held[0].socket.destroy();
    await held[0].closed;
    // The freed place is taken again once the backend has seen the close.
    let status = 0;
    for (let attempt = 0; attempt < 20 && status !== 200; attempt++) {
      const next = rawConnection(limited.url);
      next.send("GET", "/auth/v1/health");
      status = await next.answer();
      next.socket.destroy();
      if (status !== 200) await sleep(50);
    }
    assert.equal(status, 200);
    for (const connection of held) connection.socket.destroy();
    ws.close();
  });
});

describe("life cycle", () => {
  it("a restart reuses the data folder, its keys and its data", async () => {
    const dataDir = mkdtempSync(join(tmpdir(), "rimbawan-restart-"));
    try {
      const first = await startFixtureBackend({ dataDir });
      await fetch(`${first.url}/rest/v1/uji_negara`, {
        method: "POST",
        headers: { apikey: first.serviceKey, Authorization: `Bearer ${first.serviceKey}`, "Content-Type": "application/json" },
        body: JSON.stringify({ id: 70, nama: "Tetap" }),
      });
      await first.stop();
      const second = await startFixtureBackend({ dataDir });
      try {
        assert.equal(second.anonKey, first.anonKey);
        const res = await fetch(`${second.url}/rest/v1/uji_negara?id=eq.70&select=nama`, {
          headers: { apikey: second.anonKey, Authorization: `Bearer ${second.anonKey}` },
        });
        assert.deepEqual(await res.json(), [{ nama: "Tetap" }]);
      } finally {
        await second.stop();
      }
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it("a secret from the environment signs the keys and survives a restart", async () => {
    const dataDir = mkdtempSync(join(tmpdir(), "rimbawan-secret-"));
    const secret = "s".repeat(40);
    try {
      const first = await startBackend({ dataDir, env: { RIMBAWAN_JWT_SECRET: secret } });
      await first.stop();
      const [head, body, sig] = first.anonKey.split(".");
      assert.equal(createHmac("sha256", secret).update(`${head}.${body}`).digest("base64url"), sig);
      const second = await startBackend({ dataDir, env: { RIMBAWAN_JWT_SECRET: secret } });
      await second.stop();
      assert.equal(second.anonKey, first.anonKey);
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it("a slow request holds up no other connection, and SIGTERM lets its answer out", async () => {
    const own = await startFixtureBackend();
    const idle = rawConnection(own.url);
    const slow = rawConnection(own.url);
    idle.send("GET", "/auth/v1/health");
    assert.equal(await idle.answer(), 200);
    slow.send("POST", "/rest/v1/rpc/uji_tidur", { apikey: own.anonKey, "Content-Type": "application/json" }, '{"detik":1}');
    let slowStatus = 0;
    const slowAnswer = slow.answer().then((status) => (slowStatus = status));
    idle.send("GET", "/auth/v1/health");
    assert.equal(await idle.answer(), 200);
    assert.equal(slowStatus, 0, "the other connection waited for the slow one");
    await own.stop();
    await slowAnswer;
    assert.equal(slowStatus, 204);
    // The idle keep-alive connection was ended rather than left to hold the shutdown.
    await idle.closed;
  });

  it("SIGTERM stops the cluster and leaves no process behind", async () => {
    const own = await startBackend();
    const pidFile = join(own.dataDir, "postgres", "postmaster.pid");
    const pid = Number(readFileSync(pidFile, "utf8").split("\n")[0]);
    await own.stop();
    // Gone, or a zombie waiting for init to reap it.
    const alive = () => {
      try {
        return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, "utf8"));
      } catch {
        return false;
      }
    };
    assert.equal(alive(), false);
  });

  const failures: [string, () => { env: Record<string, string>; args?: string[] }, RegExp][] = [
    ["a folder that cannot be written", () => {
      const file = join(mkdtempSync(join(tmpdir(), "rimbawan-bad-")), "berkas");
      writeFileSync(file, "");
      return { env: { RIMBAWAN_BACKEND_DATA: join(file, "data") } };
    }, /folder data/],
    ["a missing migrations folder", () => ({ env: {}, args: ["--migrations", "/tidak/ada"] }), /folder tidak ada/],
    ["an invalid port", () => ({ env: { RIMBAWAN_BACKEND_PORT: "99999" } }), /RIMBAWAN_BACKEND_PORT/],
    ["a time limit of zero", () => ({ env: { RIMBAWAN_BACKEND_HEADER_TIMEOUT: "0" } }), /RIMBAWAN_BACKEND_HEADER_TIMEOUT/],
    ["a connection cap that is no number", () => ({ env: { RIMBAWAN_BACKEND_MAX_CONNECTIONS: "banyak" } }), /RIMBAWAN_BACKEND_MAX_CONNECTIONS/],
  ];
  for (const [name, setup, message] of failures) {
    it(`stops with one clear line on ${name}`, () => {
      const { env, args } = setup();
      const dataDir = mkdtempSync(join(tmpdir(), "rimbawan-cfg-"));
      const res = spawnSync(BINARY, args ?? [], {
        env: { ...process.env, RIMBAWAN_BACKEND_DATA: dataDir, RIMBAWAN_BACKEND_PORT: "0", ...env },
        encoding: "utf8",
        timeout: 30_000,
      });
      rmSync(dataDir, { recursive: true, force: true });
      assert.notEqual(res.status, 0);
      assert.equal(res.stdout, "");
      assert.equal(res.stderr.trim().split("\n").length, 1, res.stderr);
      assert.match(res.stderr, message);
    });
  }

  it("stops with one clear line when the port is taken", async () => {
    const blocker = createServer();
    await new Promise<void>((r) => blocker.listen(0, "127.0.0.1", r));
    const port = (blocker.address() as { port: number }).port;
    const dataDir = mkdtempSync(join(tmpdir(), "rimbawan-port-"));
    try {
      const child = spawn(BINARY, [], { env: { ...process.env, RIMBAWAN_BACKEND_DATA: dataDir, RIMBAWAN_BACKEND_PORT: String(port) } });
      let stderr = "";
      child.stderr.on("data", (d: Buffer) => (stderr += d.toString()));
      const code = await new Promise<number | null>((r) => child.on("exit", r));
      assert.notEqual(code, 0);
      assert.match(stderr, new RegExp(`port ${port}`));
      assert.equal(stderr.trim().split("\n").length, 1);
    } finally {
      blocker.close();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

