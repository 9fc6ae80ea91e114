// The link's pure parts: which addresses open the camera page, how a photo is cut up and put back together,
// and what an announced size lets through.
import { describe, expect, it } from "vitest";
import { alamatHalamanKamera, idDariFragmen, idHpBaru, idTautanBaru } from "./idKamera";
import { dariBase64, keBase64, potong } from "./potongan";
import { PerakitFoto } from "./rakitFoto";

const HEX = "0123456789abcdef0123456789abcdef";

describe("the camera page address", () => {
  it.each([
    [`#kamera-${HEX}`, HEX],
    [`#kamera-${HEX.slice(1)}`, undefined],
    [`#kamera-${HEX.toUpperCase()}`, undefined],
    [`#kamera-${HEX}0`, undefined],
    [`#kamera-${HEX}/`, undefined],
    [`#/kamera-${HEX}`, undefined],
    ["#kamera-", undefined],
  ])("%s", (fragmen, id) => {
    expect(idDariFragmen(fragmen)).toBe(id);
  });

  it("is made from fresh ids and the public origin", () => {
    expect(idTautanBaru()).toMatch(/^[0-9a-f]{32}$/);
    expect(idHpBaru()).toMatch(/^[0-9a-f]{16}$/);
    expect(idTautanBaru()).not.toBe(idTautanBaru());
    expect(alamatHalamanKamera(HEX, "https://rimbawan.contoh/")).toBe(`https://rimbawan.contoh/#kamera-${HEX}`);
    expect(idDariFragmen(new URL(alamatHalamanKamera(HEX, "http://127.0.0.1:5173")).hash)).toBe(HEX);
  });
});

describe("cutting a photo into chunks", () => {
  it.each([
    [100_000, 49_152, [49_152, 49_152, 1_696], [49, 98, 100]],
    [16_384, 16_384, [16_384], [100]],
    [1, 16_384, [1], [100]],
    [0, 16_384, [], []],
  ])("%i bytes by %i", (ukuran, potongan, panjang, persen) => {
    const hasil = [...potong(new Uint8Array(ukuran), potongan)];
    expect(hasil.map((p) => p.bagian.length)).toEqual(panjang);
    expect(hasil.map((p) => p.persen)).toEqual(persen);
  });

  it("carries every byte through base64 and refuses what is not base64", () => {
    const isi = Uint8Array.from({ length: 70_000 }, (_, i) => (i * 31) % 256);
    expect(dariBase64(keBase64(isi))).toEqual(isi);
    expect(dariBase64("bukan base64!")).toBeUndefined();
  });
});

describe("putting a photo back together", () => {
  const bagian = (n: number) => new Uint8Array(n).fill(7);
  it.each([
    ["exactly the announced size", 1000, [600, 400], { ukuran: 1000 }, [undefined, undefined]],
    ["fewer bytes than announced", 1000, [600], { tolak: "Foto tidak terkirim utuh. Coba lagi." }, [undefined]],
    ["more bytes than announced", 1000, [600, 401], undefined, [undefined, "Foto tidak terkirim utuh. Coba lagi."]],
    ["chunks after the overrun are dropped", 10, [11, 5], undefined, ["Foto tidak terkirim utuh. Coba lagi.", undefined]],
  ] as const)("%s", (_n, ukuran, potongan, akhir, tolakan) => {
    const p = new PerakitFoto();
    expect(p.mulai({ nama: "", tipe: "", ukuran })).toBeUndefined();
    expect(potongan.map((n) => p.tambah(bagian(n)))).toEqual(tolakan);
    const r = p.akhir();
    if (akhir === undefined) expect(r).toBeUndefined();
    else if ("tolak" in akhir) expect(r).toEqual(akhir);
    else {
      expect(r && "berkas" in r && [r.berkas.name, r.berkas.type, r.berkas.size]).toEqual(["foto-hp.jpg", "image/jpeg", akhir.ukuran]);
    }
  });

  it.each([[1_900_001], [0], [-5], [1.5], [NaN]])("refuses a header announcing %d bytes", (ukuran) => {
    const p = new PerakitFoto();
    expect(p.mulai({ nama: "x.jpg", tipe: "image/jpeg", ukuran })).toBe("Foto terlalu besar meski sudah dikompres.");
    expect(p.sedangMenerima).toBe(false);
    expect(p.tambah(bagian(10))).toBeUndefined();
    expect(p.akhir()).toBeUndefined();
  });

  it("keeps the name and type it was told, up to the compressor's ceiling", () => {
    const p = new PerakitFoto();
    expect(p.mulai({ nama: "nota.jpg", tipe: "image/webp", ukuran: 1_900_000 })).toBeUndefined();
    p.tambah(bagian(1_900_000));
    const r = p.akhir();
    expect(r && "berkas" in r && [r.berkas.name, r.berkas.type]).toEqual(["nota.jpg", "image/webp"]);
  });
});
