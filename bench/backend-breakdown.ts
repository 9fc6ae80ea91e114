// Where a REST request's time goes, for reading the two backend benchmarks' figures:
//   node bench/backend-breakdown.ts
// Prints microseconds per request for the client alone (supabase-js and fetch against a server
// on its own thread that answers at once), the HTTP path without the database, one transaction, an
// upsert and a page of 1,000 rows, each through fetch and through supabase-js.
import { join } from "node:path";
import { createClient } from "@supabase/supabase-js";
import { ROOT, startBackend } from "../backend/test/support/backend.ts";
import { jawabSeketika } from "./jawabSeketika.ts";

const N = Number(process.env.N ?? 2000);

async function perRequest(name: string, count: number, request: (i: number) => Promise<void>) {
  for (let i = 0; i < 100; i++) await request(-i - 1);
  const started = performance.now();
  for (let i = 0; i < count; i++) await request(i);
  const us = ((performance.now() - started) / count) * 1000;
  console.log(`${name.padEnd(46)} ${us.toFixed(0).padStart(6)} us`);
}

const row = (id: string) => ({
  perusahaan_id: "p1", id, data: { id, jenis: "Meranti", volume: 1.25, harga: 1250000 }, diubah: "2026-03-04T05:06:07.000Z",
});

// The client's own share: a server on its own thread that answers every request at once.
const instant = await jawabSeketika(new Map(), { status: 201, headers: {}, body: "" });
const instantUrl = instant.url;
const idle = createClient(instantUrl, "key", { auth: { persistSession: false } });
await perRequest("client only: supabase-js upsert", N, async (i) => {
  await idle.from("bench_upsert").upsert(row(`c-${i}`), { onConflict: "perusahaan_id,id" });
});
await perRequest("client only: fetch POST", N, async (i) => {
  const res = await fetch(`${instantUrl}/rest/v1/bench_upsert?on_conflict=perusahaan_id%2Cid`, {
    method: "POST",
    headers: { apikey: "key", Authorization: "Bearer key", "Content-Type": "application/json", Prefer: "resolution=merge-duplicates" },
    body: JSON.stringify(row(`f-${i}`)),
  });
  await res.text();
});
await instant.close();

const backend = await startBackend({ migrations: [join(ROOT, "bench/backend-fixtures")] });
try {
  const db = createClient(backend.url, backend.serviceKey, { auth: { persistSession: false } });
  const headers = { apikey: backend.serviceKey, Authorization: `Bearer ${backend.serviceKey}` };
  const get = async (path: string) => (await fetch(`${backend.url}${path}`, { headers })).text();
  await perRequest("fetch GET /auth/v1/health (no token, no db)", N, () => get("/auth/v1/health").then(() => {}));
  await perRequest("fetch GET /rest/v1/ (token, no db)", N, () => get("/rest/v1/").then(() => {}));
  await perRequest("fetch GET limit=0 (one read-only transaction)", N, () => get("/rest/v1/bench_upsert?select=id&limit=0").then(() => {}));
  await perRequest("fetch upsert", N, async (i) => {
    const res = await fetch(`${backend.url}/rest/v1/bench_upsert?on_conflict=perusahaan_id%2Cid`, {
      method: "POST",
      headers: { ...headers, "Content-Type": "application/json", Prefer: "resolution=merge-duplicates" },
      body: JSON.stringify(row(`f-${i}`)),
    });
    await res.text();
  });
  await perRequest("supabase-js upsert", N, async (i) => {
    const { error } = await db.from("bench_upsert").upsert(row(`s-${i}`), { onConflict: "perusahaan_id,id" });
    if (error) throw new Error(error.message);
  });
  const page = (i: number) => String((Math.abs(i) % 99) * 1000).padStart(8, "0");
  const pagePath = (i: number) =>
    `/rest/v1/bench_baris?select=id,data,diubah,dihapus&perusahaan_id=eq.p1&id=gt.${page(i)}&order=id&limit=1000`;
  await perRequest("fetch page of 1000 rows, text only", 100, (i) => get(pagePath(i)).then(() => {}));
  await perRequest("fetch page of 1000 rows, parsed", 100, async (i) => {
    JSON.parse(await get(pagePath(i)));
  });
  await perRequest("supabase-js page of 1000 rows", 100, async (i) => {
    const { error } = await db.from("bench_baris").select("id, data, diubah, dihapus")
      .eq("perusahaan_id", "p1").gt("id", page(i)).order("id").limit(1000);
    if (error) throw new Error(error.message);
  });
} finally {
  await backend.stop();
}
