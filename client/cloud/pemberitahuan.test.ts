import { describe, expect, it } from "vitest";
import { DaftarPemberitahuan } from "./pemberitahuan";
import { JamPalsu } from "./uji/palsu";

describe("notices", () => {
  it("keeps the newest four, one per kind and text, an error titled by default", () => {
    const d = new DaftarPemberitahuan(new JamPalsu());
    for (const t of ["a", "b", "c", "d", "e"]) d.tambah("info", t);
    expect(d.isi().map((p) => p.teks)).toEqual(["b", "c", "d", "e"]);
    d.tambah("info", "c");
    expect(d.isi().map((p) => p.teks)).toEqual(["b", "d", "e", "c"]);
    d.tambah("galat", "c");
    expect(d.isi().at(-1)).toMatchObject({ jenis: "galat", teks: "c", judul: "Tidak bisa diproses" });
    expect(d.isi().filter((p) => p.teks === "c")).toHaveLength(2);
  });

  it("an error stays 8,000 ms, the others 3,500 ms; a replaced notice does not close its successor", async () => {
    const jam = new JamPalsu();
    const d = new DaftarPemberitahuan(jam);
    d.tambah("galat", "gagal");
    d.tambah("sukses", "ok");
    await jam.maju(3000);
    d.tambah("sukses", "ok");
    await jam.maju(500);
    expect(d.isi().map((p) => p.teks)).toEqual(["gagal", "ok"]);
    await jam.maju(3000);
    expect(d.isi().map((p) => p.teks)).toEqual(["gagal"]);
    await jam.maju(1500);
    expect(d.isi()).toEqual([]);
  });
});
