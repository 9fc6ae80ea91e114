// Team and registration changes against the real backend: a change that matched no row — the member was
// removed a moment earlier, or the row rules hide it — is refused, never reported as saved.
import { createClient, type SupabaseClient } from "@supabase/supabase-js";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startBackend, type Backend } from "../../../backend/test/support/backend";
import { PESAN_TIDAK_BERUBAH } from "../galat";
import { backendOrganisasi } from "../organisasi/backendOrganisasi";
import { dariBaris } from "../organisasi/keanggotaan";
import { layananForm } from "../pendaftaran/formSupplier";
import { backendTim } from "./backendTim";

let backend: Backend;
let no = 0;

async function pengguna(): Promise<{ uid: string; db: SupabaseClient }> {
  const db = createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const { data, error } = await db.auth.signUp({ email: `tim-${process.pid}-${++no}@contoh.id`, password: "kata-sandi-uji-1" });
  if (error) throw error;
  return { uid: data.user!.id, db };
}

beforeAll(async () => {
  backend = await startBackend();
}, 60_000);
afterAll(() => backend?.stop());

describe("changes that find nothing to change", () => {
  it("are refused for a member removed a moment earlier, a company setting of someone else's, and a missing submission", async () => {
    const pemilik = await pengguna();
    await backendOrganisasi(pemilik.db).buatPerusahaan({ nama: "UD Tim", namaSaya: "Sari", provinsi: "Bali", kabupaten: "Badung", alamat: "" });
    const pid = dariBaris(await backendOrganisasi(pemilik.db).anggota(pemilik.uid))!.perusahaan.id;
    const kode = (await pemilik.db.rpc("buat_undangan", { p_perusahaan: pid })).data as string;
    const staf = await pengguna();
    await backendOrganisasi(staf.db).gabung(kode, "Budi");

    const tim = backendTim(pemilik.db, () => pemilik.db);
    await tim.ubahAnggota(pid, staf.uid, { kepala_cabang: true });
    await expect(backendTim(staf.db, () => staf.db).aturLihatSemua(pid, true)).rejects.toThrow(PESAN_TIDAK_BERUBAH);
    await tim.aturLihatSemua(pid, true);

    await tim.keluarkan(pid, staf.uid);
    await expect(tim.ubahAnggota(pid, staf.uid, { akses: [] })).rejects.toThrow(PESAN_TIDAK_BERUBAH);
    await expect(tim.keluarkan(pid, staf.uid)).rejects.toThrow(PESAN_TIDAK_BERUBAH);

    const form = layananForm(pemilik.db, pid);
    await expect(form.tinjau("00000000-0000-4000-8000-000000000000", "ditolak", "x", null, pemilik.uid)).rejects.toThrow(PESAN_TIDAK_BERUBAH);
  });
});
