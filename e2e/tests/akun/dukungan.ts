// Shared steps of the account tests: a backend that asks for e-mail confirmation, its outbox, and
// supabase-js clients on the Node side for what another device or the owner's team screen would do.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { startBackend, type Backend } from "../../../backend/test/support/backend.ts";
import type { Pengemudi } from "../hari/pengemudi.ts";

export function backendDenganKonfirmasi(): Promise<Backend> {
  return startBackend({ env: { RIMBAWAN_AUTH_AUTOCONFIRM: "0", RIMBAWAN_AUTH_MAIL_INTERVAL: "0" } });
}

export interface Surat {
  to: string;
  type: string;
  link: string;
  code: string;
}

/** Waits for the newest mail of a type to an address. */
export async function suratTerakhir(backend: Backend, ke: string, jenis: string, setelah = 0): Promise<Surat> {
  const folder = join(backend.dataDir, "outbox");
  for (let i = 0; i < 100; i++) {
    const surat = existsSync(folder)
      ? readdirSync(folder)
          .sort()
          .slice(setelah)
          .map((f) => JSON.parse(readFileSync(join(folder, f), "utf8")) as Surat)
          .filter((m) => m.to === ke && m.type === jenis)
      : [];
    if (surat.length > 0) return surat.at(-1)!;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no ${jenis} mail to ${ke}`);
}

export function jumlahSurat(backend: Backend): number {
  const folder = join(backend.dataDir, "outbox");
  return existsSync(folder) ? readdirSync(folder).length : 0;
}

let urutan = 0;
export function emailBaru(awalan: string): string {
  urutan += 1;
  return `${awalan}-${process.pid}-${Date.now()}-${urutan}@contoh.id`;
}

export function klien(backend: Backend): SupabaseClient {
  return createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
}

/** A confirmed account made through the API, as the phone app would; gives its signed-in client. */
export async function akunSiap(backend: Backend, email: string, sandi: string): Promise<SupabaseClient> {
  const admin = createClient(backend.url, backend.serviceKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const { error } = await admin.auth.admin.createUser({ email, password: sandi, email_confirm: true });
  if (error) throw error;
  const db = klien(backend);
  const masuk = await db.auth.signInWithPassword({ email, password: sandi });
  if (masuk.error) throw masuk.error;
  return db;
}

export async function masukLewatLayar(page: Page, email: string, sandi: string) {
  await page.getByLabel("Email").fill(email);
  await page.getByLabel("Kata sandi", { exact: true }).fill(sandi);
  await page.getByRole("button", { name: "Masuk", exact: true }).click();
}

export async function buatUsahaLewatLayar(d: Pengemudi, nama: string) {
  await d.isi({ label: "Nama usaha" }, nama);
  await d.pilih({ label: "Provinsi" }, "Jawa Tengah");
  await d.isi({ label: "Kabupaten / kota" }, "Kudus");
  await d.klik({ peran: "button", nama: "Buat usaha", persis: true });
}

/** Signs up on the sign-up screen and sets up the new account's company, up to the main application. */
export async function daftarUsahaLewatLayar(d: Pengemudi, usaha: string, email: string, sandi: string) {
  await d.mulai("/?daftar");
  await d.isi({ label: "Nama usaha" }, usaha);
  await d.isi({ label: "Email" }, email);
  await d.isi({ label: "Kata sandi baru" }, sandi);
  await d.isi({ label: "Ulangi kata sandi" }, sandi);
  await d.klik({ peran: "button", nama: "Daftar", persis: true });
  await d.harapTampil({ peran: "heading", nama: "Siapkan usaha Anda" });
  await buatUsahaLewatLayar(d, usaha);
  await d.harapTampil({ peran: "button", nama: /^Status koneksi: /, ke: 0 });
}
