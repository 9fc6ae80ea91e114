// Team and registration changes against the real backend: a change that matched no row — the member was
// removed a moment earlier, or the row rules hide it — is refused, never reported as saved.
import { describe, expect, it } from "vitest";
import { PESAN_TIDAK_BERUBAH } from "../galat";
import { backendOrganisasi } from "../organisasi/backendOrganisasi";
import { layananForm } from "../pendaftaran/formSupplier";
import { backendNyata } from "../uji/backendNyata";
import { backendTim } from "./backendTim";

const { pengguna, usaha } = backendNyata("tim");

describe("changes that find nothing to change", () => {
  it("are refused for a member removed a moment earlier, a company setting of someone else's, and a missing submission", async () => {
    const pemilik = await usaha("UD Tim");
    const pid = pemilik.pid;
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

    const org = backendOrganisasi(pemilik.db);
    await org.tambahCabang(pid, { nama: "Kudus", alamat: "" });
    const kudus = (await org.cabang(pid)).find((c) => c.nama === "Kudus")!;
    await org.hapusCabang(kudus.id);
    await expect(org.ubahCabang(kudus.id, { nama: "Kudus Baru", alamat: "" })).rejects.toThrow(PESAN_TIDAK_BERUBAH);

    const form = layananForm(pemilik.db, pid);
    await expect(form.tinjau("00000000-0000-4000-8000-000000000000", "ditolak", "x", null, pemilik.uid)).rejects.toThrow(PESAN_TIDAK_BERUBAH);
  });
});
