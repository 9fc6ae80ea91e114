import { describe, expect, it } from "vitest";
import { muatKonfigurasi } from "./konfigurasi";

const benar = { supabaseUrl: "http://127.0.0.1:54321", supabaseAnonKey: "kunci" };
const cadangan = { supabaseUrl: "https://contoh.example", supabaseAnonKey: "cadangan" };

function jawab(status: number, isi: unknown) {
  return async () => new Response(JSON.stringify(isi), { status });
}

describe("muatKonfigurasi", () => {
  it.each([
    ["file beside the page wins", jawab(200, benar), cadangan, benar],
    ["missing file uses the build's values", jawab(404, {}), cadangan, cadangan],
    ["file without a key uses the build's values", jawab(200, { supabaseUrl: benar.supabaseUrl }), cadangan, cadangan],
    ["unreachable server uses the build's values", async () => { throw new TypeError("offline"); }, cadangan, cadangan],
  ])("%s", async (_nama, ambil, cad, hasil) => {
    await expect(muatKonfigurasi(ambil, cad)).resolves.toEqual(hasil);
  });

  it("fails in Indonesian when nothing is configured", async () => {
    await expect(muatKonfigurasi(jawab(404, {}), {})).rejects.toThrow("Alamat server belum diatur");
  });

  it("refuses an address that is not http(s)", async () => {
    await expect(
      muatKonfigurasi(jawab(200, { supabaseUrl: "javascript:alert(1)", supabaseAnonKey: "x" }), {}),
    ).rejects.toThrow("Alamat server belum diatur");
  });
});
