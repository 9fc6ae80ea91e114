// Reading 100,000 synced rows in pages of 1,000 through supabase-js, against COPY of the same
// rows through libpq in the same run. Goal: within 1.5x of raw PostgreSQL.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { ROOT, startBackend } from "../backend/test/support/backend.ts";
import { fetchPerekam, jawabSeketika, type Jawaban } from "./jawabSeketika.ts";

const buildDir = process.env.RIMBAWAN_BUILD_DIR ?? join(ROOT, "build");
const backend = await startBackend({ migrations: [join(ROOT, "bench/backend-fixtures")] });
try {
  const pages = new Map<string, Jawaban>();
  const options = { auth: { persistSession: false } };
  const db = createClient(backend.url, backend.serviceKey, options);
  const recording = createClient(backend.url, backend.serviceKey, { ...options, global: { fetch: fetchPerekam(pages) } });
  // Keyset paging, as the snapshot loader reads: each page starts after the last id of the one
  // before, so no page re-reads the rows ahead of it the way an offset does.
  const readAll = async (klien: SupabaseClient) => {
    let rows = 0;
    for (let last = ""; ; ) {
      const { data, error } = await klien.from("bench_baris").select("id, data, diubah, dihapus")
        .eq("perusahaan_id", "p1").gt("id", last).order("id").limit(1000);
      if (error) throw new Error(error.message);
      rows += data.length;
      if (data.length < 1000) return rows;
      last = data[data.length - 1].id;
    }
  };
  await readAll(recording); // warm the caches of both paths alike, and record the pages
  await readAll(db);
  const pq = () => Number(execFileSync(join(buildDir, "backend/rimbawan-bench-pq"), [join(backend.dataDir, "run"), "copy"]).toString());
  pq();
  const started = performance.now();
  const rows = await readAll(db);
  const clientMs = performance.now() - started;
  const copyMs = pq();
  // The same pages from a server that answers at once: supabase-js, fetch and JSON.parse alone.
  const seketika = await jawabSeketika(pages, { status: 404, headers: {}, body: "" });
  const idle = createClient(seketika.url, backend.serviceKey, options);
  await readAll(idle);
  const floorStarted = performance.now();
  await readAll(idle);
  const floorMs = performance.now() - floorStarted;
  await seketika.close();
  console.log(`supabase-js read of ${rows} rows in pages of 1000: ${clientMs.toFixed(0)} ms`);
  console.log(`baseline libpq COPY of the same rows: ${copyMs.toFixed(0)} ms`);
  console.log(`ratio ${(clientMs / copyMs).toFixed(2)}x (goal <= 1.5x)`);
  console.log(`the client alone, the same pages answered at once: ${floorMs.toFixed(0)} ms = ${(floorMs / copyMs).toFixed(2)}x the baseline`);
} finally {
  await backend.stop();
}
