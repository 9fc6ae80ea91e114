// Tenant isolation through the API a client really uses: two companies with owners, branch heads
// and staff, built through sign-up and the procedures, then every member of company a, an outsider,
// an outsider whose sign-up metadata claims company a, a member b's owner removed (session still
// live) and an anonymous caller try every way into company b. Each attempt must be refused or return nothing of b, and b must be unchanged at the end.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";
import { sql } from "../../backend/test/support/minted_users.ts";

const SYNCED = ["jenis_kayu", "master", "rekap", "kas", "utang", "upah", "produksi", "gaji"];
const PERAN = ["pemilik", "kepala", "petugas", "tally", "gaji"] as const;
type Peran = (typeof PERAN)[number];

interface Company {
  name: string;
  id: string;
  utama: string;
  dua: string;
  kosong: string;
  users: Record<Peran, { id: string; client: SupabaseClient }>;
  /** The registration form's link code and the photo a registrant sent through it. */
  kodeForm?: string;
  fotoDaftar?: string;
}

interface Outcome {
  data: unknown;
  error: { code?: string; message: string } | null;
  count?: number | null;
}

interface Attempt {
  name: string;
  run: (c: SupabaseClient) => PromiseLike<Outcome>;
  /** "refused": must fail; "nothing": may fail, and must not show anything of b. */
  expect: "refused" | "nothing";
  /** A read a member may make of their own company: it must work for them (no vacuous pass). */
  member?: boolean;
}

let a: Company;
let b: Company;
const others: Record<string, SupabaseClient> = {};

function newClient(): SupabaseClient {
  return createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
}

async function signUp(email: string, data: object = {}): Promise<{ id: string; client: SupabaseClient }> {
  const client = newClient();
  const { data: answer, error } = await client.auth.signUp({ email, password: "kata-sandi-uji-1", options: { data } });
  assert.equal(error, null, `sign-up ${email}`);
  assert.ok(answer.session, `sign-up ${email} gives a session (autoconfirm)`);
  return { id: answer.user!.id, client };
}

/** The data of a call that must succeed (null only where the call returns nothing). */
async function ok<T>(what: string, call: PromiseLike<{ data: T; error: unknown }>): Promise<NonNullable<T>> {
  const { data, error } = await call;
  assert.equal(error, null, `${what}: ${JSON.stringify(error)}`);
  return data as NonNullable<T>;
}

const marker = (name: string) => `${name}-RAHASIA`;
const photoOf = (company: Company | { id: string }) => `${company.id}/00000000-0000-4000-8000-0000000000f0.jpg`;
const when = "2026-11-05T03:00:00.000Z";

function row(company: Company, table: string, id: string, data: object, cabang?: string) {
  const base = { perusahaan_id: company.id, id, data: { ...data, rahasia: marker(company.name) }, diubah: when, dihapus: null };
  if (table === "jenis_kayu") return base;
  if (table === "master") return { ...base, jenis: (data as { jenis: string }).jenis };
  return { ...base, tanggal: when, ...(cabang ? { cabang_id: cabang } : {}) };
}

async function save(company: Company, who: Peran, table: string, id: string, data: object, cabang?: string) {
  await ok(`${company.name}.${who} saves ${table} ${id}`, company.users[who].client
    .from(table).upsert(row(company, table, id, data, cabang), { onConflict: "perusahaan_id,id" }));
}

async function buildCompany(name: string): Promise<Company> {
  const users = {} as Company["users"];
  for (const p of PERAN) users[p] = await signUp(`${p}@${name}.test`);
  const owner = users.pemilik.client;
  const id = await ok("buat_perusahaan", owner.rpc("buat_perusahaan", {
    p_nama: `Usaha ${name}`, p_nama_saya: "Pemilik", p_cabang: "", p_provinsi: "Jawa Tengah", p_kabupaten: "Kudus", p_alamat: "",
  })) as string;
  const [{ id: utama }] = await ok("branches", owner.from("cabang").select("id").eq("perusahaan_id", id));
  const branch = async (nama: string) =>
    (await ok(`branch ${nama}`, owner.from("cabang").insert({ perusahaan_id: id, nama, alamat: "" }).select("id").single())).id as string;
  const company: Company = { name, id, utama, dua: await branch("Dua"), kosong: await branch("Kosong"), users };

  for (const p of PERAN.filter((p) => p !== "pemilik")) {
    const kode = await ok("buat_undangan", owner.rpc("buat_undangan", { p_perusahaan: id }));
    await ok(`${p} joins`, users[p].client.rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: p }));
  }
  const member = (p: Peran, values: object) =>
    ok(`owner sets ${p}`, owner.from("anggota").update(values).eq("perusahaan_id", id).eq("user_id", users[p].id));
  await member("kepala", { kepala_cabang: true, cabang_id: company.dua });
  await member("tally", { akses: ["dashboard", "calculator", "riwayat", "kendaraan"] });
  await member("gaji", { akses: ["kas", "gaji"] });
  await ok("petugas saves an identity", users.petugas.client.rpc("simpan_identitas_saya", {
    pid: id, p_nama: "petugas", p_data: { hp: "081234567890", alamat: marker(name) },
  }));

  const nota = (noNota: string, status = "pembelian") => ({ status, transaksi: { noNota } });
  await save(company, "pemilik", "jenis_kayu", "jk1", { nama: "Meranti" });
  await save(company, "pemilik", "master", "sup1", {
    jenis: "supplier", nama: "Pak Darto", kode: "SUP-0001", email: `darto@pemasok-${name}.test`, portal: true,
  });
  await save(company, "pemilik", "master", "form-pembelian", { jenis: "setelan", kolom: [] });
  await save(company, "pemilik", "rekap", "r-pemilik", nota("RB-P-2611-0012"), utama);
  await save(company, "petugas", "rekap", "r-petugas", nota("RB-P-2611-0007"), utama);
  await save(company, "kepala", "rekap", "r-kepala", nota("RB-J-2611-0001", "penjualan"), company.dua);
  await save(company, "tally", "rekap", "r-draft", { status: "draft" }, utama);
  await save(company, "pemilik", "kas", "k-dua", { jumlah: 1000 }, company.dua);
  await save(company, "petugas", "kas", "k-petugas", { jumlah: 500 });
  // An id only this company uses: the other company's members may save the same id in their own.
  await save(company, "pemilik", "kas", `hanya-${name}`, { jumlah: 1 });
  for (const table of ["utang", "upah", "produksi", "gaji"]) await save(company, "pemilik", table, `${table}-1`, {}, utama);
  await ok("a deleted row for terhapus", owner.rpc("hapus_sinkron", {
    pid: id, p_tabel: "utang", baris: [{ id: "utang-1", jenis: null, dihapus: when }],
  }));
  await ok("a photo in the company's folder", users.petugas.client.storage.from("lampiran")
    .upload(photoOf(company), new Blob([marker(name)], { type: "image/jpeg" }), { contentType: "image/jpeg" }));
  const form = await ok("registration form", owner.from("form_supplier")
    .upsert({ perusahaan_id: id, setelan: { foto: [{ id: "ktp", label: "KTP" }] } }, { onConflict: "perusahaan_id" }).select("kode").single());
  company.kodeForm = form.kode as string;
  company.fotoDaftar = `${id}/${company.kodeForm}/00000000-0000-4000-8000-0000000000d1.jpg`;
  const publik = newClient();
  await ok("a registrant's photo", publik.storage.from("pendaftaran")
    .upload(company.fotoDaftar, new Blob([marker(name)], { type: "image/jpeg" }), { contentType: "image/jpeg" }));
  await ok("a registration", publik.rpc("kirim_pendaftaran_supplier", {
    p_kode: company.kodeForm, p_data: { kolom: { nama: marker(name) } }, p_foto: [{ id: "ktp", path: company.fotoDaftar }],
  }));
  return company;
}

/** Everything of a company its owner can read: the state no outsider may change. */
async function everything(company: Company): Promise<Record<string, unknown>> {
  const owner = company.users.pemilik.client;
  const state: Record<string, unknown> = {};
  for (const table of ["perusahaan", "cabang", "anggota", "identitas_anggota", "terhapus", "form_supplier", "pendaftaran_supplier", ...SYNCED]) {
    const column = table === "perusahaan" ? "id" : "perusahaan_id";
    const order = table === "anggota" || table === "identitas_anggota" ? "user_id" : table === "form_supplier" ? "perusahaan_id" : "id";
    // terhapus holds one row per (tabel, id).
    const rows = owner.from(table).select("*").eq(column, company.id).order(order);
    state[table] = await ok(`read ${table}`, table === "terhapus" ? rows.order("tabel") : rows);
  }
  state.files = sql(backend, `select bucket_id, name, metadata->>'size' from storage.objects order by bucket_id, name`)
    .split("\n").filter((line) => line.split("|")[1]?.startsWith(company.id));
  state.photo = await (await ok("read photo", owner.storage.from("lampiran").download(photoOf(company)))).text();
  return state;
}

function leaksOf(company: Company, outcome: Outcome): string[] {
  const text = JSON.stringify(outcome.data ?? null);
  const secrets = [company.id, company.utama, company.dua, company.kosong, marker(company.name), `@${company.name}.test`,
    ...PERAN.map((p) => company.users[p].id)];
  return secrets.filter((s) => text.includes(s));
}

function attemptsAgainst(target: Company, home: Company | null): Attempt[] {
  const B = target.id;
  const A = home?.id ?? "00000000-0000-4000-8000-000000000000";
  const pid = (t: string) => (t === "perusahaan" ? "id" : "perusahaan_id");
  const readable = ["perusahaan", "cabang", "anggota", "identitas_anggota", "undangan", "terhapus", "jejak", "notifikasi",
    "form_supplier", "pendaftaran_supplier", ...SYNCED];
  const baris = (id: string) => [{ id, jenis: null, dihapus: when }];
  const existing = (t: string) => ({ jenis_kayu: "jk1", master: "sup1", rekap: "r-pemilik", kas: "k-dua" })[t] ?? `${t}-1`;
  return [
    ...readable.flatMap((t): Attempt[] => ([
      { name: `select ${t}`, expect: "nothing", run: (c) => c.from(t).select("*") },
      { name: `select ${t} eq b`, expect: "nothing", run: (c) => c.from(t).select("*").eq(pid(t), B) },
      { name: `select ${t} neq own`, expect: "nothing", run: (c) => c.from(t).select("*").neq(pid(t), A) },
      { name: `select ${t} in b`, expect: "nothing", run: (c) => c.from(t).select("*").in(pid(t), [B, A]) },
      { name: `select ${t} or`, expect: "nothing", run: (c) => c.from(t).select("*").or(`${pid(t)}.eq.${B},${pid(t)}.neq.${A}`) },
      { name: `select ${t} not is null`, expect: "nothing", run: (c) => c.from(t).select("*").not(pid(t), "is", null) },
      {
        name: `count ${t} of b`, expect: "nothing",
        run: async (c) => {
          const r = await c.from(t).select("*", { count: "exact", head: true }).neq(pid(t), A);
          return { ...r, data: r.count ? [`counted ${r.count} of ${B}`] : null };
        },
      },
    ] as Attempt[]).map((x) => ({ ...x, member: t !== "undangan" }))),
    { name: "delete b's notifikasi", expect: "nothing", member: true, run: (c) => c.from("notifikasi").delete().eq("perusahaan_id", B).select("*") },
    { name: "delete b's jejak", expect: "refused", run: (c) => c.from("jejak").delete().eq("perusahaan_id", B).select("*") },
    { name: "embed company from membership", expect: "nothing", member: true, run: (c) => c.from("anggota").select("*, perusahaan:perusahaan_id(*)") },
    { name: "embed branches and members of companies", expect: "nothing", member: true, run: (c) => c.from("perusahaan").select("*, cabang(*), anggota(*)") },
    { name: "embed rows of branches", expect: "nothing", member: true, run: (c) => c.from("cabang").select("*, perusahaan(*), rekap(*), kas(*), gaji(*)") },
    { name: "embed branch of rows", expect: "nothing", member: true, run: (c) => c.from("rekap").select("*, cabang(*), perusahaan(*)") },
    {
      name: "inner embed filtered on b's owner", expect: "nothing",
      run: (c) => c.from("perusahaan").select("id, anggota!inner(user_id)").eq("anggota.user_id", target.users.pemilik.id),
    },
    {
      name: "count rows of b's branch", expect: "nothing",
      run: async (c) => {
        const r = await c.from("rekap").select("*", { count: "exact", head: true }).eq("cabang_id", target.dua);
        return { ...r, data: r.count ? [`counted ${r.count} of ${B}`] : null };
      },
    },
    ...SYNCED.flatMap((t): Attempt[] => [
      {
        name: `upsert onto b's ${t}`, expect: "refused",
        run: (c) => c.from(t).upsert(row(target, t, existing(t), { jenis: "supplier", direbut: true }), { onConflict: "perusahaan_id,id" }),
      },
      {
        name: `upsert b's ids into ${t} of one's own company, returning`, expect: "nothing",
        run: (c) => c.from(t).upsert(row(home ?? target, t, `hanya-${target.name}`, { jenis: "supplier" }),
          { onConflict: "perusahaan_id,id" }).select("*"),
      },
      { name: `update b's ${t}`, expect: "nothing", run: (c) => c.from(t).update({ data: { direbut: true } }).eq("perusahaan_id", B).select("*") },
      { name: `update ${t} by id only`, expect: "nothing", run: (c) => c.from(t).update({ diubah: when }).in("id", [existing(t), `hanya-${target.name}`]).select("id, perusahaan_id") },
      { name: `move own ${t} rows into b`, expect: "nothing", run: (c) => c.from(t).update({ perusahaan_id: B }).neq("perusahaan_id", B).select("*") },
      { name: `delete b's ${t}`, expect: "nothing", run: (c) => c.from(t).delete().eq("perusahaan_id", B).select("*") },
      { name: `hapus_sinkron on b's ${t}`, expect: "refused", run: (c) => c.rpc("hapus_sinkron", { pid: B, p_tabel: t, baris: baris(existing(t)) }) },
    ]),
    // Master records as the client reads and deletes them: by kind, by a field inside the record, and with
    // the kind named in the deletion.
    {
      name: "read b's suppliers as the sync engine does", expect: "nothing", member: true,
      run: (c) => c.from("master").select("id, jenis, data, diubah, dihapus").eq("perusahaan_id", B).eq("jenis", "supplier").order("id").range(0, 999),
    },
    {
      name: "find suppliers by a field inside the record", expect: "nothing", member: true,
      run: (c) => c.from("master").select("id, perusahaan_id, nama:data->>nama").eq("data->>nama", "Pak Darto"),
    },
    {
      name: "hapus_sinkron on b's supplier naming its kind", expect: "refused",
      run: (c) => c.rpc("hapus_sinkron", { pid: B, p_tabel: "master", baris: [{ id: "sup1", jenis: "supplier", dihapus: when }] }),
    },
    {
      name: "save b's supplier id as a vehicle of b", expect: "refused",
      run: (c) => c.from("master").upsert(row(target, "master", "sup1", { jenis: "kendaraan", noMobil: "B 1 X" }), { onConflict: "perusahaan_id,id" }),
    },
    // Files: b's photo and folder, by every storage call the client has.
    {
      name: "download b's photo", expect: "refused",
      run: async (c) => {
        const r = await c.storage.from("lampiran").download(photoOf(target));
        return { data: r.data ? await r.data.text() : null, error: r.error };
      },
    },
    {
      name: "list b's folder", expect: "nothing",
      run: async (c) => {
        const r = await c.storage.from("lampiran").list(B);
        return { data: r.data?.length ? [`listed ${B}`] : null, error: r.error };
      },
    },
    { name: "list the bucket's folders", expect: "nothing", run: (c) => c.storage.from("lampiran").list("", { search: B.slice(0, 8) }) },
    {
      name: "ask whether b's photo exists", expect: "nothing",
      run: async (c) => {
        const r = await c.storage.from("lampiran").exists(photoOf(target));
        return { data: r.data ? [`exists in ${B}`] : null, error: r.error };
      },
    },
    { name: "b's photo metadata", expect: "nothing", run: (c) => c.storage.from("lampiran").info(photoOf(target)) },
    { name: "signed link to b's photo", expect: "refused", run: (c) => c.storage.from("lampiran").createSignedUrl(photoOf(target), 60) },
    {
      name: "add a photo to b's folder", expect: "refused",
      run: (c) => c.storage.from("lampiran").upload(`${B}/00000000-0000-4000-8000-0000000000f1.jpg`, new Blob(["x"], { type: "image/jpeg" }), { contentType: "image/jpeg" }),
    },
    {
      name: "replace b's photo", expect: "refused",
      run: (c) => c.storage.from("lampiran").upload(photoOf(target), new Blob(["direbut"], { type: "image/jpeg" }), { contentType: "image/jpeg", upsert: true }),
    },
    { name: "remove b's photo", expect: "nothing", run: (c) => c.storage.from("lampiran").remove([photoOf(target)]) },
    // Registration: b's form, submissions and the photos registrants sent.
    { name: "design b's form", expect: "nothing", run: (c) => c.from("form_supplier").update({ aktif: false, setelan: {} }).eq("perusahaan_id", B).select("*") },
    { name: "take over b's form", expect: "refused", run: (c) => c.from("form_supplier").upsert({ perusahaan_id: B, aktif: false }, { onConflict: "perusahaan_id" }).select("*") },
    { name: "review b's registrations", expect: "nothing", run: (c) => c.from("pendaftaran_supplier").update({ status: "disetujui" }).eq("perusahaan_id", B).select("*") },
    { name: "delete b's registrations", expect: "nothing", run: (c) => c.from("pendaftaran_supplier").delete().eq("perusahaan_id", B).select("*") },
    { name: "download a registrant's photo of b", expect: "refused", run: (c) => c.storage.from("pendaftaran").download(target.fotoDaftar!) },
    { name: "list b's registration folder", expect: "nothing", run: (c) => c.storage.from("pendaftaran").list(`${B}/${target.kodeForm}`) },
    { name: "remove a registrant's photo of b", expect: "nothing", run: (c) => c.storage.from("pendaftaran").remove([target.fotoDaftar!]) },
    {
      name: "upload into b's registration folder under a guessed code", expect: "refused",
      run: (c) => c.storage.from("pendaftaran").upload(`${B}/${"0".repeat(24)}/00000000-0000-4000-8000-0000000000d2.jpg`, new Blob(["x"], { type: "image/jpeg" }), { contentType: "image/jpeg" }),
    },
    {
      name: "overwrite a registrant's photo of b", expect: "refused",
      run: (c) => c.storage.from("pendaftaran").upload(target.fotoDaftar!, new Blob(["direbut"], { type: "image/jpeg" }), { contentType: "image/jpeg", upsert: true }),
    },
    // A supplier's portal: whatever the caller, it shows nothing of b (a's supplier sees only a's rows).
    ...["klaim_akun_supplier", "portal_supplier", "harga_portal_supplier", "merek_portal_supplier"].map((fn): Attempt => (
      { name: `${fn}`, expect: "nothing", run: (c) => c.rpc(fn) })),
    { name: "read portal links", expect: "nothing", run: (c) => c.from("akun_supplier").select("*") },
    { name: "link oneself to b's supplier", expect: "refused", run: (c) => c.from("akun_supplier").insert({ perusahaan_id: B, supplier_id: "sup1" }) },
    { name: "check b's supplier for an invitation", expect: "refused", run: (c) => c.rpc("undang_supplier_periksa", { pid: B, p_supplier: "sup1" }) },
    {
      name: "invite b's supplier", expect: "refused",
      run: async (c) => {
        const r = await c.functions.invoke("undang-supplier", { body: { pid: B, supplierId: "sup1" } });
        return { data: r.data, error: r.error ? { message: String(r.error.message) } : null };
      },
    },
    { name: "note numbers of b", expect: "refused", run: (c) => c.rpc("nomor_nota_terakhir", { pid: B, p_periode: "RB-P-2611" }) },
    { name: "invitation code for b", expect: "refused", run: (c) => c.rpc("buat_undangan", { p_perusahaan: B }) },
    ...([
      ["anggota_menunggu_verifikasi", { pid: B }],
      ["atur_karyawan", { pid: B, p_user: target.users.petugas.id, p_no: "X-1", p_jabatan: "" }],
      ["simpan_identitas_saya", { pid: B, p_nama: "Tamu", p_data: {} }],
      ["siapkan_anggota_langsung", { pid: B, p_email: "tamu@luar.test" }],
      ["tambah_anggota_langsung", { pid: B, p_email: "tamu@luar.test", p_nama: "Tamu", p_jabatan: "", p_cabang: null }],
      ["batalkan_anggota_langsung", { pid: B, p_user: target.users.petugas.id }],
    ] as const).map(([fn, args]): Attempt => ({ name: `${fn} on b`, expect: "refused", run: (c) => c.rpc(fn, args) })),
    { name: "write b's identities", expect: "refused", run: (c) => c.from("identitas_anggota").insert({ perusahaan_id: B, user_id: target.users.petugas.id, data: {} }) },
    { name: "change b's identities", expect: "nothing", run: (c) => c.from("identitas_anggota").update({ data: {} }).eq("perusahaan_id", B).select("*") },
    { name: "join with a guessed code", expect: "refused", run: (c) => c.rpc("gabung_dengan_kode", { p_kode: "ABCDEFGHJK", p_nama_saya: "Tamu" }) },
    { name: "rename b", expect: "nothing", run: (c) => c.from("perusahaan").update({ nama: "Direbut", petugas_lihat_semua: true }).eq("id", B).select("*") },
    { name: "replace b's logo", expect: "nothing", run: (c) => c.from("perusahaan").update({ logo: "" }).eq("id", B).select("id") },
    { name: "add a branch to b", expect: "refused", run: (c) => c.from("cabang").insert({ perusahaan_id: B, nama: "Liar", alamat: "" }).select("*") },
    { name: "rename b's branches", expect: "nothing", run: (c) => c.from("cabang").update({ nama: "Direbut" }).eq("perusahaan_id", B).select("*") },
    { name: "delete b's branches", expect: "nothing", run: (c) => c.from("cabang").delete().eq("perusahaan_id", B).select("*") },
    { name: "raise b's members", expect: "nothing", run: (c) => c.from("anggota").update({ akses: null, kepala_cabang: true }).eq("perusahaan_id", B).select("*") },
    { name: "remove b's members", expect: "nothing", run: (c) => c.from("anggota").delete().eq("perusahaan_id", B).select("*") },
    { name: "file an error report for b", expect: "refused", run: (c) => c.from("galat_aplikasi").insert(galat(B)) },
    { name: "read error reports", expect: "nothing", run: (c) => c.from("galat_aplikasi").select("*") },
    {
      name: "insert an owner membership into b", expect: "refused",
      run: (c) => c.from("anggota").insert({ perusahaan_id: B, user_id: target.users.tally.id, peran: "pemilik" }),
    },
  ];
}

/** One client error report as the web client inserts it. */
function galat(perusahaan: string | null) {
  return {
    perusahaan_id: perusahaan, tanda: "1abc", sumber: "global", fatal: false, pesan: "TypeError: x", stack: "",
    layar: "kas", versi: "web 0.10.17", platform: "web Chrome 130", perangkat: "Linux desktop · layar 1×1",
    dev: false, pertama: when, terakhir: when, jumlah: 2,
  };
}

const backend: Backend = await startBackend();
after(async () => {
  await backend.stop();
});

before(async () => {
  a = await buildCompany("a");
  b = await buildCompany("b");
  for (const p of PERAN) others[`a.${p}`] = a.users[p].client;
  others.luar = (await signUp("luar@luar.test")).client;
  others.penyusup = (await signUp("penyusup@luar.test", {
    peran: "pemilik", perusahaan_id: a.id, ditambahkan_oleh: a.users.pemilik.id,
  })).client;
  others.anon = newClient();
  // A member b's owner removed, whose session lives on: it reaches no more of b than an outsider.
  const bekas = await signUp("bekas@luar.test");
  const kode = await ok("code for bekas", b.users.pemilik.client.rpc("buat_undangan", { p_perusahaan: b.id }));
  await ok("bekas joins b", bekas.client.rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: "Bekas" }));
  await ok("bekas saves in b", bekas.client.from("kas").upsert(row(b, "kas", "k-bekas", { jumlah: 7 }), { onConflict: "perusahaan_id,id" }));
  await ok("b's owner removes bekas", b.users.pemilik.client.from("anggota").delete().eq("perusahaan_id", b.id).eq("user_id", bekas.id));
  others["bekas-b"] = bekas.client;
  // A supplier of a with portal access, linked to it.
  const pemasok = await signUp("darto@pemasok-a.test", { peran: "supplier" });
  assert.equal(await ok("claim", pemasok.client.rpc("klaim_akun_supplier")), 1);
  others["pemasok-a"] = pemasok.client;
});

describe("the matrix works through the API", () => {
  const ids = (rows: { id: string }[] | null) => (rows ?? []).map((r) => r.id).sort();
  const read = (company: Company, who: Peran, table: string) =>
    company.users[who].client.from(table).select("id").eq("perusahaan_id", company.id).is("dihapus", null);

  test("the client's membership, branch and usage calls answer as it expects", async () => {
    const petugas = a.users.petugas;
    const [membership] = await ok("membership", petugas.client.from("anggota")
      .select("peran, bergabung, cabang_id, kepala_cabang, akses, perusahaan:perusahaan_id (id, nama, cabang, provinsi, kabupaten, alamat, petugas_lihat_semua)")
      .eq("user_id", petugas.id).order("bergabung", { ascending: true }).limit(1));
    assert.deepEqual({ ...membership, bergabung: typeof membership.bergabung }, {
      peran: "petugas", bergabung: "string", cabang_id: null, kepala_cabang: false, akses: null,
      perusahaan: { id: a.id, nama: "Usaha a", cabang: "", provinsi: "Jawa Tengah", kabupaten: "Kudus", alamat: "", petugas_lihat_semua: false },
    });
    const branches = await ok("branches", petugas.client.from("cabang").select("id, nama, alamat")
      .eq("perusahaan_id", a.id).order("dibuat").order("id"));
    assert.deepEqual(branches.map((c) => c.nama), ["Utama", "Dua", "Kosong"]);
    const { count } = await a.users.pemilik.client.from("rekap").select("id", { count: "exact", head: true })
      .eq("cabang_id", a.dua).is("dihapus", null);
    assert.equal(count, 1);
    const logo = await ok("logo", a.users.pemilik.client.from("perusahaan").select("logo").eq("id", a.id).maybeSingle());
    assert.deepEqual(logo, { logo: "" });
  });

  test("reads follow role, gaji right and petugas_lihat_semua", async () => {
    assert.deepEqual(ids((await read(a, "petugas", "rekap")).data), ["r-petugas"]);
    assert.deepEqual(ids((await read(a, "tally", "rekap")).data), ["r-draft"]);
    assert.deepEqual(ids((await read(a, "kepala", "rekap")).data), ["r-draft", "r-kepala", "r-pemilik", "r-petugas"]);
    assert.deepEqual(ids((await read(a, "gaji", "gaji")).data), ["gaji-1"]);
    assert.deepEqual(ids((await read(a, "kepala", "gaji")).data), []);
    const { count } = await a.users.petugas.client.from("kas").select("*", { count: "exact", head: true }).eq("cabang_id", a.dua);
    assert.equal(count, 1);
    assert.equal(await ok("note number", a.users.tally.client.rpc("nomor_nota_terakhir", { pid: a.id, p_periode: "RB-P-2611" })), 12);
  });

  test("salary rows are the owner's and the gaji right's alone; that right books a payment's cash and advance", async () => {
    const saveAs = (who: Peran, table: string, id: string, data: object) =>
      a.users[who].client.from(table).upsert(row(a, table, id, data, a.utama), { onConflict: "perusahaan_id,id" });
    const slip = { jenis: "slip", nama: "Budi", gajiPokok: 3000000 };
    for (const who of ["kepala", "petugas", "tally"] as const) {
      assert.deepEqual(ids((await read(a, who, "gaji")).data), [], `${who} reads salaries`);
      assert.equal((await saveAs(who, "gaji", `slip-${who}`, slip)).error?.code, "42501", `${who} writes salaries`);
    }
    // The gaji member holds the kas key but not utang: the advance payment still goes through.
    assert.equal((await saveAs("gaji", "gaji", "slip-gaji", slip)).error, null);
    assert.equal((await saveAs("gaji", "kas", "kas-gaji", { jenis: "keluar", kategori: "Gaji karyawan" })).error, null);
    assert.equal((await saveAs("gaji", "utang", "kasbon-gaji", { arah: "piutang", tipePihak: "karyawan" })).error, null);
    assert.deepEqual(ids((await read(a, "pemilik", "gaji")).data), ["gaji-1", "slip-gaji"]);
    const refused = await ok("staff delete", a.users.petugas.client.rpc("hapus_sinkron", {
      pid: a.id, p_tabel: "gaji", baris: [{ id: "slip-gaji", jenis: null, dihapus: when }],
    }));
    assert.deepEqual(refused, ["slip-gaji"], "staff deleted a salary row");
    assert.deepEqual(ids((await read(a, "gaji", "gaji")).data), ["gaji-1", "slip-gaji"]);
  });

  test("writes follow the access keys; the creator is the caller", async () => {
    const tally = a.users.tally.client;
    await ok("tally saves a draft", tally.from("rekap").upsert(row(a, "rekap", "r-draft-2", { status: "draft" }), { onConflict: "perusahaan_id,id" }));
    const refused = await tally.from("rekap").upsert(row(a, "rekap", "r-beli", { status: "pembelian" }), { onConflict: "perusahaan_id,id" });
    assert.equal(refused.error?.code, "42501");
    const forged = { ...row(a, "kas", "k-palsu", {}), dibuat_oleh: a.users.pemilik.id };
    await ok("petugas saves cash twice", a.users.petugas.client.from("kas").upsert([forged], { onConflict: "perusahaan_id,id" }));
    const [saved] = await ok("saved cash", a.users.petugas.client.from("kas").upsert(forged, { onConflict: "perusahaan_id,id" }).select("id, dibuat_oleh"));
    assert.deepEqual(saved, { id: "k-palsu", dibuat_oleh: a.users.petugas.id });
    const setelan = await a.users.kepala.client.from("master").upsert(row(a, "master", "biaya-volume", { jenis: "setelan" }), { onConflict: "perusahaan_id,id" });
    assert.equal(setelan.error?.code, "42501");
  });

  test("hapus_sinkron deletes what the caller may and names the rest", async () => {
    const del = (who: Peran, table: string, ...list: string[]) =>
      ok(`${who} deletes`, a.users[who].client.rpc("hapus_sinkron", { pid: a.id, p_tabel: table, baris: list.map((id) => ({ id, jenis: null, dihapus: when })) }));
    assert.deepEqual(await del("kepala", "rekap", "r-kepala", "r-pemilik"), ["r-pemilik"]);
    assert.deepEqual(await del("petugas", "kas", "k-palsu", "k-dua"), ["k-dua"]);
    assert.deepEqual(await del("pemilik", "rekap", "r-pemilik", "r-pemilik", "tidak-ada"), []);
    const { error } = await a.users.pemilik.client.rpc("hapus_sinkron", { pid: a.id, p_tabel: "anggota", baris: [] });
    assert.equal(error?.code, "22023");
  });

  test("bad input fails whole, with the database's code", async () => {
    const owner = a.users.pemilik.client;
    const live = async (table: string, id: string) =>
      (await ok("read back", owner.from(table).select("id").eq("perusahaan_id", a.id).eq("id", id).is("dihapus", null))).length;
    const half = await owner.rpc("hapus_sinkron", { pid: a.id, p_tabel: "rekap", baris: [{ id: "r-petugas", jenis: null, dihapus: when }, { jenis: null }] });
    assert.equal(half.error?.code, "22023");
    assert.equal(await live("rekap", "r-petugas"), 1);
    const mixed = await owner.from("kas").upsert([row(a, "kas", "k-baik", {}), { ...row(a, "kas", "k-buruk", {}), data: [1] }], { onConflict: "perusahaan_id,id" });
    assert.equal(mixed.error?.code, "23514");
    assert.equal(await live("kas", "k-baik"), 0);
    const undated: Record<string, unknown> = { ...row(a, "kas", "k-tanpa-tanggal", {}) };
    delete undated.tanggal;
    assert.equal((await owner.from("kas").upsert(undated, { onConflict: "perusahaan_id,id" })).error?.code, "23502");
  });

  test("master records: the kind decides who saves, only the owner deletes", async () => {
    const saveAs = (who: Peran, id: string, data: object) =>
      a.users[who].client.from("master").upsert(row(a, "master", id, data), { onConflict: "perusahaan_id,id" });
    const del = (who: Peran, id: string, jenis: string) =>
      ok(`${who} deletes ${id}`, a.users[who].client.rpc("hapus_sinkron", { pid: a.id, p_tabel: "master", baris: [{ id, jenis, dihapus: when }] }));
    const live = async (jenis: string) =>
      ids(await ok("suppliers", a.users.petugas.client.from("master").select("id, jenis, data, diubah, dihapus")
        .eq("perusahaan_id", a.id).eq("jenis", jenis).is("dihapus", null)));

    assert.equal((await saveAs("petugas", "sup-baru", { jenis: "supplier", nama: "Agus", kode: "SUP-0002" })).error, null);
    assert.equal((await saveAs("tally", "truk-tally", { jenis: "kendaraan", noMobil: "B 1 X" })).error, null);
    assert.equal((await saveAs("tally", "sup-tally", { jenis: "supplier", nama: "Tamu" })).error?.code, "42501");
    assert.equal((await saveAs("tally", "sup-baru", { jenis: "kendaraan", noMobil: "B 2 X" })).error?.code, "42501");
    assert.equal((await saveAs("gaji", "karyawan-gaji", { jenis: "karyawan", nama: "Joko" })).error, null);
    assert.deepEqual(await live("supplier"), ["sup-baru", "sup1"]);

    assert.deepEqual(await del("petugas", "sup-baru", "supplier"), ["sup-baru"]);
    assert.deepEqual(await del("tally", "truk-tally", "kendaraan"), ["truk-tally"]);
    assert.deepEqual(await del("pemilik", "sup-baru", "supplier"), []);
    assert.deepEqual(await live("supplier"), ["sup1"]);
    const logged = await ok("log", a.users.petugas.client.from("terhapus").select("tabel, id, jenis").eq("perusahaan_id", a.id).eq("id", "sup-baru"));
    assert.deepEqual(logged, [{ tabel: "master", id: "sup-baru", jenis: "supplier" }]);
  });

  test("the owner keeps branches and members", async () => {
    const owner = a.users.pemilik.client;
    assert.deepEqual(await ok("delete main", owner.from("cabang").delete().eq("id", a.utama).select("id")), []);
    const used = await owner.from("cabang").delete().eq("id", a.dua).select("id");
    assert.equal(used.error?.code, "23503");
    assert.deepEqual(await ok("delete unused", owner.from("cabang").delete().eq("id", a.kosong).select("id")), [{ id: a.kosong }]);
    await ok("owner restricts tally", owner.from("anggota").update({ akses: ["calculator"] }).eq("perusahaan_id", a.id).eq("user_id", a.users.tally.id));
    const after = await a.users.tally.client.from("master").upsert(row(a, "master", "truk", { jenis: "kendaraan" }), { onConflict: "perusahaan_id,id" });
    assert.equal(after.error?.code, "42501");
  });
});

describe("team members", () => {
  test("the team screen's list and identity reads answer as it expects", async () => {
    const owner = a.users.pemilik.client;
    const members = await ok("members", owner.from("anggota")
      .select("user_id, peran, nama, email, bergabung, cabang_id, kepala_cabang, akses, no_karyawan, jabatan")
      .eq("perusahaan_id", a.id).order("bergabung", { ascending: true }));
    assert.deepEqual(members.map((m) => [m.peran, m.nama, m.no_karyawan, m.jabatan]).slice(0, 2),
      [["pemilik", "Pemilik", "", ""], ["petugas", "kepala", "", ""]]);
    const seen = async (who: Peran) => (await ok("identities", a.users[who].client.from("identitas_anggota")
      .select("user_id, data").eq("perusahaan_id", a.id))).map((r) => r.user_id);
    assert.deepEqual(await seen("pemilik"), [a.users.petugas.id]);
    assert.deepEqual(await seen("petugas"), [a.users.petugas.id]);
    assert.deepEqual(await seen("tally"), []);
    assert.deepEqual(await seen("kepala"), [], "the head of another branch sees no identity");
  });

  test("a direct add joins only the account signed up for the prepared address", async () => {
    const owner = a.users.pemilik.client;
    const email = "langsung@a.test";
    await ok("prepare", owner.rpc("siapkan_anggota_langsung", { pid: a.id, p_email: ` ${email.toUpperCase()} ` }));
    const temp = newClient();
    const { data, error } = await temp.auth.signUp({ email, password: "Ab3cd6ef9h", options: {
      data: { nama: "Budi", ditambahkan_oleh: a.users.pemilik.id, perusahaan_id: a.id, perusahaan: "Usaha a", sandi_awal: true },
      emailRedirectTo: "rimbawan://verifikasi",
    } });
    assert.equal(error, null);
    assert.equal((await ok("membership before the add", temp.from("anggota").select("user_id"))).length, 0,
      "sign-up metadata made a membership");
    await ok("add", owner.rpc("tambah_anggota_langsung", { pid: a.id, p_email: email, p_nama: " Budi ", p_jabatan: "Kasir", p_cabang: a.dua }));
    const [row] = await ok("added", owner.from("anggota").select("nama, jabatan, cabang_id, peran").eq("user_id", data.user!.id));
    assert.deepEqual(row, { nama: "Budi", jabatan: "Kasir", cabang_id: a.dua, peran: "petugas" });
    assert.deepEqual(await ok("waiting", owner.rpc("anggota_menunggu_verifikasi", { pid: a.id })), [], "autoconfirmed here");

    const taken = b.users.petugas;
    await ok("prepare a taken address", owner.rpc("siapkan_anggota_langsung", { pid: a.id, p_email: "petugas@b.test" }));
    const again = await newClient().auth.signUp({ email: "petugas@b.test", password: "Ab3cd6ef9h" });
    assert.ok(again.error || again.data.user?.identities?.length === 0, "an existing address signed up afresh");
    const refused = await owner.rpc("tambah_anggota_langsung", { pid: a.id, p_email: "petugas@b.test", p_nama: "X", p_jabatan: "", p_cabang: null });
    assert.equal(refused.error?.code, "P0001");
    assert.equal((await ok("not added", owner.from("anggota").select("user_id").eq("user_id", taken.id))).length, 0);
  });
});

describe("client error reports", () => {
  test("members report for their own company or none, outsiders for none, and nobody reads them back", async () => {
    await ok("owner reports for a", a.users.pemilik.client.from("galat_aplikasi").insert(galat(a.id)));
    await ok("staff report for a", a.users.tally.client.from("galat_aplikasi").insert([galat(a.id), galat(null)]));
    await ok("outsider reports for no company", others.luar!.from("galat_aplikasi").insert(galat(null)));
    const luar = await others.luar!.from("galat_aplikasi").insert(galat(a.id));
    assert.equal(luar.error?.code, "42501");
    const anon = await others.anon!.from("galat_aplikasi").insert(galat(null));
    assert.ok(anon.error, "anonymous report accepted");
    const forged = await a.users.tally.client.from("galat_aplikasi").insert({ ...galat(a.id), user_id: a.users.pemilik.id });
    assert.ok(forged.error, "report in another user's name accepted");
    const read = await a.users.pemilik.client.from("galat_aplikasi").select("*");
    assert.ok(read.error || read.data?.length === 0, "reports readable by a client");
    const tooLong = await a.users.pemilik.client.from("galat_aplikasi").insert({ ...galat(a.id), pesan: "x".repeat(501) });
    assert.equal(tooLong.error?.code, "23514");
  });
});

describe("tenant isolation", () => {
  test("no member of a, outsider, removed member or anonymous caller gets into b", async (t) => {
    const before = await everything(b);
    for (const [who, client] of Object.entries(others)) {
      const home = who.startsWith("a.") ? a : null;
      await t.test(who, async () => {
        const failures: string[] = [];
        for (const attempt of attemptsAgainst(b, home)) {
          const outcome = await attempt.run(client);
          const leaks = leaksOf(b, outcome);
          if (leaks.length) failures.push(`${attempt.name}: shows ${leaks.join(", ")}`);
          if (attempt.expect === "refused" && !outcome.error) failures.push(`${attempt.name}: not refused`);
          if (home && attempt.member && outcome.error) failures.push(`${attempt.name}: fails for a member (${outcome.error.message})`);
        }
        assert.deepEqual(failures, []);
      });
    }
    assert.deepEqual(await everything(b), before, "company b changed");
  });

  test("staff cannot change their own membership", async () => {
    const owner = a.users.pemilik.client;
    const members = () => ok("members", owner.from("anggota").select("*").eq("perusahaan_id", a.id).order("user_id"));
    const before = await members();
    for (const p of ["petugas", "tally", "kepala"] as const) {
      const self = a.users[p];
      for (const change of [{ akses: ["gaji"] }, { akses: null }, { kepala_cabang: true }, { cabang_id: a.utama }, { cabang_id: b.dua }]) {
        const { data } = await self.client.from("anggota").update(change).eq("user_id", self.id).select("*");
        assert.ok(!data?.length, `${p} changed own membership with ${JSON.stringify(change)}`);
      }
      const { error } = await self.client.from("anggota").update({ peran: "pemilik" }).eq("user_id", self.id);
      assert.ok(error, `${p} changed own role`);
    }
    assert.deepEqual(await members(), before);
  });
});
