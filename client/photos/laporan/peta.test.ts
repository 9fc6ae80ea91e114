// Which tiles the map fetches and where each lands in the 116-unit view.
import { describe, expect, it } from "vitest";
import { alamatUbin, posisiUbin, tautanPeta, ubinTampak } from "./peta";

describe("tile position at zoom 16", () => {
  it.each([
    [0, 0, 32768, 32768],
    [-0.502106, 117.153709, 54095.5, 32859.4],
    [85.05112878, -180, 0, 0],
    [89.9, 179.999999, 65536, 0],
    [-89.9, 0, 32768, 65536],
  ])("%f, %f", (lat, lon, x, y) => {
    const p = posisiUbin(lat, lon);
    expect(p.x).toBeCloseTo(x, 0);
    expect(p.y).toBeCloseTo(y, 0);
  });
});

describe("tiles covering the view", () => {
  it("a point at a tile's centre needs that tile only, drawn so the point is the view's centre", () => {
    // The centre of tile (32768, 32768) lies 64 units into it: the view starts 6 units in.
    const lon = ((32768.5 / 65536) * 360) - 180;
    const lat = (Math.atan(Math.sinh(Math.PI * (1 - (2 * 32768.5) / 65536))) * 180) / Math.PI;
    const ubin = ubinTampak(lat, lon);
    expect(ubin).toHaveLength(1);
    expect(ubin[0]!.x).toBe(32768);
    expect(ubin[0]!.y).toBe(32768);
    expect(ubin[0]!.kiri).toBeCloseTo(-6, 6);
    expect(ubin[0]!.atas).toBeCloseTo(-6, 6);
  });

  it("a point on a tile corner needs the four tiles around it", () => {
    const ubin = ubinTampak(0, 0);
    expect(ubin.map((u) => [u.x, u.y])).toEqual([
      [32767, 32767],
      [32768, 32767],
      [32767, 32768],
      [32768, 32768],
    ]);
    expect(ubin.map((u) => [u.kiri, u.atas])).toEqual([
      [-70, -70],
      [58, -70],
      [-70, 58],
      [58, 58],
    ]);
  });

  it("columns wrap at the date line and rows off the world are skipped", () => {
    const ubin = ubinTampak(85.05112878, -180);
    expect(ubin.map((u) => [u.x, u.y])).toEqual([
      [65535, 0],
      [0, 0],
    ]);
  });

  it("addresses", () => {
    expect(alamatUbin("http://127.0.0.1:1/{z}/{x}/{y}.png?{z}", 5, 7)).toBe("http://127.0.0.1:1/16/5/7.png?16");
    expect(tautanPeta("https://p.contoh/?q={lat},{lon}", -0.5021064, 117.1537094)).toBe("https://p.contoh/?q=-0.502106,117.153709");
  });
});
