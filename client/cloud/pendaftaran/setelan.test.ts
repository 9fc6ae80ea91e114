import { describe, expect, it } from "vitest";
import { KATALOG } from "./katalog";
import { idBaru, JUDUL_BAWAAN, normalkan, PENGANTAR_BAWAAN, PERSETUJUAN_BAWAAN, setelanBawaan } from "./setelan";

describe("form settings as read", () => {
  it("fills defaults and caps what was stored out of range", () => {
    const { setelan } = normalkan({ desain: { tema: "neon", kepala: "serat", inisial: false }, judul: "  ", pengantar: "", judulLain: 1, terimaKasih: "x".repeat(400) });
    expect(setelan.desain).toEqual({ tema: "kayu", kepala: "serat", sudut: "bulat", huruf: "modern", inisial: false });
    expect(setelan.judul).toBe(JUDUL_BAWAAN);
    expect(setelan.pengantar).toBe("");
    expect(normalkan({}).setelan.pengantar).toBe(PENGANTAR_BAWAAN);
    expect(normalkan({}).setelan.persetujuan).toBe(PERSETUJUAN_BAWAAN);
    expect(normalkan({ persetujuan: "" }).setelan.persetujuan).toBe("");
    expect(setelan.terimaKasih).toHaveLength(300);
    // Choice options have no input limit of their own; the cap never keeps half of an emoji.
    const pohon = normalkan({ tanya: [{ id: "p", label: "Pohon", tipe: "pilihan", pilihan: ["x".repeat(59) + "🌳", "Jati"] }] });
    expect(pohon.setelan.tanya[0]!.pilihan).toEqual(["x".repeat(59), "Jati"]);
    expect(setelanBawaan().foto).toEqual([{ id: "ktp", label: "Foto KTP", wajib: false }]);
    expect(setelanBawaan().tanya).toEqual([]);
  });

  it("lists every catalogue field in order; the name is fixed and hidden fields are never required", () => {
    const { setelan } = normalkan({ kolom: [{ id: "npwp", tampil: false, wajib: true }, { id: "nama", tampil: false }, { id: "jenisBadan", tampil: true, wajib: false }, { id: "x" }] });
    expect(setelan.kolom.map((k) => k.id)).toEqual(KATALOG.map((k) => k.id));
    const kol = Object.fromEntries(setelan.kolom.map((k) => [k.id, k]));
    expect(kol.nama).toEqual({ id: "nama", tampil: true, wajib: true });
    expect(kol.npwp).toEqual({ id: "npwp", tampil: false, wajib: false });
    expect(kol.jenisBadan).toEqual({ id: "jenisBadan", tampil: true, wajib: false });
    expect(kol.telepon).toEqual({ id: "telepon", tampil: true, wajib: true });
  });

  it("settings from before the business type take the defaults for owner and e-mail", () => {
    const { setelan } = normalkan({ kolom: [{ id: "pemilik", tampil: false, wajib: false }, { id: "email", tampil: false }, { id: "bank", tampil: false }] });
    const kol = Object.fromEntries(setelan.kolom.map((k) => [k.id, k]));
    expect(kol.pemilik).toEqual({ id: "pemilik", tampil: true, wajib: true });
    expect(kol.email).toEqual({ id: "email", tampil: true, wajib: false });
    expect(kol.bank).toEqual({ id: "bank", tampil: false, wajib: false });
  });

  it("gives questions and slots safe unique ids and drops what cannot be asked", () => {
    const { setelan, dilewati } = normalkan({
      tanya: [
        { id: "Luas Lahan!", label: "Luas lahan (ha)", tipe: "angka" },
        { id: "a", label: "Satu" },
        { id: "a", label: "Dua", tipe: "huruf" },
        { id: "p", label: "Satu pilihan", tipe: "pilihan", pilihan: ["Ya", " Ya "] },
        { id: "kosong", label: "  " },
        { id: "j", label: "Jenis", tipe: "pilihan", pilihan: [" Jati ", "Jati", "Mahoni", "", ...Array.from({ length: 20 }, (_, i) => `K${i}`)], keterangan: " " },
      ],
      foto: [{ id: "ktp", label: "KTP" }, { id: "ktp", label: "KTP lagi", wajib: true }, { id: "z", label: "" }],
    });
    expect(setelan.tanya.map((t) => [t.id, t.tipe])).toEqual([["t1", "angka"], ["a", "teks"], ["a-2", "teks"], ["j", "pilihan"]]);
    expect(setelan.tanya[3]!.pilihan).toEqual(["Jati", "Mahoni", ...Array.from({ length: 10 }, (_, i) => `K${i}`)]);
    expect(setelan.tanya[3]).not.toHaveProperty("keterangan");
    expect(dilewati).toBe(2);
    expect(setelan.foto).toEqual([{ id: "ktp", label: "KTP", wajib: false }, { id: "ktp-1", label: "KTP lagi", wajib: true }]);
  });

  it.each([
    [[], "t", "t1"],
    [[{ id: "t2" }], "t", "t3"],
    [[{ id: "a" }, { id: "t3" }], "t", "t4"],
    [[{ id: "ktp" }], "f", "f2"],
  ] as const)("new id after %j is %s…", (daftar, awalan, id) => {
    expect(idBaru(daftar, awalan)).toBe(id);
  });
});
