// 5,000 single-row upserts through supabase-js against the same upserts in a libpq loop, in the
// same run. Goal: within 2x.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { ROOT, startBackend } from "../backend/test/support/backend.ts";
import { jawabSeketika } from "./jawabSeketika.ts";

const COUNT = 5000;
const buildDir = process.env.RIMBAWAN_BUILD_DIR ?? join(ROOT, "build");
const backend = await startBackend({ migrations: [join(ROOT, "bench/backend-fixtures")] });
try {
  const options = { auth: { persistSession: false } };
  const db = createClient(backend.url, backend.serviceKey, options);
  const upsert = async (klien: SupabaseClient, prefix: string, n: number) => {
    for (let i = 0; i < n; i++) {
      const id = `${prefix}-${i}`;
      const { error } = await klien.from("bench_upsert").upsert(
        { perusahaan_id: "p1", id, data: { id, jenis: "Meranti", volume: 1.25, harga: 1250000 }, diubah: "2026-03-04T05:06:07.000Z" },
        { onConflict: "perusahaan_id,id" });
      if (error) throw new Error(error.message);
    }
  };
  await upsert(db, "warm", 200);
  const started = performance.now();
  await upsert(db, "js", COUNT);
  const clientMs = performance.now() - started;
  const pqMs = Number(execFileSync(join(buildDir, "backend/rimbawan-bench-pq"), [join(backend.dataDir, "run"), "upsert", String(COUNT)]).toString());
  console.log(`supabase-js: ${COUNT} single-row upserts in ${clientMs.toFixed(0)} ms`);
  console.log(`baseline libpq loop of the same upserts: ${pqMs.toFixed(0)} ms`);
  console.log(`ratio ${(clientMs / pqMs).toFixed(2)}x (goal <= 2x)`);
  // The same calls against a server that answers at once: supabase-js and fetch alone.
  const seketika = await jawabSeketika(new Map(), { status: 201, headers: {}, body: "" });
  const idle = createClient(seketika.url, backend.serviceKey, options);
  await upsert(idle, "warm", 200);
  const floorStarted = performance.now();
  await upsert(idle, "idle", COUNT);
  const floorMs = performance.now() - floorStarted;
  await seketika.close();
  console.log(`the client alone, each call answered at once: ${floorMs.toFixed(0)} ms = ${(floorMs / pqMs).toFixed(2)}x the baseline`);
} finally {
  await backend.stop();
}
