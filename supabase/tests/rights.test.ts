// The rights the migrations enforce, checked in the database itself: each case runs as one caller
// (role and JWT claims set for a transaction, as the REST layer does) and is rolled back.
import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import { asCaller, startDatabase } from "./support/postgres.ts";
import { barisCabang, buildWorld, KOLOM_CABANG, PERAN, q, type Peran } from "./support/two-companies.ts";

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
  /** Printed rows, or the SQLSTATE (and message) the statement must fail with. */
  expect: string | { code: string; message?: string };
}

// Cases are gathered first and run together at the end, several at a time.
const groups: { title: string; list: Case[] }[] = [];
function cases(title: string, list: Case[]) {
  groups.push({ title, list });
}

const denied = { code: "42501" };
const SYNCED = ["jenis_kayu", "master", "rekap", "kas", "utang", "upah", "produksi", "gaji"];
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
    ...[
      `anggota_menunggu_verifikasi(${B})`,
      `atur_karyawan(${B}, ${q(b.user.petugas)}, 'X-1', '')`,
      `simpan_identitas_saya(${B}, 'Tamu', '{}')`,
      `siapkan_anggota_langsung(${B}, 'tamu@luar.test')`,
      `tambah_anggota_langsung(${B}, 'petugas@b.test', 'Tamu', '', null)`,
      `batalkan_anggota_langsung(${B}, ${q(b.user.petugas)})`,
    ].map((call) => ({ name: `team procedure ${call.slice(0, call.indexOf("("))} on b`, as, sql: `select ${call}`, expect: denied })),
    { name: "reads no identity of b", as, sql: `select count(*) from identitas_anggota where perusahaan_id = ${B}`, expect: anon ? denied : "0" },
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

// The rights matrix inside company a (docs/rights.md).
const u = a.user;
const as = (user: string) => asCaller(user);
const ok = "";
const allow = (table: string, kind: string, callers: Peran[], refused: Peran[]): Case[] => {
  const sql = table === "master"
    ? `insert into master (perusahaan_id, id, jenis, data, diubah) values (${A}, 'baru', ${q(kind)}, '{}', now())`
    : insertRow(table, a.id, "baru", a.utama, kind ? { status: kind } : {});
  return [
    ...callers.map((who) => ({ name: `${who} writes ${table} ${kind}`.trim(), as: u[who], sql, expect: ok })),
    ...refused.map((who) => ({ name: `${who} may not write ${table} ${kind}`.trim(), as: u[who], sql, expect: denied })),
  ];
};
cases("matrix: writing synced records", [
  ...allow("jenis_kayu", "", ["pemilik"], ["kepala", "petugas", "tally", "gaji"]),
  ...allow("master", "setelan", ["pemilik"], ["kepala", "petugas", "tally", "gaji"]),
  ...allow("master", "supplier", ["pemilik", "kepala", "petugas"], ["tally", "gaji"]),
  ...allow("master", "buyer", ["petugas"], ["tally", "gaji"]),
  ...allow("master", "kendaraan", ["petugas", "tally", "gaji"], []),
  ...allow("master", "karyawan", ["petugas", "gaji"], ["tally"]),
  ...allow("master", "balok", ["petugas", "tally"], ["gaji"]),
  ...allow("rekap", "pembelian", ["pemilik", "kepala", "petugas"], ["tally", "gaji"]),
  ...allow("rekap", "draft", ["petugas", "tally"], ["gaji"]),
  ...allow("rekap", "koreksi", ["petugas"], ["tally", "gaji"]),
  ...allow("kas", "", ["petugas", "gaji"], ["tally"]),
  ...allow("utang", "", ["petugas", "gaji"], ["tally"]),
  ...allow("upah", "", ["petugas"], ["tally", "gaji"]),
  ...allow("produksi", "", ["petugas"], ["tally", "gaji"]),
  ...allow("gaji", "", ["pemilik", "gaji"], ["kepala", "petugas", "tally"]),
  {
    name: "a save delivered twice leaves one row",
    as: u.petugas,
    sql: [1, 2].map(() => `${insertRow("kas", a.id, "dua-kali", null, { jumlah: 1 })}
      on conflict (perusahaan_id, id) do update set data = excluded.data`).join(";\n") +
      `; select count(*) from kas where id = 'dua-kali'`,
    expect: "1",
  },
  {
    name: "the creator is the caller whatever the client sends",
    as: u.petugas,
    sql: `insert into kas (perusahaan_id, id, tanggal, data, diubah, dibuat_oleh)
            values (${A}, 'palsu', now(), '{}', now(), ${q(u.pemilik)});
          update kas set dibuat_oleh = ${q(u.pemilik)} where id = 'k-petugas';
          ${as("postgres")} select count(*) from kas where id in ('palsu', 'k-petugas') and dibuat_oleh = ${q(u.petugas)}`,
    expect: "2",
  },
  {
    name: "no save sets dihapus (an upsert)",
    as: u.petugas,
    sql: `insert into kas (perusahaan_id, id, tanggal, data, diubah, dihapus)
            values (${A}, 'k-petugas', now(), '{}', now(), now())
          on conflict (perusahaan_id, id) do update set dihapus = excluded.dihapus`,
    expect: denied,
  },
  { name: "no save sets dihapus (an update)", as: u.pemilik, sql: `update kas set dihapus = now() where id = 'k-dua'`, expect: denied },
  {
    name: "restricted staff cannot overwrite a transaction hidden from them",
    as: u.petugas,
    sql: `${insertRow("rekap", a.id, "r-pemilik", a.utama, { status: "pembelian" })}
          on conflict (perusahaan_id, id) do update set data = excluded.data`,
    expect: denied,
  },
  {
    name: "restricted staff update nothing hidden from them",
    as: u.petugas,
    sql: count(`update rekap set data = '{}' where perusahaan_id = ${A} and id <> 'r-petugas'`),
    expect: "0",
  },
  {
    name: "staff without transaksi cannot turn a purchase into a draft",
    as: u.pemilik,
    sql: `update perusahaan set petugas_lihat_semua = true where id = ${A}; ${as(u.tally)}
          ${count(`update rekap set data = '{"status":"draft"}' where id = 'r-petugas'`)}`,
    expect: "0",
  },
  {
    name: "a branch head cannot move a row into another branch",
    as: u.kepala,
    sql: `update rekap set cabang_id = ${q(a.utama)} where id = 'r-kepala'`,
    expect: denied,
  },
  {
    name: "a branch head cannot pull a main-branch row into their branch",
    as: u.kepala,
    sql: `update kas set cabang_id = ${q(a.dua)} where id = 'k-petugas'`,
    expect: denied,
  },
  {
    name: "the owner moves rows between branches; naming the main branch explicitly is no move",
    as: u.pemilik,
    sql: `${count(`update rekap set cabang_id = ${q(a.utama)} where id = 'r-kepala'`)};
          ${as(u.petugas)} ${count(`update kas set cabang_id = ${q(a.utama)} where id = 'k-petugas'`)}`,
    expect: "1\n1",
  },
  {
    name: "the service role saves and moves rows without being a member",
    as: "service_role",
    sql: `${count(`update kas set cabang_id = ${q(a.utama)}, data = '{}' where perusahaan_id = ${A} and id = 'k-dua'`)};
          ${insertRow("kas", a.id, "dari-server", a.dua)} returning dibuat_oleh is null`,
    expect: "1\nt",
  },
  {
    name: "a branch of another company is refused by the database",
    as: u.pemilik,
    sql: insertRow("kas", a.id, "asing", b.dua),
    expect: { code: "23503" },
  },
  ...[["kas", "k-petugas"], ["jenis_kayu", "jk1"]].map(([t, id]) => ({
    name: `a ${t} row stays in its company`,
    as: u.pemilik,
    sql: `update ${t} set perusahaan_id = ${B} where id = ${q(id)}`,
    expect: { code: "42501", message: "Perusahaan dan id sebuah data tidak bisa diubah." },
  })),
]);

cases("matrix: reading", [
  ...(["pemilik", "kepala", "petugas", "tally", "gaji"] as const).flatMap((who) => [
    {
      name: `${who} sees rekap, gaji, kas, master, anggota, cabang`,
      as: u[who],
      sql: ["rekap", "gaji", "kas", "master", "anggota", "cabang", "perusahaan"]
        .map((t) => `select count(*) from ${t}`).join(";\n"),
      expect: [
        { pemilik: 5, kepala: 5, petugas: 1, tally: 1, gaji: 0 }[who],
        { pemilik: 1, kepala: 0, petugas: 0, tally: 0, gaji: 1 }[who],
        2, 2, 5, 3, 1,
      ].join("\n"),
    },
  ]),
  {
    name: "with petugas_lihat_semua staff see every transaction",
    as: u.pemilik,
    sql: `update perusahaan set petugas_lihat_semua = true where id = ${A}; ${as(u.petugas)} select count(*) from rekap`,
    expect: "5",
  },
  {
    name: "the gaji key granted by the owner opens salaries",
    as: u.pemilik,
    sql: `update anggota set akses = '{kas,gaji}' where user_id = ${q(u.petugas)};
          ${as(u.petugas)} select count(*) from gaji`,
    expect: "1",
  },
  {
    name: "deleted salaries are logged only for those with the gaji right",
    as: u.pemilik,
    sql: `${hapus(A, "gaji", "gaji-1")}; ${as(u.petugas)} select count(*) from terhapus;
          ${as(u.gaji)} select count(*) from terhapus`,
    expect: "{}\n0\n1",
  },
]);

cases("matrix: company, branches and members", [
  { name: "the owner edits the company", as: u.pemilik, sql: count(`update perusahaan set nama = 'Baru', petugas_lihat_semua = true where id = ${A}`), expect: "1" },
  ...(["kepala", "petugas"] as const).map((who) => ({
    name: `${who} cannot edit the company or its petugas_lihat_semua`,
    as: u[who],
    sql: count(`update perusahaan set nama = 'Baru', petugas_lihat_semua = true where id = ${A}`),
    expect: "0",
  })),
  { name: "the owner sets an image logo", as: u.pemilik, sql: count(`update perusahaan set logo = 'data:image/png;base64,iVBORw0KGgo=' where id = ${A}`), expect: "1" },
  ...["javascript:alert(1)", "data:image/svg+xml;base64,PHN2Zz4=", `data:image/png;base64,${"A".repeat(180000)}`].map((logo) => ({
    name: `a logo that is not a small png/jpeg/webp data URL is refused (${logo.slice(0, 20)}…)`,
    as: u.pemilik,
    sql: `update perusahaan set logo = ${q(logo)} where id = ${A}`,
    expect: { code: "23514" },
  })),
  { name: "an empty company name is refused", as: u.pemilik, sql: `update perusahaan set nama = '  ' where id = ${A}`, expect: { code: "23514" } },
  { name: "the company id is not writable", as: u.pemilik, sql: `update perusahaan set id = gen_random_uuid() where id = ${A}`, expect: denied },
  { name: "the owner adds a branch", as: u.pemilik, sql: `insert into cabang (perusahaan_id, nama) values (${A}, 'Tiga')`, expect: ok },
  { name: "branch names are unique in a company", as: u.pemilik, sql: `insert into cabang (perusahaan_id, nama) values (${A}, ' dua ')`, expect: { code: "23505" } },
  { name: "a branch's creation time is not the client's to set", as: u.pemilik, sql: `insert into cabang (perusahaan_id, nama, dibuat) values (${A}, 'Tiga', '2000-01-01')`, expect: denied },
  { name: "a branch head adds no branch", as: u.kepala, sql: `insert into cabang (perusahaan_id, nama) values (${A}, 'Tiga')`, expect: denied },
  { name: "staff rename no branch", as: u.kepala, sql: count(`update cabang set nama = 'X' where perusahaan_id = ${A}`), expect: "0" },
  { name: "staff delete no branch", as: u.kepala, sql: count(`delete from cabang where id = ${q(a.kosong)}`), expect: "0" },
  { name: "the main branch is never deleted", as: u.pemilik, sql: count(`delete from cabang where id = ${q(a.utama)}`), expect: "0" },
  { name: "a branch in use is not deleted", as: u.pemilik, sql: `delete from cabang where id = ${q(a.dua)}`, expect: { code: "23503" } },
  {
    name: "a branch used only by deleted rows is not deleted either",
    as: u.pemilik,
    sql: `${insertRow("kas", a.id, "k-kosong", a.kosong)}; ${hapus(A, "kas", "k-kosong")};
          delete from cabang where id = ${q(a.kosong)}`,
    expect: { code: "23503" },
  },
  {
    name: "deleting an unused branch moves its members to the main branch",
    as: u.pemilik,
    sql: `update anggota set cabang_id = ${q(a.kosong)} where user_id = ${q(u.tally)};
          ${count(`delete from cabang where id = ${q(a.kosong)}`)};
          select cabang_id is null from anggota where user_id = ${q(u.tally)}`,
    expect: "1\nt",
  },
  ...(["akses = '{gaji}'", "kepala_cabang = true", `cabang_id = ${q(a.dua)}`]).map((set) => ({
    name: `staff cannot change their own membership (${set})`,
    as: u.petugas,
    sql: `${count(`update anggota set ${set} where user_id = ${q(u.petugas)}`)};
          ${as("postgres")} select akses is null and not kepala_cabang and cabang_id is null from anggota where user_id = ${q(u.petugas)}`,
    expect: "0\nt",
  })),
  { name: "staff cannot change their role", as: u.petugas, sql: `update anggota set peran = 'pemilik' where user_id = ${q(u.petugas)}`, expect: denied },
  { name: "a branch head cannot change a member's access", as: u.kepala, sql: count(`update anggota set akses = null where user_id = ${q(u.tally)}`), expect: "0" },
  { name: "staff cannot remove members or leave", as: u.petugas, sql: count(`delete from anggota where perusahaan_id = ${A}`), expect: "0" },
  { name: "the owner changes a member's branch, head flag and access", as: u.pemilik, sql: count(`update anggota set akses = '{kas}', kepala_cabang = true, cabang_id = ${q(a.dua)} where user_id = ${q(u.tally)}`), expect: "1" },
  { name: "access lists hold only known keys", as: u.pemilik, sql: `update anggota set akses = '{kas,semua}' where user_id = ${q(u.tally)}`, expect: { code: "23514" } },
  { name: "a member's branch is a branch of the company", as: u.pemilik, sql: `update anggota set cabang_id = ${q(b.dua)} where user_id = ${q(u.tally)}`, expect: { code: "23503" } },
  { name: "the owner's own row is not changed", as: u.pemilik, sql: count(`update anggota set kepala_cabang = true where user_id = ${q(u.pemilik)}`), expect: "0" },
  { name: "the owner's own row is not deleted", as: u.pemilik, sql: count(`delete from anggota where user_id = ${q(u.pemilik)}`), expect: "0" },
  { name: "the owner makes no second owner", as: u.pemilik, sql: `update anggota set peran = 'pemilik' where user_id = ${q(u.tally)}`, expect: denied },
  { name: "the owner removes a member", as: u.pemilik, sql: count(`delete from anggota where user_id = ${q(u.tally)}`), expect: "1" },
]);

const refuses = (who: Peran, table: string, ids: string[], refused: string[]): Case => ({
  name: `${who} deleting ${table} ${ids.join(", ")} is refused ${refused.length ? refused.join(", ") : "nothing"}`,
  as: u[who],
  sql: hapus(A, table, ...ids),
  expect: `{${refused.join(",")}}`,
});
cases("matrix: hapus_sinkron", [
  {
    name: "the owner deletes: the row is marked and logged",
    as: u.pemilik,
    sql: `${hapus(A, "rekap", "r-petugas")}; select dihapus = '2026-11-06T00:00:00Z' from rekap where id = 'r-petugas';
          select tabel, id, oleh = ${q(u.pemilik)} from terhapus`,
    expect: "{}\nt\nrekap|r-petugas|t",
  },
  refuses("pemilik", "master", ["sup1", "form-pembelian"], []),
  refuses("pemilik", "jenis_kayu", ["jk1"], []),
  refuses("kepala", "rekap", ["r-kepala", "r-pemilik", "tidak-ada"], ["r-pemilik"]),
  refuses("kepala", "kas", ["k-dua", "k-petugas"], ["k-petugas"]),
  refuses("kepala", "jenis_kayu", ["jk1"], ["jk1"]),
  refuses("kepala", "master", ["sup1"], ["sup1"]),
  refuses("kepala", "gaji", ["gaji-1"], ["gaji-1"]),
  refuses("petugas", "kas", ["k-petugas", "k-dua"], ["k-dua"]),
  refuses("petugas", "rekap", ["r-petugas"], ["r-petugas"]),
  refuses("petugas", "master", ["sup1"], ["sup1"]),
  refuses("tally", "rekap", ["r-draft"], []),
  refuses("gaji", "gaji", ["gaji-1"], ["gaji-1"]),
  {
    name: "staff delete no row without a creator, and no transaction of theirs without a status",
    as: "service_role",
    sql: `${insertRow("kas", a.id, "tanpa-pembuat", null)};
          ${as(u.petugas)} ${insertRow("rekap", a.id, "tanpa-status", null)};
          ${hapus(A, "kas", "tanpa-pembuat")}; ${hapus(A, "rekap", "tanpa-status")}`,
    expect: "{tanpa-pembuat}\n{tanpa-status}",
  },
  {
    name: "under the upah key a wage payment's cash entry is deletable whoever booked it; nothing else is",
    as: "service_role",
    sql: `update kas set data = '{"kategori":"Upah karyawan","jumlah":1000}' where perusahaan_id = ${A} and id = 'k-dua';
          insert into kas ${KOLOM_CABANG} values ${barisCabang(a.id, "k-lain", a.dua, { kategori: "Pembelian kayu" })};
          ${insertRow("upah", a.id, "upah-bayar", a.utama, { dibayar: { kasId: "k-dua" } })};
          ${insertRow("upah", a.id, "upah-palsu", a.utama, { dibayar: { kasId: "k-lain" } })};
          ${as(u.tally)} ${hapus(A, "kas", "k-dua")};
          ${as(u.petugas)} ${hapus(A, "kas", "k-lain", "k-dua")};
          ${as("postgres")} select id from kas where perusahaan_id = ${A} and dihapus is not null`,
    expect: "{k-dua}\n{k-lain}\nk-dua",
  },
  {
    name: "a wage payment's cash entry named only by a deleted wage or by another company's wage is not deletable under upah",
    as: "service_role",
    sql: `update kas set data = '{"kategori":"Upah karyawan"}' where id = 'k-dua';
          ${insertRow("upah", b.id, "upah-b", b.utama, { dibayar: { kasId: "k-dua" } })};
          ${insertRow("upah", a.id, "upah-hapus", a.utama, { dibayar: { kasId: "k-dua" } })};
          update upah set dihapus = now() where perusahaan_id = ${A} and id = 'upah-hapus';
          ${as(u.petugas)} ${hapus(A, "kas", "k-dua")}`,
    expect: "{k-dua}",
  },
  {
    name: "under the gaji right a salary payment's cash entry is deletable whoever booked it; nothing else is",
    as: "service_role",
    sql: `update kas set data = '{"kategori":"Gaji karyawan","jumlah":1000}' where perusahaan_id = ${A} and id = 'k-dua';
          insert into kas ${KOLOM_CABANG} values ${barisCabang(a.id, "k-lain", a.dua, { kategori: "Gaji karyawan" })};
          ${insertRow("gaji", a.id, "gaji-bayar", a.utama, { dibayar: { kasId: "k-dua" } })};
          ${insertRow("gaji", a.id, "gaji-hapus", a.utama, { dibayar: { kasId: "k-lain" } })};
          update gaji set dihapus = now() where perusahaan_id = ${A} and id = 'gaji-hapus';
          ${as(u.petugas)} ${hapus(A, "kas", "k-dua")};
          ${as(u.gaji)} ${hapus(A, "kas", "k-lain", "k-dua")};
          ${as("postgres")} select id from kas where perusahaan_id = ${A} and dihapus is not null`,
    expect: "{k-dua}\n{k-lain}\nk-dua",
  },
  {
    name: "a member with the gaji right deletes salary rows they made",
    as: u.gaji,
    sql: `${insertRow("gaji", a.id, "gaji-2", a.utama)}; ${hapus(A, "gaji", "gaji-2")}`,
    expect: "{}",
  },
  {
    name: "the same delete delivered twice is accepted and keeps the first time",
    as: u.pemilik,
    sql: `${hapus(A, "kas", "k-dua")};
          select hapus_sinkron(${A}, 'kas', '[{"id":"k-dua","jenis":null,"dihapus":"2027-01-01T00:00:00Z"}]');
          select dihapus = '2026-11-06T00:00:00Z' from kas where id = 'k-dua'`,
    expect: "{}\n{}\nt",
  },
  {
    name: "a deleted row can be saved again (a later save wins)",
    as: u.pemilik,
    sql: `${hapus(A, "kas", "k-dua")};
          ${insertRow("kas", a.id, "k-dua", a.dua)} on conflict (perusahaan_id, id) do update set dihapus = excluded.dihapus;
          select dihapus is null from kas where id = 'k-dua'`,
    expect: "{}\nt",
  },
  ...[
    ["an unknown table", `'anggota'`, `'[{"id":"x"}]'`, "22023"],
    ["a table name carrying SQL", `'kas; drop table kas'`, `'[{"id":"x"}]'`, "22023"],
    ["no table", `null`, `'[{"id":"x"}]'`, "22023"],
    ["baris that is not a list", `'kas'`, `'{"id":"k-dua"}'`, "22023"],
    ["an element without an id", `'kas'`, `'[{"id":"k-dua"},{"jenis":null}]'`, "22023"],
    ["an id that is not text", `'kas'`, `'[{"id":5}]'`, "22023"],
    ["an empty id", `'kas'`, `'[{"id":"k-dua"},{"id":""}]'`, "22023"],
    ["a deletion time that is not a time", `'kas'`, `'[{"id":"k-dua","dihapus":"besok"}]'`, "22007"],
  ].map(([what, table, baris, code]) => ({
    name: `${what} fails the whole call with ${code}`,
    as: u.pemilik,
    sql: `select hapus_sinkron(${A}, ${table}, ${baris})`,
    expect: { code },
  })),
]);

// Master records: the kind decides who writes a record, before and after a change, and only the owner
// deletes one, whoever created it.
const masterRow = (id: string, kind: string, data: object = {}) =>
  `insert into master (perusahaan_id, id, jenis, data, diubah) values (${A}, ${q(id)}, ${q(kind)}, ${q(data)}, now())`;
const upsertMaster = (id: string, kind: string) =>
  `${masterRow(id, kind, { nama: "Direbut" })} on conflict (perusahaan_id, id) do update set jenis = excluded.jenis, data = excluded.data`;
cases("matrix: master records", [
  ...(["pemilik", "kepala", "petugas"] as const).map((who) => ({
    name: `${who} changes a supplier`,
    as: u[who],
    sql: count(`update master set data = '{"nama":"Pak Darto","kode":"SUP-0001"}' where perusahaan_id = ${A} and id = 'sup1'`),
    expect: "1",
  })),
  ...(["tally", "gaji"] as const).map((who) => ({
    name: `${who} (no kontak or transaksi) changes no supplier`,
    as: u[who],
    sql: count(`update master set data = '{}' where perusahaan_id = ${A} and id = 'sup1'`),
    expect: "0",
  })),
  { name: "a save onto a supplier by someone without kontak is refused", as: u.tally, sql: upsertMaster("sup1", "supplier"), expect: denied },
  {
    name: "a kind one may write does not take over a record of another kind",
    as: u.tally,
    sql: `${count(`update master set jenis = 'kendaraan' where perusahaan_id = ${A} and id = 'sup1'`)};
          ${as("postgres")} select jenis from master where perusahaan_id = ${A} and id = 'sup1'`,
    expect: "0\nsupplier",
  },
  { name: "the same through a save of the id as a vehicle", as: u.tally, sql: upsertMaster("sup1", "kendaraan"), expect: denied },
  { name: "staff do not turn a supplier into a shared setting", as: u.petugas, sql: upsertMaster("sup1", "setelan"), expect: denied },
  {
    name: "staff change no shared setting",
    as: u.kepala,
    sql: count(`update master set data = '{}' where perusahaan_id = ${A} and id = 'form-pembelian'`),
    expect: "0",
  },
  ...(["tally", "petugas"] as const).map((who) => ({
    name: `${who} cannot delete the vehicle they added`,
    as: u[who],
    sql: `${masterRow(`truk-${who}`, "kendaraan", { noMobil: "B 1 X" })}; ${hapus(A, "master", `truk-${who}`)}`,
    expect: `{truk-${who}}`,
  })),
  {
    name: "the deletion log keeps the record's own kind, not the one the caller names",
    as: u.pemilik,
    sql: `select hapus_sinkron(${A}, 'master', '[{"id":"sup1","jenis":"kendaraan","dihapus":"2026-11-06T00:00:00Z"}]');
          select jenis from terhapus where tabel = 'master' and id = 'sup1'`,
    expect: "{}\nsupplier",
  },
  {
    name: "deleting a supplier leaves the other company's record of the same id",
    as: u.pemilik,
    sql: `${hapus(A, "master", "sup1")}; reset role;
          select perusahaan_id = ${A} from master where id = 'sup1' and dihapus is not null`,
    expect: "{}\nt",
  },
  {
    name: "a deleted supplier saved again by staff comes back",
    as: u.pemilik,
    sql: `${hapus(A, "master", "sup1")}; ${as(u.petugas)}
          ${masterRow("sup1", "supplier", { nama: "Pak Darto" })} on conflict (perusahaan_id, id) do update set dihapus = excluded.dihapus;
          select dihapus is null from master where perusahaan_id = ${A} and id = 'sup1'`,
    expect: "{}\nt",
  },
]);

const row = (columns: string, values: string, table = "rekap") => `insert into ${table} (${columns}) values (${values})`;
cases("malformed records", [
  ["a record without data", row("perusahaan_id, id, tanggal, diubah", `${A}, 'x', now(), now()`), "23502"],
  ["data that is not an object", row("perusahaan_id, id, tanggal, data, diubah", `${A}, 'x', now(), '[1]', now()`), "23514"],
  ["a branch record without tanggal", row("perusahaan_id, id, data, diubah", `${A}, 'x', '{}', now()`), "23502"],
  ["a tanggal that is not a time", row("perusahaan_id, id, tanggal, data, diubah", `${A}, 'x', 'kemarin', '{}', now()`), "22007"],
  ["a record without diubah", row("perusahaan_id, id, tanggal, data", `${A}, 'x', now(), '{}'`), "23502"],
  ["a branch id that is not a uuid", row("perusahaan_id, id, tanggal, cabang_id, data, diubah", `${A}, 'x', now(), 'utama', '{}', now()`), "22P02"],
  ["an empty id", row("perusahaan_id, id, tanggal, data, diubah", `${A}, '', now(), '{}', now()`), "23514"],
  ["an unknown master kind", row("perusahaan_id, id, jenis, data, diubah", `${A}, 'x', 'lain', '{}', now()`, "master"), "23514"],
  ["a master record without kind", row("perusahaan_id, id, data, diubah", `${A}, 'x', '{}', now()`, "master"), "23502"],
  ["an unknown column", row("perusahaan_id, id, tanggal, data, diubah, rahasia", `${A}, 'x', now(), '{}', now(), 1`), "42703"],
].map(([name, sql, code]) => ({ name: `${name} is refused with ${code}`, as: u.pemilik, sql, expect: { code } })));

const nota = (who: Peran, periode: string, expect: string, before = "") => ({
  name: `${who} asks the highest note number of ${periode || "(empty)"}${before ? " after changes" : ""}`,
  as: u[who],
  sql: `${before}select nomor_nota_terakhir(${A}, ${q(periode)})`,
  expect,
});
cases("nomor_nota_terakhir", [
  nota("petugas", "RB-P-2611", "12"),
  nota("tally", "RB-P-2611", "12"),
  nota("pemilik", "RB-J-2611", "1"),
  nota("pemilik", "RB-P-2610", "0"),
  nota("pemilik", "RB_P-2611", "0"),
  nota("pemilik", "RB-P-2611", "{}\n7", `${hapus(A, "rekap", "r-pemilik")};`),
  nota("pemilik", "RB-P-2611", "{}\n42", `${insertRow("rekap", a.id, "r2", null, { status: "pembelian", transaksi: { noNota: " RB-P-2611-0042 " } })};
    ${insertRow("rekap", a.id, "r3", null, { status: "penjualan", transaksi: { noNota: "RB-P-2611-00A1" } })};
    ${insertRow("rekap", a.id, "r4", null, { status: "pembelian", transaksi: "RB-P-2611-0999" })};
    ${insertRow("rekap", a.id, "r5", null, { status: "pembelian", transaksi: { noNota: "RB-P-2611-99999999999999999999" } })};
    ${hapus(A, "rekap", "r-nothing")};`),
  { ...nota("pemilik", "", ""), expect: { code: "22023" } },
]);

const joined = `select peran, akses, kepala_cabang, cabang_id from anggota where perusahaan_id = ${A} and user_id = ${q(w.luar)}`;
cases("creating and joining", [
  {
    name: "joining with a code makes a staff member of the main branch with the default keys",
    as: w.luar,
    sql: `select gabung_dengan_kode(${q(a.kode)}, 'Budi') = ${A}; ${joined}; select count(*) from perusahaan`,
    expect: "t\npetugas||f|\n1",
  },
  { name: "the code is trimmed and upper-cased", as: w.luar, sql: `select gabung_dengan_kode(${q(` ${a.kode.toLowerCase()} `)}, 'Budi') = ${A}`, expect: "t" },
  { name: "the same join repeated gives the same company", as: w.luar, sql: [1, 2].map(() => `select gabung_dengan_kode(${q(a.kode)}, 'Budi') = ${A}`).join(";"), expect: "t\nt" },
  {
    name: "a member removed after joining is refused their own used code",
    as: w.luar,
    sql: `select gabung_dengan_kode(${q(a.kode)}, 'Budi'); ${as(u.pemilik)} delete from anggota where user_id = ${q(w.luar)}; ${as(w.luar)} select gabung_dengan_kode(${q(a.kode)}, 'Budi')`,
    expect: { code: "P0001", message: "Kode undangan tidak dikenal atau sudah tidak berlaku." },
  },
  { name: "a used code is refused to anyone else", as: w.luar, sql: `select gabung_dengan_kode(${q(a.kode)}, 'Budi'); ${as(w.penyusup)} select gabung_dengan_kode(${q(a.kode)}, 'Eko')`, expect: { code: "P0001" } },
  { name: "an expired code is refused", as: w.luar, sql: `select gabung_dengan_kode(${q(a.kodeKedaluwarsa)}, 'Budi')`, expect: { code: "P0001" } },
  { name: "joining needs a name", as: w.luar, sql: `select gabung_dengan_kode(${q(a.kode)}, '  ')`, expect: { code: "23502" } },
  { name: "a member cannot join twice", as: u.petugas, sql: `select gabung_dengan_kode(${q(a.kode)}, 'Lagi')`, expect: { code: "P0001" } },
  {
    name: "a member of another company cannot join",
    as: b.user.petugas,
    sql: `select gabung_dengan_kode(${q(a.kode)}, 'Lagi')`,
    expect: { code: "P0001", message: "Akun ini sudah tergabung di usaha lain." },
  },
  { name: "anonymous callers cannot join", as: "anon", sql: `select gabung_dengan_kode(${q(a.kode)}, 'Budi')`, expect: denied },
  { name: "codes are made by the owner only", as: u.kepala, sql: `select buat_undangan(${A})`, expect: denied },
  { name: "codes are ten letters without look-alikes", as: u.pemilik, sql: `select buat_undangan(${A}) ~ '^[A-HJ-NP-Z2-9]{10}$'`, expect: "t" },
  {
    name: "creating a company makes its main branch and its owner",
    as: w.penyusup,
    sql: `select buat_perusahaan('  Usaha Baru ', 'Saya', '', 'Bali', 'Badung', '') is not null;
          select nama, cabang from perusahaan; select nama from cabang; select peran, nama from anggota`,
    expect: "t\nUsaha Baru|\nUtama\npemilik|Saya",
  },
  { name: "a company needs a name", as: w.luar, sql: `select buat_perusahaan(' ', 'Saya', '', 'Bali', 'Badung', '')`, expect: { code: "23502" } },
  { name: "a company name is at most 80 characters", as: w.luar, sql: `select buat_perusahaan(${q("x".repeat(81))}, 'Saya', '', 'Bali', 'Badung', '')`, expect: { code: "23514" } },
  { name: "anonymous callers create no company", as: "anon", sql: `select buat_perusahaan('X', 'Saya', '', 'Bali', 'Badung', '')`, expect: denied },
]);

// The team screen's procedures and identities.
const identitas = (data: object, nama = "Nama Saya") => `select simpan_identitas_saya(${A}, ${q(nama)}, ${q(data)}::jsonb);`;
const ke = (who: string) => `${as(who)} `;
const pindahkanTallyKeDua = `update anggota set cabang_id = ${q(a.dua)} where user_id = ${q(u.tally)};`;
const baru = "baru@a.test";
const idBaru = q("00000000-0000-4000-8000-0000000000b1");
const metaLangsung = { nama: "Budi", ditambahkan_oleh: u.pemilik, perusahaan_id: a.id, perusahaan: "Usaha a", sandi_awal: true };
const akunDengan = (meta: object, dibuat = "now()") => `${as("postgres")} insert into auth.users (id, email, aud, role, created_at, raw_user_meta_data)
  values (${idBaru}, ${q(baru)}, 'authenticated', 'authenticated', ${dibuat}, ${q(meta)}::jsonb);`;
const akunBaru = akunDengan(metaLangsung);
const siapkan = (email = baru) => `select siapkan_anggota_langsung(${A}, ${q(email)});`;
const tambah = (email = baru, cabang = "null") =>
  `select tambah_anggota_langsung(${A}, ${q(` ${email.toUpperCase()} `)}, ' Budi ', ' Petugas tally ', ${cabang});`;
cases("team: identities", [
  {
    name: "a member saves their identity: missing fields become empty, the name goes to the membership",
    as: u.petugas,
    sql: `${identitas({ hp: " 0812-3456-7890 ", jenis_kelamin: "L" }, "  Budi Santoso ")};
          select data from identitas_anggota; select nama from anggota where user_id = ${q(u.petugas)}`,
    expect: `{"hp": "0812-3456-7890", "alamat": "", "tempat_lahir": "", "jenis_kelamin": "L", "tanggal_lahir": ""}\nBudi Santoso`,
  },
  ...([
    ["a phone number of five digits", { hp: "12345" }],
    ["a phone number with letters only", { hp: "nomor saya" }],
    ["a birth date in the future", { tanggal_lahir: "2999-01-01" }],
    ["a birth date before 1900", { tanggal_lahir: "1899-12-31" }],
    ["a birth date that is no date", { tanggal_lahir: "2024-02-30" }],
    ["a birth date written otherwise", { tanggal_lahir: "1/2/1990" }],
    ["an unknown sex", { jenis_kelamin: "X" }],
    ["an unknown field", { agama: "-" }],
    ["a field that is not text", { hp: 81234567890 }],
  ] as const).map(([what, data]) => ({ name: `${what} is refused`, as: u.petugas, sql: identitas(data), expect: { code: "22023" } })),
  { name: "a name over 100 characters is refused", as: u.petugas, sql: identitas({}, "x".repeat(101)), expect: { code: "22023", message: "Nama terlalu panjang." } },
  { name: "identity data that is not an object is refused", as: u.petugas, sql: `select simpan_identitas_saya(${A}, 'Budi', '[]')`, expect: { code: "22023" } },
  { name: "an outsider saves no identity in a", as: w.luar, sql: identitas({}), expect: denied },
  { name: "nobody writes identities directly", as: u.petugas, sql: `insert into identitas_anggota (perusahaan_id, user_id, data) values (${A}, ${q(u.petugas)}, '{}')`, expect: denied },
  {
    name: "identities are seen by the member, the owner and the head of the member's branch",
    as: u.pemilik,
    sql: `${pindahkanTallyKeDua} ${(["pemilik", "kepala", "petugas", "tally", "gaji"] as const).map((p) => `${ke(u[p])} ${identitas({})}`).join(" ")}
          ${(["pemilik", "kepala", "petugas", "tally"] as const).map((p) => `${ke(u[p])} select count(*) from identitas_anggota;`).join(" ")}
          ${ke(u.kepala)} select count(*) from identitas_anggota where user_id = ${q(u.tally)}`,
    expect: "5\n2\n1\n1\n1",
  },
  {
    name: "an identity goes with the membership",
    as: u.tally,
    sql: `${identitas({})} ${ke(u.pemilik)} delete from anggota where user_id = ${q(u.tally)};
          ${as("postgres")} select count(*) from identitas_anggota where user_id = ${q(u.tally)}`,
    expect: "0",
  },
]);
const karyawan = (user: string, no: string, jabatan = "Kasir") => `select atur_karyawan(${A}, ${q(user)}, ${q(no)}, ${q(jabatan)});`;
cases("team: employee numbers", [
  {
    name: "the owner sets a number and title, trimmed",
    as: u.pemilik,
    sql: `${karyawan(u.tally, " K-01 ", " Mandor ")} select no_karyawan, jabatan from anggota where user_id = ${q(u.tally)}`,
    expect: "K-01|Mandor",
  },
  { name: "a number used by another member is refused", as: u.pemilik, sql: `${karyawan(u.tally, "K-01")} ${karyawan(u.petugas, "k-01")}`, expect: { code: "23505", message: "NO_KARYAWAN_DIPAKAI" } },
  { name: "empty numbers never clash", as: u.pemilik, sql: `${karyawan(u.tally, "")} ${karyawan(u.petugas, "")}`, expect: "" },
  { name: "a branch head sets the staff of the branch", as: u.pemilik, sql: `${pindahkanTallyKeDua} ${ke(u.kepala)} ${karyawan(u.tally, "D-1")}`, expect: "" },
  ...([["staff of another branch", u.petugas], ["the owner", u.pemilik], ["themself", u.kepala]] as const).map(([what, user]) => ({
    name: `a branch head does not set ${what}`, as: u.kepala, sql: karyawan(user, "X-1"), expect: denied,
  })),
  { name: "staff set no number, not even their own", as: u.petugas, sql: karyawan(u.petugas, "X-1"), expect: denied },
  { name: "an employee number is not written directly", as: u.pemilik, sql: `update anggota set no_karyawan = 'X' where user_id = ${q(u.tally)}`, expect: denied },
]);
cases("team: direct add and waiting accounts", [
  {
    name: "an account signed up after the owner prepared its address joins as staff with its title and branch",
    as: u.pemilik,
    sql: `${siapkan()} ${akunBaru} ${ke(u.pemilik)} ${tambah(baru, q(a.dua))}
          select peran, nama, email, jabatan, cabang_id = ${q(a.dua)}, akses from anggota where user_id = ${idBaru}`,
    expect: `petugas|Budi|${baru}|Petugas tally|t|`,
  },
  { name: "an address that was not prepared joins nothing", as: u.pemilik, sql: `${akunBaru} ${ke(u.pemilik)} ${tambah()}`, expect: { code: "P0001" } },
  ...([
    ["signed up on its own, without the owner's screen", akunDengan({})],
    ["whose metadata names another owner", akunDengan({ ...metaLangsung, ditambahkan_oleh: u.kepala })],
    ["whose metadata names another company", akunDengan({ ...metaLangsung, perusahaan_id: b.id })],
    ["signed up long after the address was prepared", akunDengan(metaLangsung, "now() + interval '1 hour'")],
  ] as const).map(([what, akun]) => ({
    name: `an account ${what} joins nothing`, as: u.pemilik, sql: `${siapkan()} ${akun} ${ke(u.pemilik)} ${tambah()}`, expect: { code: "P0001" },
  })),
  {
    name: "an address that had an account before it was prepared joins nothing",
    as: "postgres",
    sql: `update auth.users set created_at = now() - interval '1 day', raw_user_meta_data = ${q(metaLangsung)} where id = ${q(w.luar)};
          ${ke(u.pemilik)} ${siapkan("luar@luar.test")} ${tambah("luar@luar.test")}`,
    expect: { code: "P0001", message: "Email ini sudah punya akun Rimbawan" },
  },
  {
    name: "an account already in a company joins nothing",
    as: u.pemilik,
    sql: `${siapkan("petugas@b.test")} ${as("postgres")} update auth.users set created_at = now(), raw_user_meta_data = ${q(metaLangsung)}
          where email = 'petugas@b.test'; ${ke(u.pemilik)} ${tambah("petugas@b.test")}`,
    expect: { code: "P0001" },
  },
  { name: "a prepared address is used once", as: u.pemilik, sql: `${siapkan()} ${akunBaru} ${ke(u.pemilik)} ${tambah()} ${tambah()}`, expect: { code: "P0001" } },
  { name: "a direct add needs a name", as: u.pemilik, sql: `${siapkan()} ${akunBaru} ${ke(u.pemilik)} select tambah_anggota_langsung(${A}, ${q(baru)}, ' ', '', null)`, expect: { code: "23502" } },
  { name: "a direct add into another company's branch is refused", as: u.pemilik, sql: `${siapkan()} ${akunBaru} ${ke(u.pemilik)} ${tambah(baru, q(b.dua))}`, expect: { code: "23503" } },
  { name: "an address that is not one is refused", as: u.pemilik, sql: siapkan("bukan email"), expect: { code: "22023" } },
  ...(["kepala", "petugas"] as const).flatMap((who) => [
    { name: `${who} prepares no direct add`, as: u[who], sql: siapkan(), expect: denied },
    { name: `${who} adds nobody directly`, as: u.pemilik, sql: `${siapkan()} ${akunBaru} ${ke(u[who])} ${tambah()}`, expect: denied },
    { name: `${who} lists no waiting accounts`, as: u[who], sql: `select anggota_menunggu_verifikasi(${A})`, expect: denied },
    { name: `${who} cancels nobody`, as: u[who], sql: `select batalkan_anggota_langsung(${A}, ${q(u.tally)})`, expect: denied },
  ]),
  {
    name: "waiting accounts are the staff whose e-mail is unverified",
    as: "postgres",
    sql: `update auth.users set email_confirmed_at = now() where id in (${q(u.kepala)}, ${q(u.gaji)});
          ${ke(u.pemilik)} select count(*) from anggota_menunggu_verifikasi(${A});
          select count(*) from anggota_menunggu_verifikasi(${A}) where user_id in (${q(u.petugas)}, ${q(u.tally)})`,
    expect: "2\n2",
  },
  {
    name: "cancelling an unverified direct add removes the membership and deletes the account",
    as: u.pemilik,
    sql: `${siapkan()} ${akunBaru} ${ke(u.pemilik)} ${tambah()} select batalkan_anggota_langsung(${A}, ${idBaru});
          ${as("postgres")} select count(*) from auth.users where email = ${q(baru)}`,
    expect: "0",
  },
  {
    name: "cancelling a verified direct add keeps the account",
    as: u.pemilik,
    sql: `${siapkan()} ${akunBaru} update auth.users set email_confirmed_at = now() where email = ${q(baru)};
          ${ke(u.pemilik)} ${tambah()} select batalkan_anggota_langsung(${A}, ${idBaru});
          ${as("postgres")} select count(*) from auth.users where email = ${q(baru)}; select count(*) from anggota where user_id = ${idBaru}`,
    expect: "1\n0",
  },
  {
    name: "cancelling staff who joined with a code keeps their unverified account",
    as: u.pemilik,
    sql: `select batalkan_anggota_langsung(${A}, ${q(u.petugas)}); ${as("postgres")}
          select count(*) from auth.users where id = ${q(u.petugas)}; select count(*) from anggota where user_id = ${q(u.petugas)}`,
    expect: "1\n0",
  },
  { name: "the owner is not cancelled", as: u.pemilik, sql: `select batalkan_anggota_langsung(${A}, ${q(u.pemilik)})`, expect: { code: "P0001" } },
  {
    name: "another company's owner cannot cancel a's direct add, nor delete its account",
    as: u.pemilik,
    sql: `${siapkan()} ${akunBaru} ${ke(u.pemilik)} ${tambah()} ${ke(b.user.pemilik)} select batalkan_anggota_langsung(${B}, ${idBaru})`,
    expect: { code: "P0001" },
  },
]);

// Activity log and notifications: a staff member's cash entry in branch "Dua" notifies the owner and
// that branch's head, never the one who made it.
const kasDua = `${insertRow("kas", a.id, "k-baru", a.dua, { jenis: "masuk", jumlah: 5 })};`;
const notif = (who: string) => `${kasDua} ${ke(who)} select count(*) from notifikasi where ref_id = 'k-baru'`;
cases("activity log and notifications", [
  { name: "the owner is notified of a staff member's new entry", as: u.petugas, sql: notif(u.pemilik), expect: "1" },
  { name: "the head of the entry's branch is notified", as: u.petugas, sql: notif(u.kepala), expect: "1" },
  { name: "the one who acted is not notified", as: u.petugas, sql: notif(u.petugas), expect: "0" },
  {
    name: "the title names incoming cash and the actor's name and branch are resolved",
    as: u.petugas,
    sql: `${kasDua} ${ke(u.pemilik)} select judul, cabang_nama from notifikasi where ref_id = 'k-baru'`,
    expect: "Kas masuk ditambahkan|Dua",
  },
  {
    name: "a head reads none of the owner's notifications",
    as: u.petugas,
    sql: `${kasDua} ${ke(u.kepala)} select count(*) from notifikasi where penerima = ${q(u.pemilik)}`,
    expect: "0",
  },
  {
    name: "a member deletes only notifications addressed to them, whatever the filter",
    as: u.petugas,
    sql: `${kasDua} ${ke(u.kepala)} delete from notifikasi; ${as("postgres")}
          select count(*) from notifikasi where ref_id = 'k-baru'; select count(*) from notifikasi where penerima = ${q(u.kepala)}`,
    expect: "1\n0",
  },
  {
    name: "marking all read reaches only the caller's notifications",
    as: u.petugas,
    sql: `${kasDua} ${ke(u.kepala)} select baca_notifikasi(null); ${as("postgres")}
          select count(*) from notifikasi where ref_id = 'k-baru' and dibaca is null`,
    expect: "1",
  },
  {
    name: "marking another member's notification by id changes nothing",
    as: u.petugas,
    sql: `${kasDua} ${ke(u.kepala)} select baca_notifikasi(id) from notifikasi where false union all
          select baca_notifikasi((select max(id) from notifikasi)); ${as("postgres")}
          select count(*) from notifikasi where ref_id = 'k-baru' and dibaca is null and penerima = ${q(u.pemilik)}`,
    expect: "1",
  },
  { name: "nobody inserts a notification", as: u.pemilik, sql: `insert into notifikasi (perusahaan_id, penerima, tabel, aksi, judul) values (${A}, ${q(u.pemilik)}, 'kas', 'ubah', 'x')`, expect: denied },
  ...([
    ["a close that matched", { saldo: 1_250_000, fisik: 1_250_000 }, "Tutup kas|Fisik Rp 1.250.000 · cocok"],
    ["a close short of the record", { saldo: 1_250_000, fisik: 1_200_000, alasan: " Uang hilang " }, "Tutup kas|Fisik Rp 1.200.000 · kurang Rp 50.000 · Uang hilang"],
    ["a close over the record", { saldo: 0, fisik: 1_000_000_000 }, "Tutup kas|Fisik Rp 1.000.000.000 · lebih Rp 1.000.000.000"],
    ["a close without readable amounts", { fisik: "banyak" }, "Tutup kas|k-tutup"],
  ] as const).map(([what, tutup, expect]) => ({
    name: `${what} is logged and notified under the cash-close title`,
    as: u.petugas,
    sql: `${insertRow("kas", a.id, "k-tutup", a.dua, { jenis: "keluar", jumlah: 0, kategori: "Tutup kas", catatan: "", tutup })};
          ${ke(u.pemilik)} select judul, isi from jejak where ref_id = 'k-tutup'; select judul, isi from notifikasi where ref_id = 'k-tutup'`,
    expect: `${expect}\n${expect}`,
  })),
  {
    name: "a later change of a close keeps the cash-close title",
    as: u.petugas,
    sql: `${insertRow("kas", a.id, "k-tutup", a.dua, { jenis: "masuk", jumlah: 0, tutup: { saldo: 5, fisik: 5 } })};
          update kas set data = data || '{"catatan": "dihitung ulang"}', diubah = now() where id = 'k-tutup';
          ${ke(u.pemilik)} select judul from jejak where ref_id = 'k-tutup' order by id`,
    expect: "Tutup kas\nTutup kas diubah",
  },
  { name: "a deletion is logged with its actor", as: u.pemilik, sql: `${hapus(A, "kas", "k-dua")}; select aksi, judul, pelaku_nama from jejak where ref_id = 'k-dua' order by id desc limit 1`, expect: "{}\nhapus|Kas dihapus|Pemilik" },
  ...(["pemilik", "kepala"] as const).map((who) => ({
    name: `${who} reads the company's log`, as: u[who], sql: `select count(*) > 0 from jejak where perusahaan_id = ${A}`, expect: "t",
  })),
  ...(["petugas", "tally", "gaji"] as const).map((who) => ({
    name: `${who} reads no log`, as: u[who], sql: "select count(*) from jejak", expect: "0",
  })),
  // Salary records are confidential: their log entries name the employee and who paid, so a branch
  // head sees them only with the gaji right, as with the records and their notifications.
  ...([
    ["the owner", u.pemilik, "", "1"],
    ["a branch head", u.kepala, "", "0"],
    ["a branch head granted gaji", u.kepala, `update anggota set akses = '{gaji}' where user_id = ${q(u.kepala)};`, "1"],
  ] as const).map(([who, user, before, expect]) => ({
    name: `${who} reads ${expect === "0" ? "no" : "the"} log entries of salary records`,
    as: u.pemilik,
    sql: `${before} ${ke(user)} select count(*) from jejak where tabel = 'gaji'`,
    expect,
  })),
  ...(["pemilik", "kepala"] as const).flatMap((who) => [
    { name: `${who} adds no log entry`, as: u[who], sql: `insert into jejak (perusahaan_id, tabel, aksi, judul) values (${A}, 'kas', 'ubah', 'x')`, expect: denied },
    { name: `${who} changes no log entry`, as: u[who], sql: "update jejak set judul = 'x'", expect: denied },
    { name: `${who} deletes no log entry`, as: u[who], sql: "delete from jejak", expect: denied },
  ]),
  { name: "clients cannot purge the log", as: u.pemilik, sql: "select hapus_jejak_lama()", expect: denied },
]);

// Supplier registration: a form of company a and one submission, made as the backend makes them.
const formA = `${as("postgres")} insert into form_supplier (perusahaan_id, setelan) values (${A}, '{"foto":[{"id":"ktp","label":"KTP"}]}');
  insert into pendaftaran_supplier (perusahaan_id, data) values (${A}, '{"kolom":{"nama":"Pak Darto"}}');`;
const sebagai = (who: string, sql: string) => `${formA} ${ke(who)} ${sql}`;
cases("supplier registration", [
  ...(["pemilik", "kepala", "petugas", "tally", "gaji"] as const).map((who) => ({
    name: `${who} reads the form`, as: u[who], sql: sebagai(u[who], "select count(*) from form_supplier"), expect: "1",
  })),
  { name: "the owner changes the form", as: u.pemilik, sql: sebagai(u.pemilik, count("update form_supplier set aktif = false")), expect: "1" },
  ...(["kepala", "petugas"] as const).map((who) => ({
    name: `${who} changes no form`, as: u[who], sql: sebagai(u[who], count("update form_supplier set aktif = false")), expect: "0",
  })),
  { name: "no member adds a second form", as: u.pemilik, sql: sebagai(u.pemilik, `insert into form_supplier (perusahaan_id) values (${A})`), expect: { code: "23505" } },
  { name: "a form is not moved to another company", as: u.pemilik, sql: sebagai(u.pemilik, `update form_supplier set perusahaan_id = ${B}`), expect: denied },
  ...(["pemilik", "kepala", "petugas"] as const).flatMap((who) => [
    { name: `${who} (key kontak) reads submissions`, as: u[who], sql: sebagai(u[who], "select count(*) from pendaftaran_supplier"), expect: "1" },
    { name: `${who} (key kontak) reviews them`, as: u[who], sql: sebagai(u[who], count("update pendaftaran_supplier set status = 'ditolak'")), expect: "1" },
  ]),
  ...(["tally", "gaji"] as const).flatMap((who) => [
    { name: `${who} (no kontak) reads no submission`, as: u[who], sql: sebagai(u[who], "select count(*) from pendaftaran_supplier"), expect: "0" },
    { name: `${who} (no kontak) reviews none`, as: u[who], sql: sebagai(u[who], count("update pendaftaran_supplier set status = 'ditolak'")), expect: "0" },
  ]),
  { name: "the owner deletes a submission", as: u.pemilik, sql: sebagai(u.pemilik, count("delete from pendaftaran_supplier")), expect: "1" },
  ...(["kepala", "petugas"] as const).map((who) => ({
    name: `${who} deletes no submission`, as: u[who], sql: sebagai(u[who], count("delete from pendaftaran_supplier")), expect: "0",
  })),
  { name: "no member inserts a submission directly", as: u.pemilik, sql: sebagai(u.pemilik, `insert into pendaftaran_supplier (perusahaan_id) values (${A})`), expect: denied },
  { name: "the reviewer is the caller, whatever is sent", as: u.petugas, sql: sebagai(u.petugas, `update pendaftaran_supplier set status = 'disetujui', ditinjau_oleh = ${q(u.pemilik)} returning ditinjau_oleh = ${q(u.petugas)}`), expect: "t" },
  ...Object.entries({ "b.pemilik": b.user.pemilik, luar: w.luar, anon: "anon" }).flatMap(([who, as]) => [
    { name: `${who} reads no form of a`, as, sql: sebagai(as, `select count(*) from form_supplier where perusahaan_id = ${A}`), expect: as === "anon" ? denied : "0" },
    { name: `${who} reads no submission of a`, as, sql: sebagai(as, "select count(*) from pendaftaran_supplier"), expect: as === "anon" ? denied : "0" },
  ]),
]);

// The server functions' procedures: login-qr's only through the service role, undang-supplier's
// open to anyone but answering a refusal to all but signed-in members holding kontak.
const fungsiUndang = (pid: string) => `select fungsi_undang_supplier(${q(JSON.stringify({ pid, supplierId: "x" }))})->>'status'`;
cases("server function procedures", [
  { name: "the service role runs login-qr's procedure", as: "service_role", sql: `select fungsi_login_qr('{"aksi":"hapus"}', 'x')->>'status'`, expect: "400" },
  ...Object.entries({ anon: "anon", "a.pemilik": a.user.pemilik }).map(([who, as]) => ({
    name: `${who} cannot run login-qr's procedure`, as, sql: `select fungsi_login_qr('{"aksi":"buat"}', 'x')`, expect: denied,
  })),
  ...Object.entries({ anon: "anon", service_role: "service_role" }).map(([who, as]) => ({
    name: `${who} is told to sign in by undang-supplier's procedure`, as, sql: fungsiUndang(a.id), expect: "401",
  })),
  { name: "a member without kontak is refused by undang-supplier's procedure", as: a.user.tally, sql: fungsiUndang(a.id), expect: "403" },
  { name: "an owner of another company is refused by it", as: b.user.pemilik, sql: fungsiUndang(a.id), expect: "403" },
  ...Object.entries({ anon: "anon", "a.pemilik": a.user.pemilik, service_role: "service_role" }).flatMap(([who, as]) => [
    { name: `${who} reads no rate-limit counter`, as, sql: "select count(*) from batas_fungsi", expect: denied },
    { name: `${who} cannot count a request itself`, as, sql: "select hak.boleh_lagi('x', 1, 1)", expect: denied },
  ]),
]);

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
          if (c.expect.message) assert.match(r.error, new RegExp(`ERROR:  \\w+: ${c.expect.message}`));
        }
      });
    });
  });
}
