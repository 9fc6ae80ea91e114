import { describe, expect, it } from "vitest";
import { CacheFoto, MAKS_CACHE } from "./penyimpananFoto";

function cache(gagal: (path: string) => boolean = () => false) {
  const dilepas: string[] = [];
  let ambil = 0;
  const c = new CacheFoto(
    async (path) => {
      ambil += 1;
      if (gagal(path)) throw new Error("Object not found");
      return new Blob([path]);
    },
    { buat: (b) => `blob:${b.size}:${ambil}`, lepas: (u) => dilepas.push(u) },
  );
  return { c, dilepas, ambil: () => ambil };
}

describe("download cache", () => {
  it("fetches a path once and releases the oldest URL when the 151st photo is viewed", async () => {
    const { c, dilepas, ambil } = cache();
    const pertama = await c.muat("p/0.jpg");
    expect(await c.muat("p/0.jpg")).toBe(pertama);
    for (let i = 1; i < MAKS_CACHE; i++) await c.muat(`p/${i}.jpg`);
    expect(dilepas).toEqual([]);
    await c.muat(`p/${MAKS_CACHE}.jpg`);
    await Promise.resolve();
    expect(dilepas).toEqual([pertama]);
    expect(ambil()).toBe(MAKS_CACHE + 1);
  });

  it("a failed fetch gives nothing and is tried again next time", async () => {
    let rusak = true;
    const { c, ambil } = cache(() => rusak);
    expect(await c.muat("p/x.jpg")).toBeUndefined();
    rusak = false;
    expect(await c.muat("p/x.jpg")).toMatch(/^blob:/);
    expect(ambil()).toBe(2);
  });
});
