// The team as master data reads it from the real backend: the title the employees tab and the tally pickers
// show beside a member's name, and the e-mail the staff rule of suppliers compares.
import { describe, expect, it } from "vitest";
import { backendOrganisasi } from "../organisasi/backendOrganisasi";
import { backendNyata } from "../uji/backendNyata";
import { readTeam } from "./anggotaTim";

const { pengguna, usaha } = backendNyata("tim-master");

describe("the team master data reads", () => {
  it("gives each member's name, e-mail and title", async () => {
    const pemilik = await usaha("UD Tim Master");
    const kode = (await pemilik.db.rpc("buat_undangan", { p_perusahaan: pemilik.pid })).data as string;
    const staf = await pengguna();
    await backendOrganisasi(staf.db).gabung(kode, "Budi");
    const atur = await pemilik.db.rpc("atur_karyawan", { pid: pemilik.pid, p_user: staf.uid, p_no: "K-01", p_jabatan: "Tukang ukur" });
    expect(atur.error).toBeNull();
    const email = (await staf.db.auth.getUser()).data.user!.email;

    // Staff read it too, for the tally pickers of their purchases.
    for (const db of [pemilik.db, staf.db]) {
      expect(await readTeam(db, pemilik.pid)).toContainEqual({ nama: "Budi", email, jabatan: "Tukang ukur" });
    }
  });
});
