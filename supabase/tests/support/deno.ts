// The Deno runtime from the npm registry (a devDependency), run offline on the edge functions:
// no remote imports, no npm resolution, a private cache folder.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

const DENO = join(dirname(createRequire(import.meta.url).resolve("@deno/linux-x64-glibc/package.json")), "deno");
const OFFLINE = ["--no-remote", "--no-npm", "--no-lock", "--no-config"];

function denoEnv(dir: string, extra: Record<string, string> = {}): Record<string, string> {
  return { PATH: process.env.PATH ?? "", DENO_DIR: dir, DENO_NO_UPDATE_CHECK: "1", NO_COLOR: "1", ...extra };
}

/** Type-checks the entry files; throws with Deno's report when they do not pass. */
export function denoCheck(entries: string[]): void {
  const dir = mkdtempSync(join(tmpdir(), "rimbawan-deno-"));
  try {
    execFileSync(DENO, ["check", ...OFFLINE, ...entries], { env: denoEnv(dir), stdio: "pipe" });
  } catch (e) {
    const err = e as { stdout?: Buffer; stderr?: Buffer };
    throw new Error(`deno check failed\n${err.stdout?.toString() ?? ""}${err.stderr?.toString() ?? ""}`, { cause: e });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export interface DenoServer {
  url: string;
  stop(): Promise<void>;
}

/** Runs an entry that calls Deno.serve on a free loopback port, with only the given environment. */
export function denoServe(entry: string, env: Record<string, string>): Promise<DenoServer> {
  const dir = mkdtempSync(join(tmpdir(), "rimbawan-deno-"));
  const child = spawn(DENO, ["run", ...OFFLINE, "--allow-net=127.0.0.1", "--allow-env", entry], {
    env: denoEnv(dir, { ...env, DENO_SERVE_ADDRESS: "tcp:127.0.0.1:0" }),
    stdio: ["ignore", "pipe", "pipe"],
  });
  const stop = () =>
    new Promise<void>((done) => {
      const finish = () => {
        rmSync(dir, { recursive: true, force: true });
        done();
      };
      if (child.exitCode !== null || child.signalCode !== null) return finish();
      child.once("exit", finish);
      child.kill("SIGTERM");
    });
  return new Promise((resolve, reject) => {
    let output = "";
    const timer = setTimeout(() => {
      void stop();
      reject(new Error(`deno did not start serving ${entry}\n${output}`));
    }, 30_000);
    const look = (chunk: Buffer) => {
      output += chunk.toString();
      const m = /Listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(output);
      if (!m) return;
      clearTimeout(timer);
      resolve({ url: m[1], stop });
    };
    child.stdout.on("data", look);
    child.stderr.on("data", look);
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`deno exited with ${code}\n${output}`));
    });
  });
}
