// Key paging against the real backend: every row comes back exactly once across page boundaries, whatever
// characters the text ids hold and however the column's collation sorts them.
import { createClient } from "@supabase/supabase-js";
import { afterAll, beforeAll, expect, it } from "vitest";
import { startBackend, type Backend } from "../../backend/test/support/backend";
import { backendSupabase } from "./backendSupabase";
import { bacaTabel, UKURAN_HALAMAN } from "./muatSnapshot";
import { backendOrganisasi } from "./organisasi/backendOrganisasi";
import { dariBaris } from "./organisasi/keanggotaan";

let backend: Backend;

beforeAll(async () => {
  backend = await startBackend();
}, 60_000);
afterAll(() => backend?.stop());

it("reads a table spanning pages by key, each row once, with ids that sort differently by collation and by code point", async () => {
  const db = createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const { data, error } = await db.auth.signUp({ email: `kunci-${process.pid}@contoh.id`, password: "kata-sandi-uji-1" });
  if (error) throw error;
  const organisasi = backendOrganisasi(db);
  await organisasi.buatPerusahaan({ nama: "UD Kunci", namaSaya: "Sari", provinsi: "Jawa Tengah", kabupaten: "Jepara", alamat: "" });
  const pid = dariBaris(await organisasi.anggota(data.user!.id))!.perusahaan.id;

  // Case, punctuation and PostgREST's own separators around the page boundary.
  const aneh = ["a", "B", "b", "A-1", "a,1", "a.1", "a(1)", "a 1", "_z", "Z", "zz", "é", "a%20"];
  const ids = [...Array.from({ length: UKURAN_HALAMAN + 1 - aneh.length }, (_, i) => `k${i}`), ...aneh, "kata-1", "Kata.2"];
  const layanan = createClient(backend.url, backend.serviceKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const tulis = await layanan.from("kas").insert(
    ids.map((id) => ({ perusahaan_id: pid, id, tanggal: "2026-01-01T00:00:00Z", data: {}, diubah: "2026-01-01T00:00:00Z" })),
  );
  if (tulis.error) throw tulis.error;

  const dibaca = (await bacaTabel(backendSupabase(db), "kas", pid)).map((b) => b.id);
  expect(dibaca).toHaveLength(ids.length);
  expect(new Set(dibaca)).toEqual(new Set(ids));
}, 60_000);
