import { describe, expect, it } from "vitest";
import { IdPengajuan, uuidBaru, uuidDariBita } from "./idPengajuan";

const UUID4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

describe("record ids", () => {
  it("are canonical version-4 UUIDs, also from the fallback", () => {
    expect(uuidBaru()).toMatch(UUID4);
    expect(uuidDariBita(new Uint8Array(16).fill(255))).toBe("ffffffff-ffff-4fff-bfff-ffffffffffff");
    expect(uuidDariBita(new Uint8Array(16))).toBe("00000000-0000-4000-8000-000000000000");
  });
});

describe("IdPengajuan", () => {
  it("a retry after a partial failure writes the same ids; the next submission gets new ones", async () => {
    const ditulis: string[] = [];
    let kasGagal = true;
    const pengajuan = new IdPengajuan();
    const simpanPembelian = () =>
      pengajuan.jalankan(async (id) => {
        ditulis.push(`rekap ${id("rekap")}`);
        if (kasGagal) throw new Error("Failed to fetch");
        ditulis.push(`kas ${id("kas")}`);
      });

    await expect(simpanPembelian()).rejects.toThrow();
    kasGagal = false;
    await simpanPembelian();
    await simpanPembelian();

    const rekap = ditulis.filter((t) => t.startsWith("rekap"));
    expect(rekap[0]).toBe(rekap[1]);
    expect(rekap[2]).not.toBe(rekap[1]);
    expect(new Set(ditulis.filter((t) => t.startsWith("kas"))).size).toBe(2);
  });
});
