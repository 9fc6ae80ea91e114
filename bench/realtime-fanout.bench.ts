// Change fan-out: 200 subscribers on one table (150 allowed, 50 from another company asking for
// the same rows), 1,000 single-row commits. Every event must reach each allowed subscriber exactly
// once and no other. Prints p50/p99 delivery latency (commit to callback) as a ratio to a plain
// WebSocket echo round trip on the same loopback in the same run.
import { randomUUID } from "node:crypto";
import { spawn } from "node:child_process";
import { join } from "node:path";
import { WebSocket, WebSocketServer } from "ws";
import type { AddressInfo } from "node:net";
import { startBackend } from "../backend/test/support/backend.ts";
import { clientFor, signToken, sql, type MintedUser } from "../backend/test/support/minted_users.ts";

const ALLOWED = 150;
const OUTSIDERS = 50;
const CHANGES = 1000;

const percentile = (xs: number[], p: number) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
};

async function echoRoundTrips(n: number): Promise<number[]> {
  const server = new WebSocketServer({ host: "127.0.0.1", port: 0 });
  server.on("connection", (s) => s.on("message", (m) => s.send(m)));
  await new Promise((r) => server.once("listening", r));
  const ws = new WebSocket(`ws://127.0.0.1:${(server.address() as AddressInfo).port}`);
  await new Promise((r) => ws.once("open", r));
  const times: number[] = [];
  for (let i = 0; i < n; i++) {
    const start = performance.now();
    await new Promise<void>((r) => {
      ws.once("message", () => r());
      ws.send(JSON.stringify({ i, pad: "x".repeat(200) }));
    });
    times.push(performance.now() - start);
  }
  ws.close();
  server.close();
  return times;
}

const backend = await startBackend();
try {
  const companies = [randomUUID(), randomUUID()];
  const users: { user: MintedUser; company: string }[] = [];
  const now = Math.floor(Date.now() / 1000);
  const statements = [
    `insert into public.perusahaan (id, nama) values ('${companies[0]}', 'A'), ('${companies[1]}', 'B');`,
    `insert into public.cabang (perusahaan_id, nama) values ('${companies[0]}', 'Pusat'), ('${companies[1]}', 'Pusat');`,
  ];
  for (let i = 0; i < ALLOWED + OUTSIDERS; i++) {
    const id = randomUUID();
    const company = companies[i < ALLOWED ? 0 : 1];
    const email = `u${i}@contoh.id`;
    statements.push(`insert into auth.users (id, email) values ('${id}', '${email}');`);
    statements.push(`insert into public.anggota (perusahaan_id, user_id, peran) values ('${company}', '${id}', '${i === 0 || i === ALLOWED ? "pemilik" : "petugas"}');`);
    const token = signToken(backend, { sub: id, role: "authenticated", email, iat: now, exp: now + 3600 });
    users.push({ user: { id, email, token }, company });
  }
  sql(backend, statements.join("\n"));

  const received = users.map(() => new Map<string, number>());
  const latencies: number[] = [];
  const clients = await Promise.all(users.map(({ user }) => clientFor(backend, user)));
  await Promise.all(
    clients.map(
      (c, i) =>
        new Promise<void>((resolve, reject) => {
          c.channel(`bangku-${i}`)
            .on("postgres_changes", { event: "INSERT", schema: "public", table: "kas", filter: `perusahaan_id=eq.${companies[0]}` }, (e) => {
              const id = e.new.id as string;
              received[i].set(id, (received[i].get(id) ?? 0) + 1);
              latencies.push(Date.now() - (e.new.data as { t: number }).t);
            })
            .subscribe((status) => (status === "SUBSCRIBED" ? resolve() : status !== "CLOSED" && reject(new Error(status))));
        }),
    ),
  );

  // One psql session commits the rows one by one, each stamped with its commit-side clock.
  const psql = spawn("psql", ["-h", join(backend.dataDir, "run"), "-U", "postgres", "-d", "postgres", "-q", "-X"], {
    stdio: ["pipe", "ignore", "inherit"],
  });
  for (let i = 0; i < CHANGES; i++) {
    psql.stdin.write(
      `insert into public.kas (perusahaan_id, id, tanggal, data, diubah) values ('${companies[0]}', 'k${i}', now(),` +
        ` jsonb_build_object('t', (extract(epoch from clock_timestamp()) * 1000)::bigint), now());\n`,
    );
  }
  psql.stdin.end();
  await new Promise((r) => psql.once("exit", r));

  const expected = ALLOWED * CHANGES;
  const deadline = Date.now() + 120_000;
  while (latencies.length < expected && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 500));

  let problems = 0;
  received.forEach((m, i) => {
    const allowed = i < ALLOWED;
    if (!allowed && m.size > 0) problems++;
    if (allowed && (m.size !== CHANGES || [...m.values()].some((n) => n !== 1))) problems++;
  });
  const echo = await echoRoundTrips(1000);
  const [p50, p99, e50, e99] = [percentile(latencies, 50), percentile(latencies, 99), percentile(echo, 50), percentile(echo, 99)];
  console.log(`events delivered: ${latencies.length} of ${expected}; subscribers with a wrong count: ${problems}`);
  console.log(`delivery latency p50 ${p50.toFixed(1)} ms, p99 ${p99.toFixed(1)} ms`);
  console.log(`echo round trip  p50 ${e50.toFixed(3)} ms, p99 ${e99.toFixed(3)} ms`);
  console.log(`ratio p50 ${(p50 / e50).toFixed(1)}x, p99 ${(p99 / e99).toFixed(1)}x`);
  await Promise.all(clients.map((c) => c.removeAllChannels()));
  if (problems > 0 || latencies.length !== expected) process.exitCode = 1;
} finally {
  await backend.stop();
}
