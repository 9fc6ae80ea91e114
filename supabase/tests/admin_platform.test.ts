// The platform-administrator question: true only for a user the operator listed, whatever the
// caller's sign-up metadata says; the list itself is out of every client's reach.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";
import { sql } from "../../backend/test/support/minted_users.ts";
import { ok, usaha, type Usaha } from "./support/usaha.ts";

let backend: Backend;
const buat = (key: string) => createClient(backend.url, key, { auth: { persistSession: false, autoRefreshToken: false } });

async function daftar(email: string, data: object = {}): Promise<{ id: string; klien: SupabaseClient }> {
  const klien = buat(backend.anonKey);
  const { data: j, error } = await klien.auth.signUp({ email, password: "kata-sandi-uji-1", options: { data } });
  assert.equal(error, null);
  return { id: j.user!.id, klien };
}

let admin: Awaited<ReturnType<typeof daftar>>;
let biasa: Awaited<ReturnType<typeof daftar>>;
let mengaku: Awaited<ReturnType<typeof daftar>>;
let alfa: Usaha;
let beta: Usaha;

const HARI = 86_400_000;
const lalu = (hari: number) => new Date(Date.now() - hari * HARI).toISOString();

/** A transaction worth money, so a leak of amounts into the figures would show. */
async function transaksi(u: Usaha, id: string, tanggal: string, diubah: string) {
  await ok(`save ${id}`, u.pemilik.from("rekap").upsert(
    { perusahaan_id: u.id, id, tanggal, diubah, data: { status: "pembelian", nilai: 7_654_321, transaksi: { noNota: id } } },
    { onConflict: "perusahaan_id,id" },
  ));
}

before(async () => {
  backend = await startBackend();
  admin = await daftar("operator@platform.test");
  biasa = await daftar("biasa@usaha.test");
  mengaku = await daftar("mengaku@usaha.test", { peran: "admin_platform", admin_platform: true, role: "service_role" });
  const { error } = await buat(backend.serviceKey).from("admin_platform").insert({ user_id: admin.id });
  assert.equal(error, null);

  // Both companies were made long ago. alfa: two branches, three live transactions (one older than 30 days) and a deleted recent one,
  // its records last saved long ago but a deletion made just now. beta: one branch, one transaction
  // saved yesterday, so alfa's deletion is the newest change on the platform.
  alfa = await usaha(backend, "alfa");
  beta = await usaha(backend, "beta");
  await ok("branch", alfa.pemilik.from("cabang").insert({ perusahaan_id: alfa.id, nama: "Gudang Dua" }));
  for (const [id, tanggal] of [["a1", lalu(2)], ["a2", lalu(29)], ["a3", lalu(45)], ["a-hapus", lalu(1)]] as const) {
    await transaksi(alfa, id, tanggal, lalu(40));
  }
  await ok("delete", alfa.pemilik.rpc("hapus_sinkron", { pid: alfa.id, p_tabel: "rekap", baris: [{ id: "a-hapus", jenis: null, dihapus: null }] }));
  await transaksi(beta, "b1", lalu(3), lalu(1));
  sql(backend, `update public.perusahaan set dibuat = now() - interval '50 days'`);
});
after(() => backend.stop());

describe("saya_admin_platform", () => {
  test("answers exactly true only for a listed operator", async () => {
    assert.equal((await admin.klien.rpc("saya_admin_platform")).data, true);
    for (const k of [biasa, mengaku]) assert.equal((await k.klien.rpc("saya_admin_platform")).data, false);
    assert.ok((await buat(backend.anonKey).rpc("saya_admin_platform")).error, "anonymous callers are refused");
  });

  test("clients cannot read or extend the list", async () => {
    for (const k of [admin, biasa, mengaku]) {
      const baca = await k.klien.from("admin_platform").select("*");
      assert.ok(baca.error || (baca.data ?? []).length === 0, "the list is not readable");
      const tulis = await k.klien.from("admin_platform").insert({ user_id: k.id });
      assert.ok(tulis.error, "a client cannot list itself");
    }
    assert.equal((await mengaku.klien.rpc("saya_admin_platform")).data, false);
  });
});

describe("ringkasan_platform", () => {
  test("is refused to everyone but a listed operator", async () => {
    const penelepon: [string, SupabaseClient][] = [
      ["a signed-in user without a company", biasa.klien],
      ["one whose sign-up metadata claims the role", mengaku.klien],
      ["a company owner", alfa.pemilik],
      ["a company's staff", alfa.tanpaKontak],
      ["the service role, which acts for nobody", buat(backend.serviceKey)],
      ["an anonymous caller", buat(backend.anonKey)],
    ];
    for (const [siapa, klien] of penelepon) {
      const { data, error } = await klien.rpc("ringkasan_platform");
      assert.equal(error?.code, "42501", siapa);
      assert.equal(data, null, siapa);
    }
  });

  test("gives the operator counts across companies, live transactions only, newest change first", async () => {
    const r = await ok("ringkasan_platform", admin.klien.rpc("ringkasan_platform"));
    // Two owners and two staff; the accounts add the operator and the two users without a company.
    assert.deepEqual({ perusahaan: r.perusahaan, anggota: r.anggota, akun: r.akun }, { perusahaan: 2, anggota: 4, akun: 7 });
    const baris = r.daftar as Record<string, unknown>[];
    assert.deepEqual(
      baris.map((b) => Object.fromEntries(Object.entries(b).filter(([k]) => k !== "diubah"))),
      [
        { nama: "Usaha alfa", anggota: 2, cabang: 2, transaksi: 3, transaksi_30_hari: 2 },
        { nama: "Usaha beta", anggota: 2, cabang: 1, transaksi: 1, transaksi_30_hari: 1 },
      ],
    );
    const [a, b] = baris.map((x) => Date.parse(x.diubah as string));
    assert.ok(Date.now() - a! < 60_000, "alfa's deletion just now is its last change");
    assert.ok(Math.abs(b! - Date.parse(lalu(1))) < 60_000, "beta's last save is its last change");
    const teks = JSON.stringify(r);
    assert.ok(!teks.includes("@") && !teks.includes("7654321"), "no e-mail and no amount leaves the companies");
  });
});
