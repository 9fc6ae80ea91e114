// Public supplier registration through supabase-js: an anonymous visitor reads an open form, uploads
// into its folder and submits; the server refuses closed forms, forged statuses, oversized data and
// photos outside the form's folder, and only the company's members with the right key see the result.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { after, before, describe, test } from "node:test";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";

let backend: Backend;
const klien = (key = backend.anonKey) => createClient(backend.url, key, { auth: { persistSession: false, autoRefreshToken: false } });

async function akun(email: string): Promise<{ id: string; k: SupabaseClient }> {
  const k = klien();
  const { data, error } = await k.auth.signUp({ email, password: "kata-sandi-uji-1" });
  assert.equal(error, null);
  return { id: data.user!.id, k };
}

interface Usaha { pid: string; pemilik: SupabaseClient; petugas: SupabaseClient; kode: string }

async function usaha(nama: string, akses: string[] | null): Promise<Usaha> {
  const pemilik = await akun(`pemilik@${nama}.test`);
  const { data: pid, error } = await pemilik.k.rpc("buat_perusahaan", {
    p_nama: `Usaha ${nama}`, p_nama_saya: "Pemilik", p_cabang: "", p_provinsi: "Jawa Tengah", p_kabupaten: "Kudus", p_alamat: "",
  });
  assert.equal(error, null);
  const { data: undangan } = await pemilik.k.rpc("buat_undangan", { p_perusahaan: pid });
  const petugas = await akun(`petugas@${nama}.test`);
  assert.equal((await petugas.k.rpc("gabung_dengan_kode", { p_kode: undangan, p_nama_saya: "Petugas" })).error, null);
  await pemilik.k.from("anggota").update({ akses }).eq("perusahaan_id", pid).eq("user_id", petugas.id);
  const form = await pemilik.k.from("form_supplier")
    .upsert({ perusahaan_id: pid, aktif: true, setelan: SETELAN, diubah: new Date().toISOString() }, { onConflict: "perusahaan_id" })
    .select("kode, aktif, setelan, diubah").single();
  assert.equal(form.error, null);
  return { pid, pemilik: pemilik.k, petugas: petugas.k, kode: form.data!.kode };
}

const SETELAN = { judul: "Daftar", foto: [{ id: "ktp", label: "Foto KTP", wajib: true }] };
const DATA = { kolom: { bentuk: "perorangan", nama: "Pak Darto", telepon: "0812 3456 789" }, jawab: {}, setuju: true, label: { ktp: "Foto KTP" } };
const JPEG = new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 0x4a, 0x46, 0x49, 0x46, 0, 1, 0xff, 0xd9]);

async function unggah(k: SupabaseClient, path: string) {
  return k.storage.from("pendaftaran").upload(path, new Blob([JPEG], { type: "image/jpeg" }), { contentType: "image/jpeg", upsert: false });
}

let a: Usaha;
let b: Usaha;

before(async () => {
  backend = await startBackend();
  a = await usaha("a", ["kontak"]);
  b = await usaha("b", ["kas"]);
});
after(() => backend.stop());

describe("pendaftaran supplier", () => {
  test("a new form gets a 24-hex code, and replacing it kills the old link at once", async () => {
    assert.match(a.kode, /^[0-9a-f]{24}$/);
    assert.notEqual(a.kode, b.kode);
    const publik = await klien().rpc("form_supplier_publik", { p_kode: a.kode });
    assert.deepEqual(publik.data, { pid: a.pid, usaha: "Usaha a", wilayah: "Kudus, Jawa Tengah", setelan: SETELAN, foto: true });

    const baru = "0123456789abcdef01234567";
    assert.equal((await b.pemilik.from("form_supplier").update({ kode: baru }).eq("perusahaan_id", b.pid)).error, null);
    assert.equal((await klien().rpc("form_supplier_publik", { p_kode: b.kode })).data, null);
    assert.equal((await klien().rpc("form_supplier_publik", { p_kode: baru })).data.pid, b.pid);
    b.kode = baru;
    const bukanHex = await b.pemilik.from("form_supplier").update({ kode: "ZZ" }).eq("perusahaan_id", b.pid);
    assert.equal(bukanHex.error?.code, "23514");
  });

  test("only the owner designs the form; members read it; outsiders and the public see no row", async () => {
    const ubah = await a.petugas.from("form_supplier").update({ aktif: false }).eq("perusahaan_id", a.pid).select();
    assert.deepEqual(ubah.data, []);
    assert.equal((await a.petugas.from("form_supplier").select("kode").eq("perusahaan_id", a.pid).single()).data?.kode, a.kode);
    assert.deepEqual((await b.pemilik.from("form_supplier").select("kode").eq("perusahaan_id", a.pid)).data, []);
    assert.ok((await klien().from("form_supplier").select("kode")).error);
    const rebut = await b.pemilik.from("form_supplier").upsert({ perusahaan_id: a.pid, aktif: false, setelan: {} }, { onConflict: "perusahaan_id" });
    assert.equal(rebut.error?.code, "42501");
  });

  test("an anonymous visitor uploads into the form's folder and submits; the status is the server's", async () => {
    const anon = klien();
    const path = `${a.pid}/${a.kode}/${randomUUID()}.jpg`;
    assert.equal((await unggah(anon, path)).error, null);
    assert.ok((await unggah(anon, path)).error, "an upload never overwrites");
    const kirim = await anon.rpc("kirim_pendaftaran_supplier", {
      p_kode: a.kode, p_data: { ...DATA, status: "disetujui" }, p_foto: [{ id: "ktp", path }],
    });
    assert.ok(kirim.error, "a status in the data is not a field the public may send");
    assert.equal((await anon.rpc("kirim_pendaftaran_supplier", { p_kode: a.kode, p_data: DATA, p_foto: [{ id: "ktp", path }] })).error, null);

    const { data } = await a.petugas.from("pendaftaran_supplier").select("id, data, foto, status, catatan, supplier_id, dibuat, ditinjau");
    assert.equal(data!.length, 1);
    assert.equal(data![0].status, "baru");
    assert.deepEqual(data![0].foto, [{ id: "ktp", path }]);
    assert.equal((await a.petugas.storage.from("pendaftaran").download(path)).error, null);
    assert.ok((await b.pemilik.storage.from("pendaftaran").download(path)).error, "another company cannot read it");
    assert.deepEqual((await b.pemilik.from("pendaftaran_supplier").select("id")).data, []);
    assert.deepEqual((await b.petugas.from("pendaftaran_supplier").select("id")).data, []);
    assert.ok((await anon.from("pendaftaran_supplier").select("id")).error);
    assert.ok((await klien().storage.from("pendaftaran").download(path)).error, "the public cannot read a sent photo back");
    assert.deepEqual((await klien().storage.from("pendaftaran").list(`${a.pid}/${a.kode}`)).data ?? [], [], "nor list the folder");
  });

  test("the server refuses what the page would not send", async () => {
    const anon = klien();
    const milikA = `${a.pid}/${a.kode}/${randomUUID()}.jpg`;
    assert.equal((await unggah(anon, milikA)).error, null);
    const milikB = `${b.pid}/${b.kode}/${randomUUID()}.jpg`;
    assert.equal((await unggah(anon, milikB)).error, null);
    const cases: [string, Record<string, unknown>][] = [
      ["unknown code", { p_kode: "f".repeat(24), p_data: DATA, p_foto: [] }],
      ["photo of another form's folder", { p_kode: a.kode, p_data: DATA, p_foto: [{ id: "ktp", path: milikB }] }],
      ["photo path climbing out", { p_kode: a.kode, p_data: DATA, p_foto: [{ id: "ktp", path: `${a.pid}/${a.kode}/../x.jpg` }] }],
      ["photo never uploaded", { p_kode: a.kode, p_data: DATA, p_foto: [{ id: "ktp", path: `${a.pid}/${a.kode}/${randomUUID()}.jpg` }] }],
      ["photo of a slot the form lacks", { p_kode: a.kode, p_data: DATA, p_foto: [{ id: "npwp", path: milikA }] }],
      ["same photo twice", { p_kode: a.kode, p_data: DATA, p_foto: [{ id: "ktp", path: milikA }, { id: "ktp", path: milikA }] }],
      ["field outside the catalogue", { p_kode: a.kode, p_data: { ...DATA, kolom: { nama: "X", status: "disetujui" } }, p_foto: [] }],
      ["blank name", { p_kode: a.kode, p_data: { ...DATA, kolom: { nama: "  " } }, p_foto: [] }],
      ["oversized answer", { p_kode: a.kode, p_data: { ...DATA, jawab: { t1: "x".repeat(601) } }, p_foto: [] }],
      ["data too large", { p_kode: a.kode, p_data: { ...DATA, jawab: Object.fromEntries(Array.from({ length: 80 }, (_, i) => [`t${i}`, "x".repeat(500)])) }, p_foto: [] }],
      ["a number where a text belongs", { p_kode: a.kode, p_data: { ...DATA, kolom: { nama: "X", telepon: 812 } }, p_foto: [] }],
    ];
    for (const [nama, args] of cases) {
      assert.ok((await anon.rpc("kirim_pendaftaran_supplier", args)).error, nama);
    }
    assert.equal((await a.petugas.from("pendaftaran_supplier").select("id", { count: "exact", head: true })).count, 1);
  });

  test("a closed form takes neither uploads nor submissions, and opens again", async () => {
    const anon = klien();
    await a.pemilik.from("form_supplier").update({ aktif: false }).eq("perusahaan_id", a.pid);
    assert.equal((await anon.rpc("form_supplier_publik", { p_kode: a.kode })).data, null);
    assert.ok((await unggah(anon, `${a.pid}/${a.kode}/${randomUUID()}.jpg`)).error);
    const tertutup = await anon.rpc("kirim_pendaftaran_supplier", { p_kode: a.kode, p_data: DATA, p_foto: [] });
    assert.equal(tertutup.error?.code, "P0001");

    await a.pemilik.from("form_supplier").update({ aktif: true, setelan: { foto: [] } }).eq("perusahaan_id", a.pid);
    assert.equal((await anon.rpc("form_supplier_publik", { p_kode: a.kode })).data.foto, false);
    assert.ok((await unggah(anon, `${a.pid}/${a.kode}/${randomUUID()}.jpg`)).error, "a form without photo slots takes no upload");
    assert.equal((await anon.rpc("kirim_pendaftaran_supplier", { p_kode: a.kode, p_data: DATA, p_foto: [] })).error, null);
    await a.pemilik.from("form_supplier").update({ setelan: SETELAN }).eq("perusahaan_id", a.pid);
  });

  test("reviews need the master-data key; the reviewer and time are the server's; the owner deletes", async () => {
    const { data: daftar } = await a.pemilik.from("pendaftaran_supplier").select("id, foto").order("dibuat", { ascending: false });
    const [terbaru, pertama] = daftar!;
    const palsu = randomUUID();
    const tinjau = await a.petugas.from("pendaftaran_supplier")
      .update({ status: "disetujui", supplier_id: "sup-9", ditinjau: "2000-01-01T00:00:00Z", ditinjau_oleh: palsu })
      .eq("id", pertama.id).select("status, ditinjau, ditinjau_oleh").single();
    assert.equal(tinjau.error, null);
    assert.equal(tinjau.data!.status, "disetujui");
    assert.notEqual(tinjau.data!.ditinjau_oleh, palsu);
    assert.ok(new Date(tinjau.data!.ditinjau).getFullYear() > 2000);
    const salah = await a.petugas.from("pendaftaran_supplier").update({ status: "lunas" }).eq("id", terbaru.id);
    assert.equal(salah.error?.code, "23514");

    const tanpaKunci = await b.petugas.from("pendaftaran_supplier").update({ status: "ditolak" }).eq("id", terbaru.id).select();
    assert.deepEqual(tanpaKunci.data, []);
    assert.deepEqual((await a.petugas.from("pendaftaran_supplier").delete().eq("id", terbaru.id).select()).data, []);
    const path = pertama.foto[0].path as string;
    assert.deepEqual((await a.petugas.storage.from("pendaftaran").remove([path])).data, []);
    assert.equal((await a.pemilik.storage.from("pendaftaran").remove([path])).data?.length, 1);
    assert.equal((await a.pemilik.from("pendaftaran_supplier").delete().eq("id", pertama.id).select()).data?.length, 1);
  });
});
