// The migrations applied twice. The backend's runner records each file once, so its second run finds
// nothing to do. A hosted project migrated by hand with psql may run every file again, so each file
// must leave the schema and the data exactly as one pass leaves them. Either way a database written
// by the previous release takes the newest files with its data intact.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { after, test } from "node:test";
import { ROOT, startBackend, type Backend } from "../../backend/test/support/backend.ts";
import { sql } from "../../backend/test/support/minted_users.ts";
import { newClient, ok, simpan, supplier, usaha, when } from "./support/usaha.ts";

const MIGRATIONS = join(ROOT, "supabase/migrations");
const sqlFiles = (dir: string) => readdirSync(dir).filter((f) => f.endsWith(".sql")).sort();
// The files a release ahead of the previous one adds.
const BARU = 3;
const TABEL = ["perusahaan", "anggota", "jenis_kayu", "master", "rekap", "kas", "utang"] as const;

const applied = (b: Backend) => sql(b, "select nama from rimbawan.migrasi order by nama").split("\n");
const socket = (b: Backend) => join(b.dataDir, "run");
// The dump's \restrict lines carry a fresh random key each time.
const dump = (b: Backend, options: string[]) =>
  execFileSync("pg_dump", ["-h", socket(b), "-U", "postgres", ...options, "--no-owner", "postgres"], { encoding: "utf8" })
    .replace(/^\\(un)?restrict .*$/gm, "");
const schema = (b: Backend) => dump(b, ["-s"]);
// Every row of the app's tables and of the file store as they stand now.
const tables = (b: Backend) =>
  sql(b, "select schemaname || '.' || tablename from pg_tables where schemaname in ('public', 'storage') order by 1").split("\n");
const rows = (b: Backend, of: string[]) => dump(b, ["-a", ...of.flatMap((t) => ["-t", t])]);
// The rows the migrations themselves add.
const seeds = (b: Backend) => sql(b, "select id, name, public, file_size_limit, allowed_mime_types from storage.buckets order by id");

/** Every app migration in order with plain psql, in one transaction, as the README tells an operator. */
function psqlAll(b: Backend): void {
  const files = sqlFiles(MIGRATIONS).flatMap((f) => ["-f", join(MIGRATIONS, f)]);
  execFileSync("psql", ["-h", socket(b), "-U", "postgres", "-d", "postgres", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-1", ...files], {
    encoding: "utf8",
    stdio: ["ignore", "pipe", "pipe"],
    env: { ...process.env, PGOPTIONS: "-c client_min_messages=warning" },
  });
}

const folders: string[] = [];
function folder(prefix: string): string {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  folders.push(dir);
  return dir;
}
after(() => {
  for (const dir of folders) rmSync(dir, { recursive: true, force: true });
});

interface OnePass {
  dataDir: string;
  schema: string;
  seeds: string;
  names: string[];
}
let onePass: Promise<OnePass> | undefined;
/** A fresh database after one runner pass: what every other way of migrating must end with. */
function freshlyMigrated(): Promise<OnePass> {
  onePass ??= (async () => {
    const dataDir = folder("rimbawan-migrasi-");
    const b = await startBackend({ dataDir });
    try {
      return { dataDir, schema: schema(b), seeds: seeds(b), names: applied(b) };
    } finally {
      await b.stop();
    }
  })();
  return onePass;
}

test("a second run on the same database applies nothing and changes no schema", async () => {
  const first = await freshlyMigrated();
  const platform = sqlFiles(join(ROOT, "backend/platform")).map((f) => `platform/${f}`);
  assert.deepEqual(first.names, [...sqlFiles(MIGRATIONS), ...platform].sort(), "every file recorded once");
  const second = await startBackend({ dataDir: first.dataDir });
  try {
    assert.deepEqual(applied(second), first.names);
    assert.equal(schema(second), first.schema);
  } finally {
    await second.stop();
  }
});

test("every migration run twice with plain psql on a fresh database ends as one runner pass", async () => {
  const reference = await freshlyMigrated();
  // The backend's own platform bootstrap, and none of the app's files.
  const b = await startBackend({ dataDir: folder("rimbawan-psql-"), appMigrations: folder("rimbawan-kosong-") });
  try {
    psqlAll(b);
    psqlAll(b);
    assert.equal(schema(b), reference.schema);
    assert.equal(seeds(b), reference.seeds);
  } finally {
    await b.stop();
  }
});

interface PreviousRelease {
  dataDir: string;
  pid: string;
  before: Record<string, Record<string, unknown>[]>;
  /** The previous release's backend, still serving its database. */
  backend: Backend;
}

/** A database migrated by the previous release (all files but the newest), holding a day's records. */
async function previousRelease(): Promise<PreviousRelease> {
  const dataDir = folder("rimbawan-migrasi-");
  const files = folder("rimbawan-rilis-lama-");
  const all = sqlFiles(MIGRATIONS);
  for (const f of all.slice(0, -BARU)) copyFileSync(join(MIGRATIONS, f), join(files, f));
  const backend = await startBackend({ dataDir, appMigrations: files });
  try {
    const u = await usaha(backend, "lama");
    await simpan(u, "jenis_kayu", "jk1", { nama: "Meranti", harga: 1_500_000, varian: [{ id: "v1", label: "", panjang: 130, harga: 1_500_000 }] });
    await supplier(u, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "darto@pemasok.test", portal: true });
    await simpan(u, "rekap", "r1", {
      status: "pembelian", tanggal: when, jenisId: "jk1", nilai: 2_000_000, nilaiAkhir: 2_000_000,
      rincian: [{ label: "D 20–29", batang: 10, volume: 1.25, harga: 1_600_000, nilai: 2_000_000 }],
      transaksi: { kodePihak: "SUP-0001", pihak: "Pak Darto", noNota: "RB-P-2611-0001" },
    });
    await simpan(u, "kas", "k1", { arah: "keluar", jumlah: 1_500_000, kategori: "Pembelian", rekapId: "r1", tanggal: when });
    await simpan(u, "utang", "u1", { arah: "utang", tipePihak: "supplier", pihak: "Pak Darto", jumlah: 500_000, rekapId: "r1", tanggal: when, pembayaran: [] });
    const before = Object.fromEntries(await Promise.all(TABEL.map(async (n) => [n, await baca(u.pemilik, n, u.id)] as const)));
    for (const n of TABEL) assert.ok(before[n].length > 0, `${n} holds a row`);
    return { dataDir, pid: u.id, before, backend };
  } catch (e) {
    await backend.stop();
    throw e;
  }
}

/** The new release's backend on the old database: the old account, its rows and the new functions work. */
async function checkNewRelease(old: PreviousRelease): Promise<void> {
  const b = await startBackend({ dataDir: old.dataDir });
  try {
    assert.deepEqual(applied(b).filter((n) => !n.startsWith("platform/")), sqlFiles(MIGRATIONS), "every file recorded");
    assert.equal(schema(b), (await freshlyMigrated()).schema);
    const pemilik = newClient(b);
    const masuk = await pemilik.auth.signInWithPassword({ email: "pemilik@lama.test", password: "kata-sandi-uji-1" });
    assert.equal(masuk.error, null, "the old account still signs in");
    for (const n of TABEL) {
      // Columns a newer file added are not the old data's concern.
      const kini = (await baca(pemilik, n, old.pid)).map((row, i) => Object.fromEntries(Object.keys(old.before[n][i] ?? {}).map((k) => [k, row[k]])));
      assert.deepEqual(kini, old.before[n], n);
    }
    const { data, error } = await pemilik.functions.invoke("undang-supplier", { body: { pid: old.pid, supplierId: "sup1" } });
    assert.equal(error, null, "the new release's functions work on the old rows");
    assert.deepEqual(data, { jenis: "undangan", email: "darto@pemasok.test" });
  } finally {
    await b.stop();
  }
}

test("the newest migrations apply on a database holding the previous release's data, which survives", async () => {
  const old = await previousRelease();
  await old.backend.stop();
  await checkNewRelease(old);
});

test("every migration run again with plain psql on the previous release's database keeps its rows", async () => {
  const old = await previousRelease();
  try {
    const held = tables(old.backend);
    const kept = rows(old.backend, held);
    psqlAll(old.backend);
    assert.equal(rows(old.backend, held), kept, "no row added, changed or removed");
    assert.equal(schema(old.backend), (await freshlyMigrated()).schema);
  } finally {
    await old.backend.stop();
  }
  // The runner has not recorded the newest files, so it applies them once more on top.
  await checkNewRelease(old);
});

async function baca(c: ReturnType<typeof newClient>, tabel: string, pid: string): Promise<Record<string, unknown>[]> {
  const kunci = tabel === "perusahaan" ? "id" : "perusahaan_id";
  const urut = tabel === "perusahaan" ? "id" : tabel === "anggota" ? "user_id" : "id";
  return ok(`read ${tabel}`, c.from(tabel).select("*").eq(kunci, pid).order(urut)) as Promise<Record<string, unknown>[]>;
}
