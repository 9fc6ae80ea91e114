// The migrations applied the way a project's migration history applies them (the backend's runner
// records each file once): a second run on the same database finds nothing to do and leaves the
// schema as it was, and a database written by the previous release takes the newest files with its
// data intact. Plain re-runs of the files are not expected to work: they create tables outright.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { ROOT, startBackend, type Backend } from "../../backend/test/support/backend.ts";
import { sql } from "../../backend/test/support/minted_users.ts";
import { newClient, ok, simpan, supplier, usaha, when } from "./support/usaha.ts";

const MIGRATIONS = join(ROOT, "supabase/migrations");
const sqlFiles = (dir: string) => readdirSync(dir).filter((f) => f.endsWith(".sql")).sort();
// The files a release ahead of the previous one adds.
const BARU = 3;

const applied = (b: Backend) => sql(b, "select nama from rimbawan.migrasi order by nama").split("\n");
// The dump's \restrict lines carry a fresh random key each time.
const schema = (b: Backend) =>
  execFileSync("pg_dump", ["-h", join(b.dataDir, "run"), "-U", "postgres", "-s", "--no-owner", "postgres"], { encoding: "utf8" })
    .replace(/^\\(un)?restrict .*$/gm, "");

function folder(prefix: string): string {
  return mkdtempSync(join(tmpdir(), prefix));
}

test("a second run on the same database applies nothing and changes no schema", async (t) => {
  const dataDir = folder("rimbawan-migrasi-");
  t.after(() => rmSync(dataDir, { recursive: true, force: true }));
  const first = await startBackend({ dataDir });
  const dump = schema(first);
  const names = applied(first);
  await first.stop();

  const platform = sqlFiles(join(ROOT, "backend/platform")).map((f) => `platform/${f}`);
  assert.deepEqual(names, [...sqlFiles(MIGRATIONS), ...platform].sort(), "every file recorded once");
  const second = await startBackend({ dataDir });
  try {
    assert.deepEqual(applied(second), names);
    assert.equal(schema(second), dump);
  } finally {
    await second.stop();
  }
});

test("the newest migrations apply on a database holding the previous release's data, which survives", async (t) => {
  const dataDir = folder("rimbawan-migrasi-");
  const sebelumnya = folder("rimbawan-rilis-lama-");
  t.after(() => {
    rmSync(dataDir, { recursive: true, force: true });
    rmSync(sebelumnya, { recursive: true, force: true });
  });
  const files = sqlFiles(MIGRATIONS);
  for (const f of files.slice(0, -BARU)) copyFileSync(join(MIGRATIONS, f), join(sebelumnya, f));

  const lama = await startBackend({ dataDir, appMigrations: sebelumnya });
  const tabel = ["perusahaan", "anggota", "jenis_kayu", "master", "rekap", "kas", "utang"] as const;
  let sebelum: Record<string, Record<string, unknown>[]>;
  let pid: string;
  try {
    const u = await usaha(lama, "lama");
    pid = u.id;
    await simpan(u, "jenis_kayu", "jk1", { nama: "Meranti", harga: 1_500_000, varian: [{ id: "v1", label: "", panjang: 130, harga: 1_500_000 }] });
    await supplier(u, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "darto@pemasok.test", portal: true });
    await simpan(u, "rekap", "r1", {
      status: "pembelian", tanggal: when, jenisId: "jk1", nilai: 2_000_000, nilaiAkhir: 2_000_000,
      rincian: [{ label: "D 20–29", batang: 10, volume: 1.25, harga: 1_600_000, nilai: 2_000_000 }],
      transaksi: { kodePihak: "SUP-0001", pihak: "Pak Darto", noNota: "RB-P-2611-0001" },
    });
    await simpan(u, "kas", "k1", { arah: "keluar", jumlah: 1_500_000, kategori: "Pembelian", rekapId: "r1", tanggal: when });
    await simpan(u, "utang", "u1", { arah: "utang", tipePihak: "supplier", pihak: "Pak Darto", jumlah: 500_000, rekapId: "r1", tanggal: when, pembayaran: [] });
    sebelum = Object.fromEntries(await Promise.all(tabel.map(async (n) => [n, await baca(u.pemilik, n, pid)] as const)));
    for (const n of tabel) assert.ok(sebelum[n].length > 0, `${n} holds a row`);
  } finally {
    await lama.stop();
  }

  const baru = await startBackend({ dataDir });
  try {
    assert.deepEqual(applied(baru).filter((n) => !n.startsWith("platform/")), files, "the newest files ran once, on top");
    const pemilik = newClient(baru);
    const masuk = await pemilik.auth.signInWithPassword({ email: "pemilik@lama.test", password: "kata-sandi-uji-1" });
    assert.equal(masuk.error, null, "the old account still signs in");
    for (const n of tabel) {
      // Columns a newer file added are not the old data's concern.
      const kini = (await baca(pemilik, n, pid)).map((row, i) => Object.fromEntries(Object.keys(sebelum[n][i] ?? {}).map((k) => [k, row[k]])));
      assert.deepEqual(kini, sebelum[n], n);
    }
    const { data, error } = await pemilik.functions.invoke("undang-supplier", { body: { pid, supplierId: "sup1" } });
    assert.equal(error, null, "the new release's functions work on the old rows");
    assert.deepEqual(data, { jenis: "undangan", email: "darto@pemasok.test" });
  } finally {
    await baru.stop();
  }
});

async function baca(c: ReturnType<typeof newClient>, tabel: string, pid: string): Promise<Record<string, unknown>[]> {
  const kunci = tabel === "perusahaan" ? "id" : "perusahaan_id";
  const urut = tabel === "perusahaan" ? "id" : tabel === "anggota" ? "user_id" : "id";
  return ok(`read ${tabel}`, c.from(tabel).select("*").eq(kunci, pid).order(urut)) as Promise<Record<string, unknown>[]>;
}
