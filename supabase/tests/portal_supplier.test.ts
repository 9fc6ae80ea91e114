// The supplier portal through the calls the portal page makes: which accounts are linked to which
// suppliers, what a linked account sees, how switching access off or changing an e-mail ends it at
// once, and the company side's undang-supplier function with its refusals and limits.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";
import { lastMail } from "../../backend/test/support/fixtures.ts";
import { sql } from "../../backend/test/support/minted_users.ts";
import { newClient, ok, signUp, simpan, supplier, usaha, when, type Usaha } from "./support/usaha.ts";

let backend: Backend;

const pembelian = (kodePihak: string, noNota: string, status = "pembelian") => ({
  status, tanggal: when, jenisId: "jk1", nilai: 2_000_000, nilaiAkhir: 1_900_000,
  rincian: [{ label: "D 20–29", batang: 10, volume: 1.25, harga: 1_600_000, nilai: 2_000_000 }],
  transaksi: {
    kodePihak, pihak: "x", noNota, sopir: "Slamet", noMobil: "K 1234 AB", catatanInternal: "jangan tampil",
    penyesuaian: [
      { id: "p1", label: "Potongan kulit", jenis: "potongan", jumlah: 100_000 },
      { id: "p2", label: "Ongkos bongkar pabrik", jenis: "potongan", jumlah: 50_000, pabrik: true },
    ],
  },
});

let a: Usaha;
let b: Usaha;
let darto: { id: string; client: SupabaseClient };
let sri: { id: string; client: SupabaseClient };

const panggil = async <T>(c: SupabaseClient, fn: string) => (await ok(fn, c.rpc(fn))) as T;
const portal = (c: SupabaseClient) => panggil<{ pid: string; profil: Record<string, unknown>; kiriman: { id: string; noNota: string; jenis: string; penyesuaian: unknown[] }[]; utang: { id: string }[] }[]>(c, "portal_supplier");

before(async () => {
  backend = await startBackend({ env: { RIMBAWAN_AUTH_MAIL_INTERVAL: "0" } });
  a = await usaha(backend, "a");
  b = await usaha(backend, "b");
  await simpan(a, "jenis_kayu", "jk1", { nama: "Meranti", harga: 1_500_000, varian: [{ id: "v1", label: "", panjang: 130, harga: 1_500_000 }] });
  await supplier(a, "sup1", {
    kode: "SUP-0001", nama: "Pak Darto", email: "Darto@Pemasok.test ", portal: true, catatan: "sering telat",
    hargaKhusus: true, harga: [{ jenisId: "jk1", varian: { v1: 1_700_000 } }], noRekening: "1234567890",
  });
  await supplier(a, "sup2", { kode: "SUP-0002", nama: "Bu Sri", email: "sri@pemasok.test", portal: true });
  await supplier(a, "sup3", { kode: "SUP-0003", nama: "Pak Mati", email: "mati@pemasok.test" });
  await supplier(b, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "darto@pemasok.test" });
  await simpan(a, "rekap", "r1", pembelian("SUP-0001", "RB-P-2611-0001"));
  await simpan(a, "rekap", "r2", pembelian("sup-0002", "RB-P-2611-0002"));
  await simpan(a, "rekap", "r3", pembelian("SUP-0001", "", "draft"));
  await simpan(a, "rekap", "r4", pembelian("SUP-0001", "RB-J-2611-0001", "penjualan"));
  await simpan(a, "rekap", "r5", pembelian("UMUM", "RB-P-2611-0003"));
  await simpan(b, "rekap", "r1", pembelian("SUP-0001", "RB-P-2611-0009"));
  await simpan(a, "utang", "u1", { arah: "utang", tipePihak: "supplier", pihak: "Pak Darto", jumlah: 1_900_000, rekapId: "r1", tanggal: when,
    pembayaran: [{ id: "b1", tanggal: when, jumlah: 400_000, catatan: "Pembayaran awal (DP)" }] });
  await simpan(a, "utang", "u2", { arah: "piutang", tipePihak: "supplier", pihak: " pak darto", panjar: true, jumlah: 500_000, tanggal: when });
  await simpan(a, "utang", "u3", { arah: "utang", tipePihak: "supplier", pihak: "Bu Sri", jumlah: 100_000, rekapId: "r2", tanggal: when });
  await simpan(a, "utang", "u4", { arah: "piutang", tipePihak: "buyer", pihak: "Pak Darto", jumlah: 7, tanggal: when });
  darto = await signUp(backend, "darto@pemasok.test", { peran: "supplier" });
  sri = await signUp(backend, "sri@pemasok.test", { peran: "supplier" });
});
after(() => backend?.stop());

describe("portal procedures", () => {
  test("a linked supplier sees its own deliveries, debts, profile and prices, and nothing internal", async () => {
    assert.equal(await panggil(darto.client, "klaim_akun_supplier"), 1);
    const [d] = await portal(darto.client);
    assert.equal(d.pid, a.id);
    assert.deepEqual(d.kiriman.map((k) => k.id), ["r1"], "only its purchases: no draft, sale, walk-in or other supplier");
    assert.equal(d.kiriman[0].jenis, "Meranti");
    assert.deepEqual(d.kiriman[0].penyesuaian, [{ label: "Potongan kulit", jenis: "potongan", jumlah: 100_000 }]);
    assert.ok(!JSON.stringify(d).includes("jangan tampil"));
    assert.deepEqual(d.utang.map((u) => u.id).sort(), ["u1", "u2"]);
    assert.equal(d.profil.noRekening, "1234567890");
    for (const internal of ["catatan", "harga", "hargaKhusus", "portal"]) assert.ok(!(internal in d.profil), internal);

    const [h] = await panggil<{ khusus: boolean; harga: unknown[]; jenis: { nama: string }[] }[]>(darto.client, "harga_portal_supplier");
    assert.equal(h.khusus, true);
    assert.deepEqual(h.harga, [{ jenisId: "jk1", varian: { v1: 1_700_000 } }]);
    assert.deepEqual(h.jenis.map((j) => j.nama), ["Meranti"]);
    assert.deepEqual(await panggil(darto.client, "merek_portal_supplier"), [{ pid: a.id, nama: "Usaha a", logo: "" }]);
  });

  test("one supplier never sees another's rows, and its special prices stay its own", async () => {
    assert.equal(await panggil(sri.client, "klaim_akun_supplier"), 1);
    const [d] = await portal(sri.client);
    assert.deepEqual(d.kiriman.map((k) => k.id), ["r2"]);
    assert.deepEqual(d.utang.map((u) => u.id), ["u3"]);
    const [h] = await panggil<{ khusus: boolean; harga: unknown[] }[]>(sri.client, "harga_portal_supplier");
    assert.deepEqual([h.khusus, h.harga], [false, []]);
  });

  test("accounts with no supplier, or an unconfirmed e-mail, link nothing and see nothing", async () => {
    const orang = await signUp(backend, "orang@luar.test");
    assert.equal(await panggil(orang.client, "klaim_akun_supplier"), 0);
    assert.deepEqual(await portal(orang.client), []);
    const mati = await signUp(backend, "mati@pemasok.test");
    assert.equal(await panggil(mati.client, "klaim_akun_supplier"), 0, "portal off");

    sql(backend, `update auth.users set email_confirmed_at = null where id = '${sri.id}'`);
    try {
      assert.deepEqual(await portal(sri.client), [], "the link holds only while the e-mail is confirmed");
      assert.equal(await panggil(sri.client, "klaim_akun_supplier"), 0);
    } finally {
      sql(backend, `update auth.users set email_confirmed_at = now() where id = '${sri.id}'`);
    }
    assert.equal(await panggil(sri.client, "klaim_akun_supplier"), 1);
    const anon = await newClient(backend).rpc("portal_supplier");
    assert.ok(anon.error, "anonymous callers are refused");
  });

  test("switching access off or changing the supplier's e-mail ends access at the next read", async () => {
    assert.equal(await panggil(darto.client, "klaim_akun_supplier"), 1);
    await supplier(a, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "darto@pemasok.test" });
    assert.deepEqual(await portal(darto.client), []);
    assert.deepEqual(await panggil(darto.client, "harga_portal_supplier"), []);
    assert.deepEqual(await panggil(darto.client, "merek_portal_supplier"), []);

    await supplier(a, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "baru@pemasok.test", portal: true });
    assert.deepEqual(await portal(darto.client), [], "a link made for the old e-mail does not follow a new one");
    assert.equal(await panggil(darto.client, "klaim_akun_supplier"), 0);

    await supplier(a, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "darto@pemasok.test", portal: true });
    await supplier(b, "sup1", { kode: "SUP-0001", nama: "Pak Darto", email: "darto@pemasok.test", portal: true });
    assert.equal(await panggil(darto.client, "klaim_akun_supplier"), 2, "one account, suppliers of two companies");
    const dua = await portal(darto.client);
    assert.deepEqual(dua.map((d) => [d.pid, d.kiriman.map((k) => k.noNota)]).sort(),
      [[a.id, ["RB-P-2611-0001"]], [b.id, ["RB-P-2611-0009"]]].sort());
  });

  test("deleting a supplier removes its portal-only account, never a staff login nor one still in use", async () => {
    const hapus = (u: Usaha, id: string) => ok("hapus_sinkron", u.pemilik.rpc("hapus_sinkron", {
      pid: u.id, p_tabel: "master", baris: [{ id, jenis: "supplier", dihapus: when }],
    }));
    const ada = (id: string) => sql(backend, `select count(*) from auth.users where id = '${id}'`) === "1";
    const sendiri = await signUp(backend, "sendiri@pemasok.test", { peran: "supplier" });
    await supplier(a, "sup5", { kode: "SUP-0005", nama: "Sendiri", email: "sendiri@pemasok.test", portal: true });
    const staf = await signUp(backend, "kasir2@pemasok.test", { peran: "supplier" });
    const kode = await ok("buat_undangan", b.pemilik.rpc("buat_undangan", { p_perusahaan: b.id }));
    await ok("join b", staf.client.rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: "Kasir" }));
    await supplier(a, "sup6", { kode: "SUP-0006", nama: "Kasir Dua", email: "kasir2@pemasok.test", portal: true });
    for (const c of [sendiri.client, staf.client, darto.client]) await panggil(c, "klaim_akun_supplier");

    await hapus(a, "sup5");
    await hapus(a, "sup6");
    await hapus(a, "sup1");
    assert.equal(ada(sendiri.id), false, "portal-only account removed");
    assert.equal(ada(staf.id), true, "a team member of b keeps the login");
    assert.equal(ada(darto.id), true, "b still gives the account portal access");
    assert.deepEqual((await portal(darto.client)).map((d) => d.pid), [b.id]);
  });
});

describe("undang-supplier", () => {
  async function undang(c: SupabaseClient | string, body: object): Promise<{ status: number; data: Record<string, unknown> }> {
    const token = typeof c === "string" ? c : (await c.auth.getSession()).data.session!.access_token;
    const res = await fetch(`${backend.url}/functions/v1/undang-supplier`, {
      method: "POST",
      headers: { Authorization: `Bearer ${token}`, apikey: backend.anonKey, "Content-Type": "application/json" },
      body: JSON.stringify(body),
    });
    return { status: res.status, data: (await res.json()) as Record<string, unknown> };
  }

  test("invites a supplier without an account and mails one with an account a sign-in link to the portal", async () => {
    await supplier(a, "sup7", { kode: "SUP-0007", nama: " Pak Baru ", email: "Baru7@pemasok.test", portal: true });
    const { data, error } = await a.pemilik.functions.invoke("undang-supplier", { body: { pid: a.id, supplierId: "sup7" } });
    assert.equal(error, null);
    assert.deepEqual(data, { jenis: "undangan", email: "baru7@pemasok.test" });
    const undangan = lastMail(backend, "baru7@pemasok.test")!;
    assert.equal(undangan.type, "invite");
    assert.equal(undangan.redirect_to, `${backend.url}/supplier/`);
    assert.equal(sql(backend, `select raw_user_meta_data->>'peran' || ' ' || (raw_user_meta_data->>'nama') from auth.users where email = 'baru7@pemasok.test'`),
      "supplier Pak Baru");

    assert.deepEqual((await undang(a.pemilik, { pid: a.id, supplierId: "sup2" })).data, { jenis: "pemberitahuan", email: "sri@pemasok.test" });
    assert.equal(lastMail(backend, "sri@pemasok.test")!.type, "magiclink");
    assert.equal(lastMail(backend, "sri@pemasok.test")!.redirect_to, `${backend.url}/supplier/`);
  });

  test("refuses callers without the right, other companies' suppliers and suppliers without access", async () => {
    const cases: [string, SupabaseClient | string, object, number][] = [
      ["staff without kontak", a.tanpaKontak, { pid: a.id, supplierId: "sup2" }, 403],
      ["owner of another company", b.pemilik, { pid: a.id, supplierId: "sup2" }, 403],
      ["own company, other company's id", b.pemilik, { pid: b.id, supplierId: "sup2" }, 404],
      ["portal off", a.pemilik, { pid: a.id, supplierId: "sup3" }, 400],
      ["a supplier account", sri.client, { pid: a.id, supplierId: "sup2" }, 403],
      ["not signed in", backend.anonKey, { pid: a.id, supplierId: "sup2" }, 401],
      ["no company id", a.pemilik, { pid: "bukan-uuid", supplierId: "sup2" }, 400],
    ];
    for (const [what, who, body, status] of cases) {
      const r = await undang(who, body);
      assert.equal(r.status, status, what);
      assert.equal(typeof r.data.galat, "string", `${what} carries galat`);
    }
  });

  test("is rate-limited per sender", async () => {
    let terakhir = 0;
    for (let i = 0; i < 25 && terakhir !== 429; i++) terakhir = (await undang(b.pemilik, { pid: b.id, supplierId: "sup1" })).status;
    assert.equal(terakhir, 429);
    assert.match(String((await undang(b.pemilik, { pid: b.id, supplierId: "sup1" })).data.galat), /Terlalu sering/);
  });
});
