// Accounts and a company made the way the app makes them, against a running backend: an owner, a
// staff member without the kontak right, and records saved through the REST API.
import assert from "node:assert/strict";
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import type { Backend } from "../../../backend/test/support/backend.ts";

export const when = "2026-11-05T03:00:00.000Z";

export function newClient(backend: Backend, options: { fetch?: typeof fetch } = {}): SupabaseClient {
  return createClient(backend.url, backend.anonKey, {
    auth: { persistSession: false, autoRefreshToken: false },
    global: options.fetch ? { fetch: options.fetch } : {},
  });
}

export async function signUp(backend: Backend, email: string, data: object = {}): Promise<{ id: string; client: SupabaseClient }> {
  const client = newClient(backend);
  const { data: answer, error } = await client.auth.signUp({ email, password: "kata-sandi-uji-1", options: { data } });
  assert.equal(error, null, `sign-up ${email}`);
  return { id: answer.user!.id, client };
}

export async function ok<T>(what: string, call: PromiseLike<{ data: T; error: unknown }>): Promise<T> {
  const { data, error } = await call;
  assert.equal(error, null, `${what}: ${JSON.stringify(error)}`);
  return data;
}

export interface Usaha {
  id: string;
  pemilik: SupabaseClient;
  tanpaKontak: SupabaseClient;
}

export async function usaha(backend: Backend, nama: string): Promise<Usaha> {
  const pemilik = await signUp(backend, `pemilik@${nama}.test`);
  const id = (await ok("buat_perusahaan", pemilik.client.rpc("buat_perusahaan", {
    p_nama: `Usaha ${nama}`, p_nama_saya: "Pemilik", p_cabang: "", p_provinsi: "Jawa Tengah", p_kabupaten: "Kudus", p_alamat: "",
  }))) as string;
  const staf = await signUp(backend, `kasir@${nama}.test`);
  const kode = await ok("buat_undangan", pemilik.client.rpc("buat_undangan", { p_perusahaan: id }));
  await ok("join", staf.client.rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: "Kasir" }));
  await ok("rights", pemilik.client.from("anggota").update({ akses: ["kas", "transaksi"] }).eq("perusahaan_id", id).eq("user_id", staf.id));
  return { id, pemilik: pemilik.client, tanpaKontak: staf.client };
}

export async function simpan(u: Usaha, tabel: string, id: string, data: object, jenis?: string) {
  const row: Record<string, unknown> = { perusahaan_id: u.id, id, data, diubah: when };
  if (jenis) row.jenis = jenis;
  else if (tabel !== "jenis_kayu") row.tanggal = when;
  await ok(`save ${tabel} ${id}`, u.pemilik.from(tabel).upsert(row, { onConflict: "perusahaan_id,id" }));
}

export const supplier = (u: Usaha, id: string, data: object) => simpan(u, "master", id, data, "supplier");
