import { describe, expect, it } from "vitest";
import { bolehLihatDetail, idMenunggu, type AnggotaTim } from "./anggota";

const anggota = (user_id: string, ubah: Partial<AnggotaTim> = {}): AnggotaTim => ({
  user_id, peran: "petugas", nama: user_id, email: `${user_id}@uji.id`, bergabung: "", cabang_id: null, kepala_cabang: false, akses: null, ...ubah,
});

describe("member detail visibility", () => {
  const pemilik = anggota("p", { peran: "pemilik" });
  const kepalaDua = anggota("k2", { kepala_cabang: true, cabang_id: "dua" });
  const kepalaUtama = anggota("k1", { kepala_cabang: true });
  const stafUtama = anggota("s1");
  const stafUtamaTertulis = anggota("s1b", { cabang_id: "utama" });
  const stafDua = anggota("s2", { cabang_id: "dua" });
  const semua = [pemilik, kepalaDua, kepalaUtama, stafUtama, stafUtamaTertulis, stafDua];
  const terlihat = (p: AnggotaTim) =>
    semua.filter((a) => bolehLihatDetail({ uid: p.user_id, peran: p.peran, kepala: p.kepala_cabang, cabangId: p.cabang_id }, a, "utama")).map((a) => a.user_id);

  it.each([
    ["the owner sees everyone", pemilik, ["p", "k2", "k1", "s1", "s1b", "s2"]],
    ["a head sees only the staff of their branch", kepalaDua, ["s2"]],
    ["a head of the main branch counts unset branches as main", kepalaUtama, ["s1", "s1b"]],
    ["staff see none", stafUtama, []],
  ])("%s", (_, p, ids) => {
    expect(terlihat(p)).toEqual(ids);
  });
});

describe("waiting accounts answer", () => {
  it("takes ids, or the first value of objects, and ignores the rest", () => {
    expect([...idMenunggu(["a", { user_id: "b", email: "x" }, 5, null])]).toEqual(["a", "b"]);
    expect(idMenunggu({ error: "x" }).size).toBe(0);
  });
});
