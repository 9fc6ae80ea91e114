// Starts a private rimbawan-backend for one test file: fresh data folder, free port, migrations applied.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");

export interface Backend {
  url: string;
  anonKey: string;
  serviceKey: string;
  dataDir: string;
  stop(): Promise<void>;
}

export interface BackendOptions {
  /** The app's migration folder, when not supabase/migrations (an older release's files). */
  appMigrations?: string;
  /** Extra migration folders applied after the app's own (test fixtures). */
  migrations?: string[];
  env?: Record<string, string>;
  /** Reuse a data folder (restart tests); it is then not removed on stop. */
  dataDir?: string;
}

export async function startBackend(options: BackendOptions = {}): Promise<Backend> {
  const buildDir = process.env.RIMBAWAN_BUILD_DIR ?? join(ROOT, "build");
  const dataDir = options.dataDir ?? mkdtempSync(join(tmpdir(), "rimbawan-backend-"));
  const args = [
    "--platform", join(ROOT, "backend/platform"),
    "--migrations", options.appMigrations ?? join(ROOT, "supabase/migrations"),
    ...(options.migrations ?? []).flatMap((m) => ["--migrations", m]),
    "--web", join(ROOT, "client/dist"),
  ];
  const child = spawn(join(buildDir, "backend/rimbawan-backend"), args, {
    env: {
      ...process.env,
      RIMBAWAN_BACKEND_DATA: dataDir,
      RIMBAWAN_BACKEND_PORT: "0",
      RIMBAWAN_AUTH_AUTOCONFIRM: "1",
      ...options.env,
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  let stderr = "";
  child.stderr!.on("data", (chunk: Buffer) => {
    stderr += chunk.toString();
  });

  const values = await readReadyLines(child, () => stderr);
  let stopped = false;
  return {
    url: values.SUPABASE_URL,
    anonKey: values.SUPABASE_ANON_KEY,
    serviceKey: values.SUPABASE_SERVICE_ROLE_KEY,
    dataDir,
    async stop() {
      if (stopped) return;
      stopped = true;
      await stopChild(child);
      if (!options.dataDir) rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

type ReadyValues = Record<"SUPABASE_URL" | "SUPABASE_ANON_KEY" | "SUPABASE_SERVICE_ROLE_KEY", string>;

function readReadyLines(child: ChildProcess, stderr: () => string): Promise<ReadyValues> {
  return new Promise((resolvePromise, reject) => {
    const found: Partial<ReadyValues> = {};
    const lines = createInterface({ input: child.stdout! });
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error(`backend not ready after 60 s\n${stderr()}`));
    }, 60_000);
    lines.on("line", (line) => {
      const m = /^(SUPABASE_URL|SUPABASE_ANON_KEY|SUPABASE_SERVICE_ROLE_KEY)=(.+)$/.exec(line);
      if (!m) return;
      found[m[1] as keyof ReadyValues] = m[2];
      if (found.SUPABASE_URL && found.SUPABASE_ANON_KEY && found.SUPABASE_SERVICE_ROLE_KEY) {
        clearTimeout(timer);
        resolvePromise(found as ReadyValues);
      }
    });
    child.on("error", (err) => {
      clearTimeout(timer);
      reject(err);
    });
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`backend exited with ${code} before it was ready\n${stderr()}`));
    });
  });
}

function stopChild(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((done) => {
    // A loaded machine can take a while to stop PostgreSQL in order; killing early would orphan it.
    const killer = setTimeout(() => child.kill("SIGKILL"), 60_000);
    child.once("exit", () => {
      clearTimeout(killer);
      done();
    });
    child.kill("SIGTERM");
  });
}
