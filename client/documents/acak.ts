/**
 * Mulberry32: a small seeded generator, so a reprint draws exactly the marks of the first print. The seed is
 * taken as an unsigned 32-bit integer the way JavaScript converts it (a fractional seed is truncated).
 */
export function mulberry32(benih: number): () => number {
  let a = benih >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
