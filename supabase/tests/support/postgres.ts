// A private PostgreSQL cluster for one test file, with the platform bootstrap and the migrations
// applied, and a way to run SQL as a given caller the way the REST layer does (role and JWT claims
// set for one transaction, then rolled back or committed).
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { chownSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const PG_BIN = process.env.RIMBAWAN_PG_BIN ?? "/usr/lib/postgresql/15/bin";

/**
 * Who runs a statement: a signed-in user id, "anon", "service_role", or "postgres" (the
 * migrations' owner, no RLS).
 */
export type Caller = string;

export interface SqlResult {
  /** Rows as psql prints them unaligned (columns joined by "|", one row a line). */
  out: string;
  /** SQLSTATE of the error that stopped the script, or "" when it ran through. */
  code: string;
  error: string;
}

export interface Statement {
  caller: Caller;
  sql: string;
}

export interface Database {
  run(caller: Caller, sql: string, options?: { commit?: boolean }): SqlResult;
  /**
   * Each statement in its own rolled-back transaction, several at a time, each worker on its own
   * copy of the database as it stands, so that concurrent statements cannot block one another.
   * Results in order.
   */
  runAll(statements: Statement[]): Promise<SqlResult[]>;
  stop(): void;
}

export function startDatabase(): Database {
  const dir = mkdtempSync(join(tmpdir(), "rimbawan-pg-"));
  // PostgreSQL refuses to run as root: the cluster then belongs to nobody.
  const asRoot = process.getuid?.() === 0;
  const server = (cmd: string, args: string[]) =>
    asRoot ? execFileSync("runuser", ["-u", "nobody", "--", cmd, ...args], { stdio: "pipe" })
      : execFileSync(cmd, args, { stdio: "pipe" });
  if (asRoot) {
    const nobody = Number(execFileSync("id", ["-u", "nobody"]).toString().trim());
    chownSync(dir, nobody, nobody);
  }
  const data = join(dir, "data");
  server(join(PG_BIN, "initdb"), ["-D", data, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--locale=C.UTF-8"]);
  server(join(PG_BIN, "pg_ctl"), [
    "-D", data, "-w", "-l", join(dir, "log"),
    "-o", `-k ${dir} -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c timezone=UTC`, "start",
  ]);

  const psqlArgs = (database: string) => ["-h", dir, "-U", "postgres", "-d", database, "-X", "-q", "-A", "-t",
    "-v", "ON_ERROR_STOP=1", "-v", "VERBOSITY=verbose"];
  const psql = (script: string, database = "postgres"): SqlResult => {
    const r = spawnSync("psql", psqlArgs(database), { input: script, encoding: "utf8" });
    return result(r.status, r.stdout, r.stderr);
  };
  const psqlAsync = (script: string, database: string) =>
    new Promise<SqlResult>((done, fail) => {
      const child = spawn("psql", psqlArgs(database));
      let out = "";
      let err = "";
      child.stdout.on("data", (chunk: Buffer) => (out += chunk.toString()));
      child.stderr.on("data", (chunk: Buffer) => (err += chunk.toString()));
      child.on("error", fail);
      child.on("close", (status) => done(result(status, out, err)));
      child.stdin.end(script);
    });

  const files = [
    ...sqlFiles(join(ROOT, "backend/platform")),
    ...sqlFiles(join(ROOT, "supabase/migrations")),
  ];
  for (const file of files) {
    const r = psql(`set client_min_messages = error;\n\\i ${file}\n`);
    if (r.code) throw new Error(`${file}: ${r.error}`);
  }

  let copiesMade = 0;
  return {
    run(caller, sql, options = {}) {
      return psql(transaction(caller, sql, options.commit ?? false));
    },
    async runAll(statements) {
      const results: SqlResult[] = new Array(statements.length);
      let next = 0;
      const worker = async (database: string) => {
        while (next < statements.length) {
          const i = next++;
          results[i] = await psqlAsync(transaction(statements[i].caller, statements[i].sql, false), database);
        }
      };
      const copies = Array.from({ length: Math.min(8, availableParallelism() * 2) }, (_, i) => `salinan_${copiesMade + i}`);
      copiesMade += copies.length;
      for (const copy of copies) {
        const r = psql(`create database ${copy} template postgres`, "template1");
        if (r.code) throw new Error(r.error);
      }
      await Promise.all(copies.map(worker));
      return results;
    },
    stop() {
      server(join(PG_BIN, "pg_ctl"), ["-D", data, "-m", "immediate", "stop"]);
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

function result(status: number | null, stdout: string, stderr: string): SqlResult {
  const code = /ERROR:\s+([0-9A-Z]{5}):/.exec(stderr)?.[1] ?? (status === 0 ? "" : "?????");
  return { out: stdout.trim(), code, error: stderr.trim() };
}

function transaction(caller: Caller, sql: string, commit: boolean): string {
  return `begin;\n${asCaller(caller)}\n${sql};\n${commit ? "commit" : "rollback"};\n`;
}

function sqlFiles(folder: string): string[] {
  return readdirSync(folder).filter((f) => f.endsWith(".sql")).sort().map((f) => join(folder, f));
}

/** Statements that make the rest of a transaction run as caller. */
export function asCaller(caller: Caller): string {
  if (caller === "postgres") return "reset role;";
  const role = caller === "anon" || caller === "service_role" ? caller : "authenticated";
  const claims = role === caller ? { role } : { sub: caller, role };
  return `reset role;\nset local role ${role};\nset local "request.jwt.claims" to '${JSON.stringify(claims)}';`;
}
