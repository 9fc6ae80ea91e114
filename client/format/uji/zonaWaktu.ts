// Date rules are checked in Indonesia and in a zone west of UTC, where a day boundary falls on the day
// before in UTC. Node applies a change of process.env.TZ at once, so one file covers both zones.
import { afterAll, beforeAll, describe } from "vitest";

export const ZONA_UJI = ["Asia/Jakarta", "America/New_York"] as const;

/** Runs the suite once per zone; fixtures that build local dates must be made inside the tests. */
export function diSetiapZona(isi: (zona: string) => void): void {
  for (const zona of ZONA_UJI) {
    describe(`TZ=${zona}`, () => {
      diZona(zona);
      isi(zona);
    });
  }
}

/** A local wall-clock time in the zone under test: "2026-01-05 07:30" (seconds optional). */
export function lokal(teks: string): Date {
  const m = /^(\d{4})-(\d{2})-(\d{2})(?: (\d{2}):(\d{2})(?::(\d{2}))?)?$/.exec(teks);
  if (!m) throw new Error(`waktu uji tidak terbaca: ${teks}`);
  const [, y, mo, d, h = "0", mi = "0", s = "0"] = m;
  return new Date(Number(y), Number(mo) - 1, Number(d), Number(h), Number(mi), Number(s));
}

/** Pins the zone for a whole file whose fixtures are written as Jakarta times. */
export function diZona(zona: string): void {
  let semula: string | undefined;
  beforeAll(() => {
    semula = process.env.TZ;
    process.env.TZ = zona;
  });
  afterAll(() => {
    if (semula === undefined) delete process.env.TZ;
    else process.env.TZ = semula;
  });
}
