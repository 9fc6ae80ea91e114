// REST conformance: each row is one client call and what a hosted project answers to it.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { SupabaseClient } from "@supabase/supabase-js";
import type { Backend } from "./support/backend.ts";
import { client, signedIn, startFixtureBackend } from "./support/fixtures.ts";
import { sql } from "./support/minted_users.ts";

let backend: Backend;
let anon: SupabaseClient;
let service: SupabaseClient;

before(async () => {
  backend = await startFixtureBackend();
  anon = client(backend);
  service = client(backend, backend.serviceKey);
});
after(() => backend?.stop());

interface Expect {
  data?: unknown;
  count?: number;
  status?: number;
  code?: string;
}

// Resolves to what the client hands the application.
type Call = (db: SupabaseClient) => PromiseLike<{ data: unknown; error: { code?: string } | null; count?: number | null; status: number }>;

function check(name: string, call: Call, expected: Expect) {
  it(name, async () => {
    const res = await call(anon);
    if (expected.code !== undefined) assert.equal(res.error?.code, expected.code, JSON.stringify(res.error));
    else assert.equal(res.error, null, JSON.stringify(res.error));
    if ("data" in expected) assert.deepEqual(res.data, expected.data);
    if (expected.count !== undefined) assert.equal(res.count, expected.count);
    if (expected.status !== undefined) assert.equal(res.status, expected.status);
  });
}

const names = (...n: string[]) => n.map((nama) => ({ nama }));

interface RawInit {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
}

// The answer as sent, for what the client does not hand back: headers, and the body's exact text
// (JSON.parse would round numbers beyond double precision).
async function raw(path: string, init: RawInit = {}) {
  const res = await fetch(`${backend.url}/rest/v1/${path}`, {
    ...init,
    headers: { apikey: backend.serviceKey, Authorization: `Bearer ${backend.serviceKey}`, ...init.headers },
  });
  return { status: res.status, headers: res.headers, body: await res.text() };
}

describe("reading", () => {
  const rows: [string, Call, Expect][] = [
    ["column list and order", (db) => db.from("uji_kota").select("id, nama").order("id").limit(2),
      { data: [{ id: 1, nama: "Jakarta" }, { id: 2, nama: "Bandung" }], status: 200 }],
    ["alias and cast", (db) => db.from("uji_kota").select("kota:nama, jumlah:populasi::text").eq("id", 2),
      { data: [{ kota: "Bandung", jumlah: "2500000" }] }],
    ["json path select and filter", (db) => db.from("uji_kota").select("nama, pulau:data->>pulau, kode:data->kode").eq("data->>pulau", "Kalimantan"),
      { data: [{ nama: "Samarinda", pulau: "Kalimantan", kode: 64 }] }],
    ["types keep the database's JSON form", (db) => db.from("uji_kota").select("dibuat, tag, data").eq("id", 4),
      { data: [{ dibuat: "2026-01-02T03:04:05.123456+00:00", tag: ["ibukota"], data: { pulau: null } }] }],
    ["to-one embed", (db) => db.from("uji_kota").select("nama, uji_negara(nama)").in("id", [4, 5]).order("id"),
      { data: [{ nama: "Kuala Lumpur", uji_negara: { nama: "Malaysia" } }, { nama: 'Kota, "Koma"', uji_negara: null }] }],
    ["embed through the foreign-key column", (db) => db.from("uji_kota").select("nama, negara:negara_id(kode)").eq("id", 1),
      { data: [{ nama: "Jakarta", negara: { kode: "ID" } }] }],
    ["to-many embed with its own order and filter", (db) =>
      db.from("uji_negara").select("nama, uji_kota(nama)").eq("id", 1).order("nama", { referencedTable: "uji_kota" }).gt("uji_kota.populasi", 1000000),
      { data: [{ nama: "Indonesia", uji_kota: names("Bandung", "Jakarta") }] }],
    ["inner embed drops parents without a match", (db) =>
      db.from("uji_negara").select("nama, uji_kota!inner(nama)").eq("uji_kota.nama", "Kuala Lumpur"),
      { data: [{ nama: "Malaysia", uji_kota: names("Kuala Lumpur") }] }],
    ["spread of a to-one embed", (db) => db.from("uji_kota").select("nama, ...uji_negara(negara:nama)").eq("id", 3),
      { data: [{ nama: "Samarinda", negara: "Indonesia" }] }],
    ["neq, gt, lte together", (db) => db.from("uji_kota").select("nama").neq("negara_id", 2).gt("populasi", 800000).lte("populasi", 2500000),
      { data: names("Bandung") }],
    ["like with * wildcard", (db) => db.from("uji_kota").select("nama").like("nama", "*ar*").order("nama"),
      { data: names("Jakarta", "Samarinda") }],
    ["ilike", (db) => db.from("uji_kota").select("nama").ilike("nama", "BAND%"), { data: names("Bandung") }],
    ["likeAnyOf", (db) => db.from("uji_kota").select("nama").likeAnyOf("nama", ["Jak%", "Band%"]).order("id"),
      { data: names("Jakarta", "Bandung") }],
    ["is null", (db) => db.from("uji_negara").select("nama").is("kode", null), { data: names("Timor Leste") }],
    ["not is null", (db) => db.from("uji_kota").select("id").not("populasi", "is", null).order("id", { ascending: false }).limit(1),
      { data: [{ id: 4 }] }],
    ["in with a quoted comma and quotes", (db) => db.from("uji_kota").select("id").in("nama", ['Kota, "Koma"', "Jakarta"]).order("id"),
      { data: [{ id: 1 }, { id: 5 }] }],
    // The client quotes only values with a comma or a parenthesis; a quote inside another value (an
    // inch mark) is part of it.
    ["in with a quote inside an unquoted value", (db) => db.from("uji_negara").select("id").in("nama", ['Balok 4"', "Malaysia"]),
      { data: [{ id: 2 }] }],
    ["or with a quote inside an unquoted value", (db) => db.from("uji_negara").select("id").or('nama.eq.Balok 4",id.eq.2'),
      { data: [{ id: 2 }] }],
    ["empty in matches nothing", (db) => db.from("uji_kota").select("id").in("id", []), { data: [] }],
    ["not in", (db) => db.from("uji_kota").select("id").not("id", "in", "(1,2,3)").order("id"), { data: [{ id: 4 }, { id: 5 }] }],
    ["isDistinct", (db) => db.from("uji_kota").select("id").isDistinct("negara_id", 1).order("id"), { data: [{ id: 4 }, { id: 5 }] }],
    ["contains on an array", (db) => db.from("uji_kota").select("nama").contains("tag", ["ibukota"]).order("id"),
      { data: names("Jakarta", "Kuala Lumpur") }],
    ["contains on jsonb", (db) => db.from("uji_kota").select("nama").contains("data", { kode: 32 }), { data: names("Bandung") }],
    ["overlaps", (db) => db.from("uji_kota").select("nama").overlaps("tag", ["gunung", "sungai"]).order("id"),
      { data: names("Bandung", "Samarinda") }],
    ["match", (db) => db.from("uji_kota").select("nama").match({ negara_id: 1, populasi: 800000 }), { data: names("Samarinda") }],
    ["or with nested and", (db) => db.from("uji_kota").select("nama").or("id.eq.1,and(populasi.gt.1000000,populasi.lt.2000000)").order("id"),
      { data: names("Jakarta", "Kuala Lumpur") }],
    ["or with a quoted value", (db) => db.from("uji_kota").select("id").or('nama.eq."Kota, \\"Koma\\"",id.eq.2').order("id"),
      { data: [{ id: 2 }, { id: 5 }] }],
    ["or on an embed", (db) => db.from("uji_negara").select("id, uji_kota(id)").eq("id", 1).or("id.eq.1,id.eq.3", { referencedTable: "uji_kota" }),
      { data: [{ id: 1, uji_kota: [{ id: 1 }, { id: 3 }] }] }],
    ["order with nulls first", (db) => db.from("uji_kota").select("id").order("populasi", { ascending: true, nullsFirst: true }).limit(2),
      { data: [{ id: 5 }, { id: 3 }] }],
    ["text search", (db) => db.from("uji_negara").select("nama").textSearch("nama", "timor", { type: "plain", config: "simple" }),
      { data: names("Timor Leste") }],
    ["range with exact count is partial", (db) => db.from("uji_kota").select("id", { count: "exact" }).order("id").range(1, 2),
      { data: [{ id: 2 }, { id: 3 }], count: 5, status: 206 }],
    ["count of everything is 200", (db) => db.from("uji_kota").select("id", { count: "exact" }), { count: 5, status: 200 }],
    ["head count", (db) => db.from("uji_kota").select("*", { count: "exact", head: true }).eq("negara_id", 1),
      { data: null, count: 3 }],
    ["offset past the end", (db) => db.from("uji_kota").select("id", { count: "exact" }).range(10, 12), { code: "PGRST103", status: 416 }],
    ["single row", (db) => db.from("uji_negara").select("kode").eq("id", 2).single(), { data: { kode: "MY" } }],
    ["single without a row", (db) => db.from("uji_negara").select("kode").eq("id", 99).single(), { code: "PGRST116", status: 406 }],
    ["single with two rows", (db) => db.from("uji_negara").select("kode").lt("id", 3).single(), { code: "PGRST116", status: 406 }],
    ["maybeSingle without a row", (db) => db.from("uji_negara").select("kode").eq("id", 99).maybeSingle(), { data: null }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);
});

describe("aggregates", () => {
  const rows: [string, Call, Expect][] = [
    ["count() of every row", (db) => db.from("uji_kota").select("count()"), { data: [{ count: 5 }] }],
    ["count() grouped by the other columns", (db) => db.from("uji_kota").select("negara_id, count()").order("negara_id"),
      { data: [{ negara_id: 1, count: 3 }, { negara_id: 2, count: 1 }, { negara_id: null, count: 1 }] }],
    ["sum, avg with a cast of the result, min and max under aliases", (db) =>
      db.from("uji_kota").select("negara_id, total:populasi.sum(), rata:populasi.avg()::int, kecil:populasi.min(), besar:populasi.max()").eq("negara_id", 1),
      { data: [{ negara_id: 1, total: 13300000, rata: 4433333, kecil: 800000, besar: 10000000 }] }],
    ["a JSON path cast before it is summed", (db) => db.from("uji_kota").select("kode:data->>kode::int.sum()").eq("negara_id", 1),
      { data: [{ kode: 127 }] }],
    ["an exact count counts the groups", (db) => db.from("uji_kota").select("negara_id, count()", { count: "exact" }),
      { count: 3, status: 200 }],
    ["count of an embed, zero included", (db) => db.from("uji_negara").select("nama, uji_kota(count)").lte("id", 3).order("id"),
      { data: [{ nama: "Indonesia", uji_kota: [{ count: 3 }] }, { nama: "Malaysia", uji_kota: [{ count: 1 }] }, { nama: "Timor Leste", uji_kota: [{ count: 0 }] }] }],
    ["aggregate inside an embed", (db) => db.from("uji_negara").select("nama, uji_kota(total:populasi.sum())").eq("id", 1),
      { data: [{ nama: "Indonesia", uji_kota: [{ total: 13300000 }] }] }],
    ["grouped by a to-one embed, ordered by its column", (db) =>
      db.from("uji_kota").select("uji_negara(nama), count()").order("uji_negara(nama)"),
      { data: [{ uji_negara: { nama: "Indonesia" }, count: 3 }, { uji_negara: { nama: "Malaysia" }, count: 1 }, { uji_negara: null, count: 1 }] }],
    ["sum of a text column is the database's error", (db) => db.from("uji_kota").select("nama.sum()"), { code: "42883", status: 404 }],
    ["aggregates inside a spread run over the parent's rows, grouped by its columns", (db) =>
      db.from("uji_kota_bahasa").select("bahasa_id, ...uji_kota(jumlah:populasi.sum(), kota:count())").order("bahasa_id"),
      { data: [
        { bahasa_id: 1, jumlah: 13300000, kota: 3 }, { bahasa_id: 2, jumlah: 1800000, kota: 1 },
        { bahasa_id: 3, jumlah: 10000000, kota: 1 }, { bahasa_id: 5, jumlah: 1800000, kota: 1 }] }],
    ["a spread column groups by its value, not by the row it comes from", (db) =>
      db.from("uji_kota_bahasa").select("...uji_kota(negara_id, jumlah:populasi.sum())").eq("bahasa_id", 1),
      { data: [{ negara_id: 1, jumlah: 13300000 }] }],
    ["a spread aggregate beside one of the parent", (db) =>
      db.from("uji_kota_bahasa").select("...uji_kota(jumlah:populasi.sum()), count()"),
      { data: [{ jumlah: 26900000, count: 6 }] }],
    ["a count inside a spread counts the rows that have the embed", (db) =>
      db.from("uji_kota").select("...uji_negara(negara:count()), semua:count()"),
      { data: [{ negara: 4, semua: 5 }] }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);
});

describe("many-to-many embeds", () => {
  const rows: [string, Call, Expect][] = [
    ["through the one junction table", (db) =>
      db.from("uji_kota").select("nama, uji_bahasa(nama)").eq("id", 1).order("nama", { referencedTable: "uji_bahasa" }),
      { data: [{ nama: "Jakarta", uji_bahasa: names("Betawi", "Indonesia") }] }],
    ["from the other side", (db) =>
      db.from("uji_bahasa").select("nama, uji_kota(nama)").eq("id", 1).order("id", { referencedTable: "uji_kota" }),
      { data: [{ nama: "Indonesia", uji_kota: names("Jakarta", "Bandung", "Samarinda") }] }],
    ["inner with a filter on the far table", (db) =>
      db.from("uji_kota").select("nama, uji_bahasa!inner(nama)").eq("uji_bahasa.nama", "Melayu"),
      { data: [{ nama: "Kuala Lumpur", uji_bahasa: names("Melayu") }] }],
    ["nested inner embeds keep only parents whose embed matches too", (db) =>
      db.from("uji_negara").select("nama, uji_kota!inner(nama, uji_bahasa!inner(nama))").eq("uji_kota.uji_bahasa.nama", "Inggris"),
      { data: [{ nama: "Malaysia", uji_kota: [{ nama: "Kuala Lumpur", uji_bahasa: names("Inggris") }] }] }],
    ["two junction tables are ambiguous", (db) => db.from("uji_negara").select("nama, uji_bahasa(nama)"), { code: "PGRST201", status: 300 }],
    ["a hint names the junction table", (db) =>
      db.from("uji_negara").select("nama, resmi:uji_bahasa!uji_bahasa_resmi(nama), semua:uji_bahasa!uji_negara_bahasa(count)").eq("id", 2),
      { data: [{ nama: "Malaysia", resmi: names("Melayu"), semua: [{ count: 2 }] }] }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);
});

describe("ordering by embeds", () => {
  const rows: [string, Call, Expect][] = [
    ["by a column of a to-one embed", (db) =>
      db.from("uji_kota").select("nama, uji_negara(nama)").not("negara_id", "is", null).order("uji_negara(nama)", { ascending: false }).order("id"),
      { data: ["Kuala Lumpur", "Jakarta", "Bandung", "Samarinda"].map((nama) => ({ nama, uji_negara: { nama: nama === "Kuala Lumpur" ? "Malaysia" : "Indonesia" } })) }],
    ["referencedTable orders and pages inside a to-many embed only", (db) =>
      db.from("uji_negara").select("nama, kota:uji_kota(nama)").lte("id", 2).order("id").order("nama", { referencedTable: "kota", ascending: false }).limit(1, { referencedTable: "kota" }),
      { data: [{ nama: "Indonesia", kota: names("Samarinda") }, { nama: "Malaysia", kota: names("Kuala Lumpur") }] }],
    ["not by a to-many embed", (db) => db.from("uji_negara").select("nama, uji_kota(nama)").order("uji_kota(nama)"), { code: "PGRST118", status: 400 }],
    ["not by an embed that is not selected", (db) => db.from("uji_kota").select("nama").order("uji_negara(nama)"), { code: "PGRST108", status: 400 }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);
});

describe("Range header", () => {
  const ids = (...n: number[]) => n.map((id) => ({ id }));
  const rows: [string, Call, Expect][] = [
    ["first-last", (db) => db.from("uji_kota").select("id").order("id").setHeader("Range", "1-2"), { data: ids(2, 3), status: 200 }],
    ["with an exact count is partial", (db) => db.from("uji_kota").select("id", { count: "exact" }).order("id").setHeader("Range", "0-1"),
      { data: ids(1, 2), count: 5, status: 206 }],
    ["open-ended", (db) => db.from("uji_kota").select("id", { count: "exact" }).order("id").setHeader("Range", "3-"),
      { data: ids(4, 5), count: 5, status: 206 }],
    ["overlaps the query string's range", (db) => db.from("uji_kota").select("id").order("id").range(1, 3).setHeader("Range", "2-9"), { data: ids(3, 4) }],
    ["last before first", (db) => db.from("uji_kota").select("id").setHeader("Range", "3-1"), { code: "PGRST103", status: 416 }],
    ["of another form is ignored", (db) => db.from("uji_kota").select("id").order("id").setHeader("Range", "bytes=0-1"), { data: ids(1, 2, 3, 4, 5) }],
    ["a negative limit", (db) => db.from("uji_kota").select("id").limit(-1), { code: "PGRST103", status: 416 }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);
});

describe("media types", () => {
  const rows: [string, Call, Expect][] = [
    ["csv() quotes what needs quoting", (db) => db.from("uji_kota").select("id, nama, populasi, tag").in("id", [2, 5]).order("id").csv(),
      { data: 'id,nama,populasi,tag\n2,Bandung,2500000,{gunung}\n5,"Kota, ""Koma""",,{}' }],
    ["csv() of no rows is the header", (db) => db.from("uji_negara").select("id, nama").eq("id", 99).csv(), { data: "id,nama" }],
    ["stripNulls() leaves out null keys", (db) => db.from("uji_negara").select("id, kode").in("id", [2, 3]).order("id").stripNulls(),
      { data: [{ id: 2, kode: "MY" }, { id: 3 }] }],
    ["stripNulls() with single()", (db) => db.from("uji_negara").select("id, kode").eq("id", 3).single().stripNulls(), { data: { id: 3 } }],
    ["an Accept it cannot produce", (db) => db.from("uji_negara").select("id").setHeader("Accept", "text/html"), { code: "PGRST107", status: 406 }],
    ["the most preferred Accept it can produce", (db) =>
      db.from("uji_negara").select("id").eq("id", 1).setHeader("Accept", "text/html, text/csv;q=0.2, application/json;q=0.5"),
      { data: [{ id: 1 }] }],
    ["csv() of a scalar function", (db) => db.rpc("uji_tambah", { a: 1, b: 2 }).csv(), { code: "PGRST107", status: 406 }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);
});

describe("strict preferences", () => {
  const rows: [string, Call, Expect][] = [
    ["unknown preferences are ignored by default", (db) => db.from("uji_negara").select("id").eq("id", 1).setHeader("Prefer", "entah=apa"),
      { data: [{ id: 1 }] }],
    ["and refused with handling=strict", (db) => db.from("uji_negara").select("id").setHeader("Prefer", "handling=strict, entah=apa"),
      { code: "PGRST122", status: 400 }],
    ["known ones pass strict handling", (db) => db.from("uji_negara").select("id").lte("id", 3).setHeader("Prefer", "handling=strict, count=exact"),
      { count: 3, status: 200 }],
    ["timezone= reads timestamps in that zone", (db) => db.from("uji_kota").select("dibuat").eq("id", 4).setHeader("Prefer", "timezone=Asia/Jakarta"),
      { data: [{ dibuat: "2026-01-02T10:04:05.123456+07:00" }] }],
    ["a zone the database knows passes strict handling", (db) =>
      db.from("uji_kota").select("dibuat").eq("id", 4).setHeader("Prefer", "handling=strict, timezone=Asia/Makassar"),
      { data: [{ dibuat: "2026-01-02T11:04:05.123456+08:00" }] }],
    ["a zone it does not know is ignored", (db) => db.from("uji_kota").select("dibuat").eq("id", 4).setHeader("Prefer", "timezone=Mars/Olympus"),
      { data: [{ dibuat: "2026-01-02T03:04:05.123456+00:00" }] }],
    ["and refused with handling=strict", (db) => db.from("uji_kota").select("dibuat").setHeader("Prefer", "handling=strict, timezone=Mars/Olympus"),
      { code: "PGRST122", status: 400 }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);

  it("reports the zone it applied, for that request only", async () => {
    const zoned = await raw("uji_kota?select=dibuat&id=eq.4", { headers: { Prefer: "timezone=Asia/Jakarta, entah=apa" } });
    assert.deepEqual([zoned.status, zoned.headers.get("preference-applied"), zoned.body],
      [200, "timezone=Asia/Jakarta", '[{"dibuat":"2026-01-02T10:04:05.123456+07:00"}]']);
    for (let i = 0; i < 4; i++) {
      assert.equal((await raw("uji_kota?select=dibuat&id=eq.4")).body, '[{"dibuat":"2026-01-02T03:04:05.123456+00:00"}]');
    }
  });
});

describe("numbers beyond double precision keep every digit, in and out", () => {
  const object = "application/vnd.pgrst.object+json";
  const json = "application/json; charset=utf-8";
  const send = (method: string, body: string, headers: Record<string, string> = {}): RawInit =>
    ({ method, body, headers: { "Content-Type": "application/json", ...headers } });
  const rows: [string, string, RawInit, number, string, string][] = [
    ["single() of a read", "uji_harga?select=id,nilai&id=eq.1", { headers: { Accept: object } }, 200,
      `${object}; charset=utf-8`, '{"id":1,"nilai":12345678901234567.1234}'],
    ["single() with stripped nulls", "uji_harga?select=id,nilai&id=eq.2", { headers: { Accept: `${object};nulls=stripped` } }, 200,
      `${object}; nulls=stripped; charset=utf-8`, '{"id":2}'],
    ["single() of an insert's representation", "uji_harga?select=nilai",
      send("POST", '{"id":3,"nilai":98765432109876543.2109}', { Accept: object, Prefer: "return=representation" }), 201,
      `${object}; charset=utf-8`, '{"nilai":98765432109876543.2109}'],
    ["an update, the row given back as it is stored", "uji_harga?id=eq.1&select=nilai",
      send("PATCH", '{"nilai":12345678901234567.1234}', { Prefer: "return=representation" }), 200, json, '[{"nilai":12345678901234567.1234}]'],
    ["a function argument", "rpc/uji_gema", send("POST", '{"p_nilai":12345678901234567.1234}'), 200, json, "12345678901234567.1234"],
    ["a function returning one row", "rpc/uji_harga_satu?p_id=1", {}, 200, json, '{"id":1,"nilai":12345678901234567.1234}'],
    ["a function returning one row, filtered away", "rpc/uji_harga_satu?p_id=1&id=eq.2", {}, 200, json, "null"],
  ];
  for (const [name, path, init, status, contentType, body] of rows) {
    it(name, async () => {
      const res = await raw(path, init);
      assert.deepEqual([res.status, res.headers.get("content-type"), res.body], [status, contentType, body]);
    });
  }
});

describe("errors", () => {
  const rows: [string, Call, Expect][] = [
    ["unknown table", (db) => db.from("uji_tidak_ada").select(), { code: "PGRST205", status: 404 }],
    ["unknown column in select", (db) => db.from("uji_kota").select("nope"), { code: "42703", status: 400 }],
    ["unknown column in a filter", (db) => db.from("uji_kota").select().eq("nope", 1), { code: "42703", status: 400 }],
    ["bad literal", (db) => db.from("uji_kota").select().eq("id", "satu"), { code: "22P02", status: 400 }],
    ["malformed filter", (db) => db.from("uji_kota").select().filter("id", "kira", "1"), { code: "PGRST100", status: 400 }],
    ["malformed or", (db) => db.from("uji_kota").select().or("id.eq.1,(("), { code: "PGRST100", status: 400 }],
    ["unknown relationship", (db) => db.from("uji_kota").select("nama, uji_catatan(id)"), { code: "PGRST200", status: 400 }],
    ["filter on an embed not selected", (db) => db.from("uji_negara").select("nama").eq("uji_kota.id", 1), { code: "PGRST108", status: 400 }],
    ["unknown body column", (db) => db.from("uji_negara").insert({ id: 9, nama: "X", nope: 1 }), { code: "PGRST204", status: 400 }],
    ["unique violation", (db) => db.from("uji_negara").insert({ id: 1, nama: "Lagi" }), { code: "23505", status: 409 }],
    ["foreign-key violation", (db) => db.from("uji_kota").insert({ id: 50, negara_id: 77, nama: "Y" }), { code: "23503", status: 409 }],
    ["not-null violation", (db) => db.from("uji_negara").insert({ id: 51 }), { code: "23502", status: 400 }],
    ["unknown function", (db) => db.rpc("uji_tidak_ada", { a: 1 }), { code: "PGRST202", status: 404 }],
    ["function with other argument names", (db) => db.rpc("uji_tambah", { x: 1 }), { code: "PGRST202", status: 404 }],
    ["exception raised in a function", (db) => db.rpc("uji_gagal", { pesan: "ditolak" }), { code: "P0001", status: 400 }],
    ["anonymous write refused by row-level security", (db) => db.from("uji_catatan").insert({ isi: "x" }), { code: "42501", status: 401 }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);

  it("passes message, details and hint through", async () => {
    const { error } = await anon.rpc("uji_gagal", { pesan: "ditolak" });
    assert.deepEqual({ ...error }, { code: "P0001", message: "ditolak", details: "rincian", hint: "saran" });
  });
});

describe("functions", () => {
  const rows: [string, Call, Expect][] = [
    ["scalar result", (db) => db.rpc("uji_tambah", { a: 2, b: 3 }), { data: 5 }],
    ["default argument", (db) => db.rpc("uji_salam"), { data: "halo dunia" }],
    ["array argument", (db) => db.rpc("uji_jumlah_tag", { p_tag: ["a", "b", "c"] }), { data: 3 }],
    ["void is 204 with null data", (db) => db.rpc("uji_tanpa_hasil"), { data: null, status: 204 }],
    ["set of rows with select, filter and order", (db) =>
      db.rpc("uji_kota_di", { p_negara: 1 }).select("nama").lt("populasi", 5000000).order("nama"),
      { data: names("Bandung", "Samarinda") }],
    ["GET call with arguments in the query", (db) => db.rpc("uji_tambah", { a: 4, b: 5 }, { get: true }), { data: 9 }],
    ["claims of an anonymous caller", (db) => db.rpc("uji_siapa"), { data: { uid: null, role: "anon", jwt_role: "anon" } }],
  ];
  for (const [name, call, expected] of rows) check(name, call, expected);

  it("an anonymous request stops at the role's statement timeout", async () => {
    const { error, status } = await anon.rpc("uji_tidur", { detik: 3.5 });
    assert.deepEqual([error?.code, status], ["57014", 500]);
  });

  it("counting the rows of a function calls it once", async () => {
    const { data, count, error } = await anon.rpc("uji_catat_dan_baca", {}, { count: "exact" }).select("id").limit(1);
    assert.deepEqual([error, data, count], [null, [{ id: 1 }], 3]);
    assert.equal((await anon.rpc("uji_jumlah_panggilan")).data, 1);
  });

  it("a read-only GET cannot write", async () => {
    const { db } = await signedIn(backend);
    const { error, status } = await db.rpc("uji_tulis_catatan", { p_isi: "lewat GET" }, { get: true });
    assert.equal(error?.code, "25006");
    assert.equal(status, 405);
  });
});

// The client's types offer maxAffected() only to a client declared for a newer server.
type Negara = { id: number; nama: string; kode: string | null };
type NewerServer = {
  __InternalSupabase: { PostgrestVersion: "13" };
  public: {
    Tables: { uji_negara: { Row: Negara; Insert: Negara; Update: Partial<Negara>; Relationships: [] } };
    Views: Record<never, never>;
    Functions: {
      uji_catat_dan_baca: { Args: Record<PropertyKey, never>; Returns: Negara[] };
      uji_tanpa_hasil: { Args: Record<PropertyKey, never>; Returns: undefined };
    };
  };
};

describe("writing", () => {
  it("insert is minimal by default and representation on request", async () => {
    const minimal = await service.from("uji_negara").insert({ id: 10, nama: "Brunei" });
    assert.deepEqual([minimal.status, minimal.data, minimal.error], [201, null, null]);
    const full = await service.from("uji_negara").insert([{ id: 11, nama: "Filipina" }, { id: 12, nama: "Laos", kode: "LA" }]).select("id, kode");
    assert.equal(full.status, 201);
    assert.deepEqual(full.data, [{ id: 11, kode: null }, { id: 12, kode: "LA" }]);
  });

  it("objects without keys insert one row of defaults each, an empty batch none", async () => {
    const rows: [string, PromiseLike<{ error: unknown; status: number; count: number | null }>, number][] = [
      ["one object", service.from("uji_bawaan").insert({}, { count: "exact" }), 1],
      ["two objects", service.from("uji_bawaan").insert([{}, {}], { count: "exact" }), 2],
      ["an empty batch", service.from("uji_bawaan").insert([], { count: "exact" }), 0],
      ["an empty upsert", service.from("uji_negara").upsert([], { count: "exact" }), 0],
    ];
    for (const [name, write, inserted] of rows) {
      const { error, status, count } = await write;
      assert.deepEqual([error, status, count], [null, 201, inserted], name);
    }
    const { data } = await service.from("uji_bawaan").select("id, asal").order("id");
    assert.deepEqual(data, [1, 2, 3].map((id) => ({ id, asal: "bawaan" })));
  });

  it("a key missing from one row of a multi-row insert is null", async () => {
    const { data } = await service.from("uji_kota").insert([{ id: 20, nama: "A", populasi: 1 }, { id: 21, nama: "B" }]).select("id, populasi");
    assert.deepEqual(data, [{ id: 20, populasi: 1 }, { id: 21, populasi: null }]);
  });

  it("with defaultToNull off, a missing key takes the column default", async () => {
    const rows = [{ id: 22, nama: "C", tag: ["y"] }, { id: 23, nama: "D" }];
    const withNull = await service.from("uji_kota").insert(rows);
    assert.equal(withNull.error?.code, "23502");
    const { data, error } = await service.from("uji_kota").insert(rows, { defaultToNull: false }).select("id, tag");
    assert.equal(error, null);
    assert.deepEqual(data, [{ id: 22, tag: ["y"] }, { id: 23, tag: [] }]);
  });

  it("upsert merges on the primary key and on a named conflict target", async () => {
    const first = await service.from("uji_baris_sinkron").upsert({ perusahaan_id: "p1", id: "a", data: { v: 1 } }).select("data");
    assert.deepEqual([first.status, first.data], [201, [{ data: { v: 1 } }]]);
    const again = await service.from("uji_baris_sinkron").upsert({ perusahaan_id: "p1", id: "a", data: { v: 2 } }, { onConflict: "perusahaan_id,id" }).select("data");
    assert.deepEqual([again.status, again.data], [200, [{ data: { v: 2 } }]]);
    const { count } = await service.from("uji_baris_sinkron").select("*", { count: "exact", head: true }).eq("perusahaan_id", "p1");
    assert.equal(count, 1);
  });

  it("upsert can ignore duplicates", async () => {
    await service.from("uji_negara").upsert({ id: 30, nama: "Vietnam" });
    const { data } = await service.from("uji_negara").upsert({ id: 30, nama: "Diabaikan" }, { ignoreDuplicates: true }).select("nama");
    assert.deepEqual(data, []);
    const { data: row } = await service.from("uji_negara").select("nama").eq("id", 30).single();
    assert.deepEqual(row, { nama: "Vietnam" });
  });

  it("update and delete with filters, minimal and representation", async () => {
    await service.from("uji_negara").insert([{ id: 40, nama: "P" }, { id: 41, nama: "Q" }]);
    const upd = await service.from("uji_negara").update({ kode: "PQ" }).in("id", [40, 41]);
    assert.deepEqual([upd.status, upd.data], [204, null]);
    const upd2 = await service.from("uji_negara").update({ kode: "P2" }).eq("id", 40).select("id, kode");
    assert.deepEqual([upd2.status, upd2.data], [200, [{ id: 40, kode: "P2" }]]);
    const del = await service.from("uji_negara").delete({ count: "exact" }).eq("id", 41).select("nama");
    assert.deepEqual([del.status, del.data, del.count], [200, [{ nama: "Q" }], 1]);
    const gone = await service.from("uji_negara").delete().eq("id", 41);
    assert.deepEqual([gone.status, gone.error], [204, null]);
  });

  it("a limit on an update or delete touches only the first rows in the requested order", async () => {
    await service.from("uji_negara").insert([80, 81, 82, 83].map((id) => ({ id, nama: `L${id}`, kode: "L" })));
    const upd = await service.from("uji_negara").update({ kode: "U" }).eq("kode", "L").order("id", { ascending: false }).limit(1).select("id");
    const del = await service.from("uji_negara").delete().eq("kode", "L").order("id").limit(1).select("id");
    const paged = await service.from("uji_negara").update({ kode: "P" }).eq("kode", "L").order("id").range(1, 1).select("id");
    const left = await service.from("uji_negara").select("id, kode").gte("id", 80).lte("id", 83).order("id");
    assert.deepEqual([upd.data, del.data, paged.data, left.data],
      [[{ id: 83 }], [{ id: 80 }], [{ id: 82 }], [{ id: 81, kode: "L" }, { id: 82, kode: "P" }, { id: 83, kode: "U" }]]);
  });

  it("an update or delete filtered on an embed it does not select is refused, not run without that filter", async () => {
    await service.from("uji_negara").insert([{ id: 90, nama: "F1", kode: "F" }, { id: 91, nama: "F2", kode: "F" }]);
    const del = await service.from("uji_negara").delete().eq("kode", "F").eq("uji_kota.nama", "Jakarta");
    const upd = await service.from("uji_negara").update({ kode: "G" }).eq("kode", "F").eq("uji_kota.nama", "Jakarta");
    const { count } = await service.from("uji_negara").select("*", { count: "exact", head: true }).eq("kode", "F");
    assert.deepEqual([del.error?.code, del.status, upd.error?.code, upd.status, count], ["PGRST108", 400, "PGRST108", 400, 2]);
  });

  it("maxAffected() refuses and rolls back an update or delete that touches more rows", async () => {
    const db = service as unknown as SupabaseClient<NewerServer>;
    await service.from("uji_negara").insert([{ id: 70, nama: "M1", kode: "M" }, { id: 71, nama: "M2", kode: "M" }]);
    const tooMany = await db.from("uji_negara").update({ kode: "N" }).eq("kode", "M").maxAffected(1);
    assert.deepEqual([tooMany.error?.code, tooMany.status], ["PGRST124", 400]);
    const deleted = await db.from("uji_negara").delete().eq("kode", "M").maxAffected(1).select("id");
    assert.equal(deleted.error?.code, "PGRST124");
    const { count } = await service.from("uji_negara").select("*", { count: "exact", head: true }).eq("kode", "M");
    assert.equal(count, 2);
    const within = await db.from("uji_negara").update({ kode: "N" }).eq("kode", "M").maxAffected(2).select("id").order("id");
    assert.deepEqual([within.error, within.data], [null, [{ id: 70 }, { id: 71 }]]);
  });

  it("maxAffected() refuses and rolls back a function call that returns more rows", async () => {
    const db = service as unknown as SupabaseClient<NewerServer>;
    const calls = async () => (await anon.rpc("uji_jumlah_panggilan")).data as number;
    const before = await calls();
    const tooMany = await db.rpc("uji_catat_dan_baca").maxAffected(2);
    assert.deepEqual([tooMany.error?.code, tooMany.status], ["PGRST124", 400]);
    assert.equal(await calls(), before);
    const within = await db.rpc("uji_catat_dan_baca").maxAffected(3).select("id");
    assert.deepEqual([within.error, within.data], [null, [{ id: 1 }, { id: 2 }, { id: 3 }]]);
    assert.equal(await calls(), before + 1);
    // A void function answers no rows, so no bound can refuse it.
    const nothing = await db.rpc("uji_tanpa_hasil").maxAffected(0);
    assert.deepEqual([nothing.error, nothing.status], [null, 204]);
  });

  it("a representation can come back as CSV", async () => {
    const { data, error } = await service.from("uji_negara").insert({ id: 72, nama: "Nauru" }).select("id, nama, kode").csv();
    assert.deepEqual([error, data], [null, "id,nama,kode\n72,Nauru,"]);
  });

  it("a single() mutation that touches two rows is rolled back", async () => {
    await service.from("uji_negara").insert([{ id: 60, nama: "R1", kode: "R" }, { id: 61, nama: "R2", kode: "R" }]);
    const { error } = await service.from("uji_negara").update({ kode: "S" }).eq("kode", "R").select().single();
    assert.equal(error?.code, "PGRST116");
    const { count } = await service.from("uji_negara").select("*", { count: "exact", head: true }).eq("kode", "R");
    assert.equal(count, 2);
  });
});

describe("row-level security", () => {
  it("each user sees and changes only their own rows", async () => {
    const a = await signedIn(backend);
    const b = await signedIn(backend);
    const ins = await a.db.from("uji_catatan").insert({ isi: "milik A" }).select("isi, pemilik").single();
    assert.deepEqual(ins.data, { isi: "milik A", pemilik: a.userId });
    assert.deepEqual((await b.db.from("uji_catatan").select("isi")).data, []);
    const upd = await b.db.from("uji_catatan").update({ isi: "dibajak" }).eq("isi", "milik A").select();
    assert.deepEqual([upd.error, upd.data], [null, []]);
    const forged = await b.db.from("uji_catatan").insert({ isi: "palsu", pemilik: a.userId });
    assert.deepEqual([forged.error?.code, forged.status], ["42501", 403]);
    const mine = await a.db.from("uji_catatan").select("isi");
    assert.deepEqual(mine.data, [{ isi: "milik A" }]);
    const who = await a.db.rpc("uji_siapa");
    assert.deepEqual(who.data, { uid: a.userId, role: "authenticated", jwt_role: "authenticated" });
  });

  it("insert without representation needs no read policy", async () => {
    const plain = await anon.from("uji_kotak_surat").insert({ isi: "halo" });
    assert.deepEqual([plain.error, plain.status], [null, 201]);
    const shown = await anon.from("uji_kotak_surat").insert({ isi: "halo" }).select();
    assert.equal(shown.error?.code, "42501");
  });
});

describe("schema cache", () => {
  it("picks up a table created after start once NOTIFY pgrst arrives", async () => {
    assert.equal((await anon.from("uji_baru").select()).error?.code, "PGRST205");
    assert.equal((await service.rpc("uji_buat_tabel")).error, null);
    let result = await anon.from("uji_baru").select();
    for (let i = 0; i < 50 && result.error; i++) {
      await new Promise((r) => setTimeout(r, 100));
      result = await anon.from("uji_baru").select();
    }
    assert.deepEqual([result.error, result.data], [null, [{ id: 1 }]]);
  });

  it("answers a request it has answered before after the table changes shape", async () => {
    sql(backend, `create table public.uji_bentuk (id int primary key, nilai int);
      insert into public.uji_bentuk values (1, 5);
      grant select on public.uji_bentuk to anon;
      notify pgrst, 'reload schema';`);
    const read = () => anon.from("uji_bentuk").select("id, nilai").eq("id", 1);
    let result = await read();
    for (let i = 0; i < 50 && result.error; i++) {
      await new Promise((r) => setTimeout(r, 100));
      result = await read();
    }
    // Often enough for the database to settle on a plan for the statement.
    for (let i = 0; i < 8; i++) assert.deepEqual((await read()).data, [{ id: 1, nilai: 5 }]);
    sql(backend, "alter table public.uji_bentuk alter column nilai type text using 'lima'");
    assert.deepEqual(await read().then((r) => [r.error, r.data]), [null, [{ id: 1, nilai: "lima" }]]);
  });
});
