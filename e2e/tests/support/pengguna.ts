// A signed-up user with a company, made through supabase-js the way the client makes them, for suites that
// need to start inside the application. The backend under test confirms sign-ups at once.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { expect, type Page } from "@playwright/test";
import type { Backend } from "../../../backend/test/support/backend.ts";

export const SANDI_UJI = "kayu-jati-88";

export interface Pengguna {
  email: string;
  sandi: string;
  uid: string;
  klien: SupabaseClient;
}

export interface Usaha {
  id: string;
  nama: string;
  /** Branches in list order; the first is the main branch. */
  cabang: { id: string; nama: string }[];
}

let urutan = 0;
export function emailUji(awalan: string): string {
  urutan += 1;
  return `${awalan}-${process.pid}-${Date.now().toString(36)}-${urutan}@uji.test`;
}

async function hasil<T>(apa: string, janji: PromiseLike<{ data: T; error: unknown }>): Promise<NonNullable<T>> {
  const { data, error } = await janji;
  if (error) throw new Error(`${apa}: ${JSON.stringify(error)}`);
  return data as NonNullable<T>;
}

export async function daftarPengguna(backend: Backend, awalan = "pengguna"): Promise<Pengguna> {
  const klien = createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const email = emailUji(awalan);
  const { data, error } = await klien.auth.signUp({ email, password: SANDI_UJI });
  if (error || !data.session) throw new Error(`sign-up ${email}: ${error?.message ?? "no session"}`);
  return { email, sandi: SANDI_UJI, uid: data.user!.id, klien };
}

/** Creates a company owned by the user, with extra branches after the main one. */
export async function buatUsaha(pemilik: Pengguna, nama: string, cabangLain: string[] = []): Promise<Usaha> {
  const id = await hasil("buat_perusahaan", pemilik.klien.rpc("buat_perusahaan", {
    p_nama: nama, p_nama_saya: "Pemilik Uji", p_cabang: "", p_provinsi: "Jawa Tengah", p_kabupaten: "Kudus", p_alamat: "",
  })) as string;
  for (const c of cabangLain) {
    await hasil(`cabang ${c}`, pemilik.klien.from("cabang").insert({ perusahaan_id: id, nama: c, alamat: "" }));
  }
  const cabang = await hasil("cabang", pemilik.klien.from("cabang").select("id, nama").eq("perusahaan_id", id).order("dibuat").order("id"));
  return { id, nama, cabang };
}

/** Joins a second user to the company as staff, with the access keys and branch given. */
export async function tambahAnggota(
  backend: Backend,
  pemilik: Pengguna,
  usaha: Usaha,
  ubah: { akses?: string[] | null; cabang_id?: string; kepala_cabang?: boolean } = {},
): Promise<Pengguna> {
  const kode = await hasil("buat_undangan", pemilik.klien.rpc("buat_undangan", { p_perusahaan: usaha.id })) as string;
  const anggota = await daftarPengguna(backend, "anggota");
  await hasil("gabung", anggota.klien.rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: "Anggota Uji" }));
  if (Object.keys(ubah).length > 0) {
    await hasil("atur anggota", pemilik.klien.from("anggota").update(ubah).eq("perusahaan_id", usaha.id).eq("user_id", anggota.uid));
  }
  return anggota;
}

/** Opens the address and signs in through the sign-in screen. */
export async function isiMasuk(page: Page, backend: Backend, p: Pengguna, alamat = "/"): Promise<void> {
  await page.goto(backend.url + alamat);
  await page.getByLabel("Email").fill(p.email);
  await page.getByLabel("Kata sandi").fill(p.sandi);
  await page.getByRole("button", { name: "Masuk", exact: true }).click();
}

/** Signs in through the sign-in screen and waits until the application frame is up. */
export async function masukAplikasi(page: Page, backend: Backend, p: Pengguna, alamat = "/"): Promise<void> {
  await isiMasuk(page, backend, p, alamat);
  await expect(page.getByRole("button", { name: /^Status koneksi: / }).first()).toBeVisible();
  await expect(page.getByRole("button", { name: "Keluar" }).or(page.getByRole("navigation", { name: "Tab" })).first()).toBeVisible();
}

/**
 * Writes one synced record through the user's own client, as a device's sync does: `jenis` for master
 * records, the record's date and branch for the branch tables.
 */
export async function simpanRekaman(
  p: Pengguna,
  usaha: Usaha,
  tabel: string,
  data: Record<string, unknown> & { id: string },
  letak: { jenis?: string; cabangId?: string } = {},
): Promise<void> {
  const baris: Record<string, unknown> = { perusahaan_id: usaha.id, id: data.id, data, diubah: new Date().toISOString(), dihapus: null };
  if (letak.jenis) baris.jenis = letak.jenis;
  else if (tabel !== "jenis_kayu") baris.tanggal = typeof data.tanggal === "string" ? data.tanggal : new Date().toISOString();
  if (letak.cabangId) baris.cabang_id = letak.cabangId;
  await hasil(`${tabel} ${data.id}`, p.klien.from(tabel).upsert(baris, { onConflict: "perusahaan_id,id" }));
}
