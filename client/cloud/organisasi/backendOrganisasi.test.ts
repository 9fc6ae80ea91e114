// The organisation calls against the real backend: membership with its company, branches in order,
// create and join, company data and logo, and the branch-delete refusals worded for the owner.
import { describe, expect, it } from "vitest";
import { backendNyata } from "../uji/backendNyata";
import { backendOrganisasi } from "./backendOrganisasi";
import { hapusCabang } from "./hapusCabang";
import { dariBaris } from "./keanggotaan";

const nyata = backendNyata("org");

async function pengguna() {
  const p = await nyata.pengguna();
  return { ...p, port: backendOrganisasi(p.db) };
}

describe("organisation calls", () => {
  it("creates a company, joins a second user with a lower-case code, and reads both memberships", async () => {
    const pemilik = await pengguna();
    expect(await pemilik.port.anggota(pemilik.uid)).toBeUndefined();
    await pemilik.port.buatPerusahaan({ nama: " UD Jati ", namaSaya: " Sari ", provinsi: "Jawa Tengah", kabupaten: " Jepara ", alamat: "" });
    const milik = dariBaris(await pemilik.port.anggota(pemilik.uid))!;
    expect(milik).toMatchObject({ peran: "pemilik", kepala: false, akses: null, perusahaan: { nama: "UD Jati", kabupaten: "Jepara" } });

    const kode = (await pemilik.db.rpc("buat_undangan", { p_perusahaan: milik.perusahaan.id })).data as string;
    const staf = await pengguna();
    await staf.port.gabung(` ${kode.toLowerCase()} `, " Budi ");
    expect(dariBaris(await staf.port.anggota(staf.uid))).toMatchObject({ peran: "petugas", perusahaan: { id: milik.perusahaan.id } });
    await expect(staf.port.gabung("SALAH12345", "Budi")).rejects.toThrow("Kode undangan tidak dikenal");

    // Repeating one's own join answers as the first did, but only while the membership stands: a member
    // the owner removed is refused, not told they joined.
    await staf.port.gabung(kode, "Budi");
    expect((await pemilik.db.from("anggota").delete({ count: "exact" }).eq("user_id", staf.uid)).count).toBe(1);
    await expect(staf.port.gabung(kode, "Budi")).rejects.toThrow("Kode undangan tidak dikenal");
    expect(await staf.port.anggota(staf.uid)).toBeUndefined();
  });

  it("keeps branches in order, refuses deleting the main branch and a used branch with the right texts", async () => {
    const { port, db, uid } = await pengguna();
    await port.buatPerusahaan({ nama: "UD Cabang", namaSaya: "", provinsi: "Bali", kabupaten: "Badung", alamat: "" });
    const pid = dariBaris(await port.anggota(uid))!.perusahaan.id;
    await port.tambahCabang(pid, { nama: " Kudus ", alamat: "Jl. 1" });
    await port.tambahCabang(pid, { nama: "Pati", alamat: "" });
    const [utama, kudus, pati] = await port.cabang(pid);
    expect([utama!.nama, kudus!.nama, pati!.nama]).toEqual(["Utama", "Kudus", "Pati"]);
    await expect(port.tambahCabang(pid, { nama: "kudus", alamat: "" })).rejects.toMatchObject({ code: "23505" });

    await expect(hapusCabang(port, utama!)).rejects.toThrow("Cabang utama tidak bisa dihapus.");
    const jam = new Date().toISOString();
    const simpan = (tabel: string, id: string) =>
      db.from(tabel).insert({ perusahaan_id: pid, id, tanggal: jam, cabang_id: kudus!.id, data: {}, diubah: jam });
    expect((await simpan("kas", "k1")).error).toBeNull();
    expect((await simpan("kas", "k2")).error).toBeNull();
    expect((await simpan("rekap", "r1")).error).toBeNull();
    await expect(hapusCabang(port, kudus!)).rejects.toThrow(
      "Cabang Kudus tidak bisa dihapus karena masih punya 1 transaksi, 2 catatan kas. Hapus atau pindahkan data tersebut lebih dulu.",
    );
    const hapus = await db.rpc("hapus_sinkron", {
      pid,
      p_tabel: "kas",
      baris: ["k1", "k2"].map((id) => ({ id, jenis: null, dihapus: jam })),
    });
    expect(hapus.error).toBeNull();
    await db.rpc("hapus_sinkron", { pid, p_tabel: "rekap", baris: [{ id: "r1", jenis: null, dihapus: jam }] });
    await expect(hapusCabang(port, kudus!)).rejects.toThrow("termasuk yang sudah dihapus");
    await hapusCabang(port, pati!);
    expect((await port.cabang(pid)).map((c) => c.nama)).toEqual(["Utama", "Kudus"]);
  });

  it("saves company data and a logo; a staff member's changes reach nothing", async () => {
    const pemilik = await pengguna();
    await pemilik.port.buatPerusahaan({ nama: "UD Logo", namaSaya: "", provinsi: "Riau", kabupaten: "Siak", alamat: "" });
    const pid = dariBaris(await pemilik.port.anggota(pemilik.uid))!.perusahaan.id;
    await pemilik.port.ubahPerusahaan(pid, { nama: " UD Logo Baru ", provinsi: "Riau", kabupaten: "Siak", alamat: " Jl. Sungai " });
    const logo = "data:image/png;base64,iVBORw0KGgo=";
    await pemilik.port.ubahLogo(pid, logo);
    expect(await pemilik.port.bacaLogo(pid)).toBe(logo);
    await expect(pemilik.port.ubahLogo(pid, "javascript:alert(1)")).rejects.toMatchObject({ code: "23514" });
    expect(dariBaris(await pemilik.port.anggota(pemilik.uid))!.perusahaan).toMatchObject({ nama: "UD Logo Baru", alamat: "Jl. Sungai" });

    const kode = (await pemilik.db.rpc("buat_undangan", { p_perusahaan: pid })).data as string;
    const staf = await pengguna();
    await staf.port.gabung(kode, "Budi");
    await staf.port.ubahPerusahaan(pid, { nama: "Direbut", provinsi: "", kabupaten: "", alamat: "" });
    await staf.port.ubahLogo(pid, "");
    expect(await pemilik.port.bacaLogo(pid)).toBe(logo);
    await expect(staf.port.tambahCabang(pid, { nama: "Liar", alamat: "" })).rejects.toMatchObject({ code: "42501" });
    expect(await staf.port.adminPlatform()).toBe(false);
  });
});
