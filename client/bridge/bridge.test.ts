// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { daftarAntrean, selesaiAntrean, statusTertunda, tambahAntrean, tandaiGagal } from "./antrean";
import { diDesktop } from "./desktop";
import { bacaLokal, tulisLokal } from "./lokal";
import { labelVersiPanjang, labelVersiPendek } from "./versi";
import { lepasHostPalsu, pasangHostPalsu } from "./uji/hostPalsu";

afterEach(() => {
  lepasHostPalsu();
  vi.restoreAllMocks();
});

describe("in a plain browser", () => {
  it("has no local copy and no queue", async () => {
    const sebelum = statusTertunda();
    expect(diDesktop()).toBe(false);
    await expect(bacaLokal("data:u:p")).resolves.toBeUndefined();
    await expect(tulisLokal("data:u:p", { a: 1 })).resolves.toBeUndefined();
    await expect(daftarAntrean("u")).resolves.toEqual([]);
    expect(statusTertunda()).toBe(sebelum);
    await expect(tambahAntrean("u", {})).rejects.toThrow("Penyimpanan offline tidak tersedia.");
    expect(labelVersiPendek()).toBe("Rimbawan Web v0.10.17");
    expect(labelVersiPanjang()).toBe("web 0.10.17");
  });
});

describe("on the desktop", () => {
  it("reads and writes local values as JSON; an unreadable one reads as nothing and is logged", async () => {
    const host = pasangHostPalsu("1.4.2");
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(diDesktop()).toBe(true);
    await tulisLokal("tim:u", [{ id: 1 }]);
    expect(host.simpanan.get("tim:u")).toBe('[{"id":1}]');
    await expect(bacaLokal("tim:u")).resolves.toEqual([{ id: 1 }]);
    host.simpanan.set("rusak", "{bukan json");
    host.simpanan.set("kosong", "");
    await expect(bacaLokal("rusak")).resolves.toBeUndefined();
    await expect(bacaLokal("kosong")).resolves.toBeUndefined();
    expect(log).toHaveBeenCalledWith("bacaSalinan", "rusak", expect.anything());

    host.gagalkan("lokal_tulis", "penyimpanan lokal: disk full");
    await expect(tulisLokal("x", 1)).resolves.toBeUndefined();
    expect(log).toHaveBeenCalledWith("tulisSalinan", "x", "penyimpanan lokal: disk full");
    expect(labelVersiPendek()).toBe("Rimbawan Desktop v1.4.2");
    expect(labelVersiPanjang()).toBe("desktop 1.4.2 (web 0.10.17)");
  });

  it("keeps the pending status current through append, mark and remove", async () => {
    pasangHostPalsu();
    await tambahAntrean("lain", { aksi: "hapus", n: 3 });
    await tambahAntrean("u", { aksi: "simpan", n: 1 });
    await tambahAntrean("u", { aksi: "hapus", n: 2 });
    expect(statusTertunda()).toMatchObject({ menunggu: 2, gagal: [] });
    const [satu, dua] = await daftarAntrean<{ n: number }>("u");
    expect([satu?.p.n, dua?.p.n]).toEqual([1, 2]);
    await tandaiGagal(satu!.no, "ditolak");
    await daftarAntrean("u");
    expect(statusTertunda().menunggu).toBe(1);
    expect(statusTertunda().gagal.map((e) => e.galat)).toEqual(["ditolak"]);
    await selesaiAntrean("u", satu!.no);
    expect(statusTertunda()).toMatchObject({ menunggu: 1, gagal: [] });
  });

  it("passes the host's errors on to the caller", async () => {
    const host = pasangHostPalsu();
    host.gagalkan("antrean_tambah", "penyimpanan lokal: database is locked");
    await expect(tambahAntrean("u", {})).rejects.toBe("penyimpanan lokal: database is locked");
    host.antrean.push({ no: 9, akun: "u", isi: "{rusak", dibuat: 0, galat: null });
    await expect(daftarAntrean("u")).rejects.toThrow(SyntaxError);
  });
});
