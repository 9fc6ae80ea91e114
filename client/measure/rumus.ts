import { infoMetode, type Metode, type ModeUkur, type TitikUkur } from "./metode";

// π ÷ 4 at full precision; "0,7854" appears only in texts shown to users.
const SEPEREMPAT_PI = Math.PI / 4;

/** Cross-section in m² of a diameter in cm. */
export function area(dCm: number): number {
  return SEPEREMPAT_PI * (dCm / 100) ** 2;
}

export function diameterDariKeliling(kCm: number): number {
  return kCm / Math.PI;
}

/**
 * The standard log formula ("rumus SNI") of every tally line, transaction, stock entry and report:
 * D and P in cm, m³ out. Same as `huber` with L = P ÷ 100, evaluated in this order on purpose.
 */
export function tallyVolume(dCm: number, pCm: number): number {
  return (SEPEREMPAT_PI * dCm * dCm * pCm) / 1_000_000;
}

export interface MasukanUkur {
  metode: Metode;
  mode: ModeUkur;
  pangkal?: number | null;
  tengah?: number | null;
  ujung?: number | null;
  /** Metres. */
  panjang?: number | null;
}

const PESAN_KOSONG: Record<TitikUkur, string> = {
  pangkal: "Isi ukuran pangkal",
  tengah: "Isi ukuran tengah",
  ujung: "Isi ukuran ujung",
};

function positif(n: number | null | undefined): n is number {
  return typeof n === "number" && Number.isFinite(n) && n > 0;
}

/** The first missing input of the method, or null when the log can be measured. */
export function check(m: MasukanUkur): string | null {
  for (const titik of infoMetode(m.metode).butuh) if (!positif(m[titik])) return PESAN_KOSONG[titik];
  return positif(m.panjang) ? null : "Isi panjang log";
}

export type HasilVolume = { ok: true; volume: number } | { ok: false; pesan: string };

/** Volume of one log in m³ by its method, or the first validation message. */
export function volume(m: MasukanUkur): HasilVolume {
  const pesan = check(m);
  if (pesan) return { ok: false, pesan };
  const d = (cm: number | null | undefined) => (m.mode === "keliling" ? diameterDariKeliling(cm!) : cm!);
  const L = m.panjang!;
  switch (m.metode) {
    case "brereton":
      return { ok: true, volume: area((d(m.pangkal) + d(m.ujung)) / 2) * L };
    case "smalian":
      return { ok: true, volume: ((area(d(m.pangkal)) + area(d(m.ujung))) / 2) * L };
    case "huber":
      return { ok: true, volume: area(d(m.tengah)) * L };
    case "newton":
      return { ok: true, volume: ((area(d(m.pangkal)) + 4 * area(d(m.tengah)) + area(d(m.ujung))) / 6) * L };
  }
}
