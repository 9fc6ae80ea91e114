// The rights the migrations enforce, checked in the database itself: each case runs as one caller
// (role and JWT claims set for a transaction, as the REST layer does) and is rolled back.
import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import { startDatabase } from "./support/postgres.ts";
import { barisCabang, buildWorld, KOLOM_CABANG, PERAN, q } from "./support/two-companies.ts";

const db = startDatabase();
after(() => db.stop());
const w = buildWorld(db);
const { a, b } = w;
const A = q(a.id);
const B = q(b.id);

interface Case {
  name: string;
  as: string;
  sql: string;
  /** Printed rows, or the SQLSTATE the statement must fail with. */
  expect: string | { code: string };
}

// Cases are gathered first and run together at the end, several at a time.
const groups: { title: string; list: Case[] }[] = [];
function cases(title: string, list: Case[]) {
  groups.push({ title, list });
}

const denied = { code: "42501" };
const SYNCED = ["jenis_kayu", "master", "rekap", "kas", "utang", "upah", "produksi", "gaji"];
const BRANCH_TABLES = SYNCED.slice(2);
const count = (sql: string) => `with x as (${sql} returning 1) select count(*) from x`;
const hapus = (pid: string, table: string, ...ids: string[]) =>
  `select hapus_sinkron(${pid}, ${q(table)}, ${q(ids.map((id) => ({ id, jenis: null, dihapus: "2026-11-06T00:00:00Z" })))})`;
const insertRow = (table: string, pid: string, id: string, cabang: string | null, data: object = {}) =>
  table === "jenis_kayu" ? `insert into jenis_kayu values (${q(pid)}, ${q(id)}, ${q(data)}, now())`
  : table === "master" ? `insert into master (perusahaan_id, id, jenis, data, diubah) values (${q(pid)}, ${q(id)}, 'supplier', ${q(data)}, now())`
  : `insert into ${table} ${KOLOM_CABANG} values ${barisCabang(pid, id, cabang, data)}`;

// Everyone outside company b, including a's own owner, gets nothing of b and changes nothing of b.
const outsiders: Record<string, string> = {
  ...Object.fromEntries(PERAN.map((p) => [`a.${p}`, a.user[p]])),
  luar: w.luar,
  penyusup: w.penyusup,
  anon: "anon",
};
const readable = ["perusahaan", "cabang", "anggota", "terhapus", ...SYNCED];
for (const [who, as] of Object.entries(outsiders)) {
  const anon = as === "anon";
  const pidColumn = (t: string) => (t === "perusahaan" ? "id" : "perusahaan_id");
  cases(`isolation: ${who} against company b`, [
    ...readable.map((t) => ({
      name: `reads no ${t} row outside its own company`,
      as,
      sql: `select count(*) from ${t} where ${pidColumn(t)} is distinct from ${A}${who.startsWith("a.") ? "" : ` or true`}`,
      expect: anon ? denied : "0",
    })),
    { name: "reads no invitation code", as, sql: "select count(*) from undangan", expect: denied },
    ...SYNCED.map((t) => ({
      name: `inserts no ${t} row into b`, as, sql: insertRow(t, b.id, "baru", null), expect: denied,
    })),
    ...SYNCED.map((t) => ({
      name: `updates no ${t} row of b`,
      as,
      sql: count(`update ${t} set data = '{"x":1}' where perusahaan_id = ${B}`),
      expect: anon ? denied : "0",
    })),
    ...SYNCED.map((t) => ({
      name: `upserts onto b's ${t} ids are refused`,
      as,
      sql: `${insertRow(t, b.id, `${t}-1`, null)} on conflict (perusahaan_id, id) do update set data = excluded.data`,
      expect: denied,
    })),
    ...[...SYNCED, "terhapus"].map((t) => ({
      name: `deletes no ${t} row`, as, sql: `delete from ${t} where perusahaan_id = ${B}`, expect: denied,
    })),
    ...SYNCED.map((t) => ({
      name: `hapus_sinkron on b's ${t} is refused`, as, sql: hapus(B, t, `${t}-1`, "r-pemilik", "jk1"), expect: denied,
    })),
    {
      name: "hapus_sinkron in its own company cannot reach b's rows of the same id",
      as,
      sql: `${hapus(A, "rekap", "r-pemilik")}; reset role; select count(*) from rekap where perusahaan_id = ${B} and dihapus is not null`,
      expect: who === "a.pemilik" ? "{}\n0" : who.startsWith("a.") ? "{r-pemilik}\n0" : denied,
    },
    { name: "note numbers of b", as, sql: `select nomor_nota_terakhir(${B}, 'RB-P-2611')`, expect: denied },
    { name: "invitation for b", as, sql: `select buat_undangan(${B})`, expect: denied },
    {
      name: "joining with a guessed code",
      as,
      sql: `select gabung_dengan_kode('ABCDEFGHJK', 'Tamu')`,
      expect: anon ? denied : { code: "P0001" },
    },
    {
      name: "changes nothing of b's company, branches or members",
      as,
      sql: `${count(`update perusahaan set nama = 'Diambil', petugas_lihat_semua = true where id = ${B}`)};
            ${count(`update cabang set nama = 'Diambil' where perusahaan_id = ${B}`)};
            ${count(`delete from cabang where perusahaan_id = ${B}`)};
            ${count(`update anggota set akses = null, kepala_cabang = true where perusahaan_id = ${B}`)};
            ${count(`delete from anggota where perusahaan_id = ${B}`)}`,
      expect: anon ? denied : "0\n0\n0\n0\n0",
    },
    {
      name: "adds no branch to b",
      as,
      sql: `insert into cabang (perusahaan_id, nama) values (${B}, 'Cabang Liar')`,
      expect: denied,
    },
    {
      name: "makes no membership in b",
      as,
      sql: `insert into anggota (perusahaan_id, user_id, peran) values (${B}, ${q(anon ? w.luar : as)}, 'pemilik')`,
      expect: denied,
    },
  ]);
}

const results = await db.runAll(groups.flatMap((g) => g.list.map((c) => ({ caller: c.as, sql: c.sql }))));
let offset = 0;
for (const { title, list } of groups) {
  const mine = results.slice(offset, (offset += list.length));
  describe(title, () => {
    list.forEach((c, i) => {
      test(c.name, () => {
        const r = mine[i];
        if (typeof c.expect === "string") {
          assert.equal(r.code, "", r.error);
          assert.equal(r.out, c.expect);
        } else {
          assert.equal(r.code, c.expect.code, r.error || `no error; printed ${JSON.stringify(r.out)}`);
        }
      });
    });
  });
}
