// Note numbers against the real backend: staff who see only their own transactions still number after
// the whole team.
import type { SupabaseClient } from "@supabase/supabase-js";
import { describe, expect, it } from "vitest";
import { backendOrganisasi } from "../../cloud/organisasi/backendOrganisasi";
import { backendNyata } from "../../cloud/uji/backendNyata";
import { tanyaNomorBackend } from "./nomorBackend";
import { nextNoteNumber } from "./nomorNota";

const { pengguna, usaha } = backendNyata("nota");

async function rekap(db: SupabaseClient, pid: string, id: string, noNota: string, status = "pembelian") {
  const jam = new Date().toISOString();
  const { error } = await db
    .from("rekap")
    .insert({ perusahaan_id: pid, id, tanggal: jam, data: { status, transaksi: { noNota } }, diubah: jam });
  if (error) throw error;
}

describe("the team's highest note number", () => {
  it("reaches past what a staff member may read", async () => {
    const pemilik = await usaha("UD Nota");
    const kode = (await pemilik.db.rpc("buat_undangan", { p_perusahaan: pemilik.pid })).data as string;
    const staf = await pengguna();
    await backendOrganisasi(staf.db).gabung(kode, "Budi");
    await rekap(pemilik.db, pemilik.pid, "r-owner", "RB-P-2611-0041");
    await rekap(pemilik.db, pemilik.pid, "r-koreksi", "RB-P-2611-0900", "koreksi");
    await rekap(staf.db, pemilik.pid, "r-staf", "RB-P-2611-0003");

    const terlihat = (await staf.db.from("rekap").select("id, data").eq("perusahaan_id", pemilik.pid)).data ?? [];
    expect(terlihat.map((r) => r.id)).toEqual(["r-staf"]);
    const tanya = tanyaNomorBackend(staf.db, pemilik.pid, () => true);
    const terbesar = await tanya("RB-P-2611");
    expect(terbesar).toBe(41);
    expect(nextNoteNumber(terlihat.map((r) => r.data as Record<string, unknown>), "RB-P-2611", terbesar)).toBe("RB-P-2611-0042");
    expect(await tanya("RB-P-2612")).toBe(0);
  });

  it("offline nothing is asked; another company's numbers are refused, not guessed", async () => {
    const satu = await usaha("UD Satu");
    const lain = await usaha("UD Lain");
    expect(await tanyaNomorBackend(satu.db, satu.pid, () => false)("RB-P-2611")).toBeUndefined();
    await expect(tanyaNomorBackend(lain.db, satu.pid, () => true)("RB-P-2611")).rejects.toMatchObject({ code: "42501" });
  });
});
