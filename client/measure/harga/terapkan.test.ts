import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../jenisKayu";
import { bulkChange } from "./ubahMassal";
import { tulisPerubahan, urungkan } from "./terapkan";

const jenis = (id: string, harga: number): JenisKayu => ({ id, nama: id.toUpperCase(), harga, varian: [{ id: "v1", label: "", panjang: 130, harga }] });

/** A store over a map that refuses the writes of the ids given. */
function toko(awal: JenisKayu[], tolak: Set<string> = new Set()) {
  const isi = new Map(awal.map((j) => [j.id, j]));
  const simpan = async (j: JenisKayu) => {
    if (tolak.has(j.id)) throw new Error(`tolak ${j.id}`);
    isi.set(j.id, j);
  };
  return { isi, simpan, harga: () => [...isi.values()].map((j) => j.harga) };
}

describe("applying and undoing a price change", () => {
  const awal = [jenis("a", 1000000), jenis("b", 2000000), jenis("c", 3000000)];
  const ubah = awal.map((j) => ({ jenis: j, hasil: bulkChange(j, { arah: "naik", mode: "persen", besar: 10, langkah: 0 })! }));

  it("a failure halfway stops there and keeps the written species undoable", async () => {
    const t = toko(awal, new Set(["c"]));
    const tulis = await tulisPerubahan(ubah, t.simpan);
    expect(String(tulis.galat)).toBe("Error: tolak c");
    expect(t.harga()).toEqual([1100000, 2200000, 3000000]);
    expect(tulis.urungan.map((c) => c.id)).toEqual(["a", "b"]);

    const balik = await urungkan(tulis.urungan, [...t.isi.values()], t.simpan);
    expect(balik).toEqual({ urungan: [] });
    expect(t.harga()).toEqual([1000000, 2000000, 3000000]);
  });

  it("undo writes the old prices onto the current records, restores absent fields and can be retried", async () => {
    const lama: JenisKayu = { id: "l", nama: "Lama", harga: 500000, panjang: 130 };
    const t = toko([lama, jenis("b", 2000000)]);
    const tulis = await tulisPerubahan(
      [lama, jenis("b", 2000000)].map((j) => ({ jenis: j, hasil: bulkChange(j, { arah: "turun", mode: "rupiah", besar: 100000, langkah: 0 })! })),
      t.simpan,
    );
    expect(t.isi.get("l")).toMatchObject({ harga: 400000, varian: [{ id: "v1", harga: 400000 }], hargaKelas: [] });
    // A colleague renames one species meanwhile; the name survives the undo.
    t.isi.set("l", { ...t.isi.get("l")!, nama: "Lama Baru" });

    const gagal = await urungkan(tulis.urungan, [...t.isi.values()], async (j) => {
      if (j.id === "b") throw new Error("putus");
      await t.simpan(j);
    });
    expect(gagal.urungan.map((c) => c.id)).toEqual(["b"]);
    expect(t.isi.get("l")).toEqual({ id: "l", nama: "Lama Baru", harga: 500000, panjang: 130 });

    expect(await urungkan(gagal.urungan, [...t.isi.values()], t.simpan)).toEqual({ urungan: [] });
    expect(t.isi.get("b")!.harga).toBe(2000000);
  });

  it("undo keeps the first column's length copy in step with the columns it writes back", async () => {
    const a = { ...jenis("a", 1000000), panjang: 130 };
    const t = toko([a]);
    const tulis = await tulisPerubahan([{ jenis: a, hasil: bulkChange(a, { arah: "naik", mode: "rupiah", besar: 50000, langkah: 0 })! }], t.simpan);
    // A colleague shortens the column to 100 cm meanwhile; the undo writes the 130 cm column back.
    const ubahan = t.isi.get("a")!;
    t.isi.set("a", { ...ubahan, panjang: 100, varian: ubahan.varian!.map((v) => ({ ...v, panjang: 100 })) });
    await urungkan(tulis.urungan, [...t.isi.values()], t.simpan);
    const j = t.isi.get("a")!;
    expect(j.varian![0]).toMatchObject({ panjang: 130, harga: 1000000 });
    expect(j.panjang).toBe(130);
  });
});
