// The client's own error reports: what one report holds, how personal data is scrubbed out of it, the
// fingerprint that folds repeats of one fault together, and the stored list they are merged into.
import { potong } from "../format/teks";

export type SumberGalat = "global" | "janji" | "tampilan";

export interface LaporanGalat {
  tanda: string;
  sumber: SumberGalat;
  fatal: boolean;
  pesan: string;
  stack: string;
  layar: string;
  versi: string;
  platform: string;
  perangkat: string;
  dev: boolean;
  pertama: string;
  terakhir: string;
  jumlah: number;
}

/** Where and on what the client runs; the same for every report of one page. */
export interface Lingkungan {
  versi: string;
  platform: string;
  perangkat: string;
}

export const BATAS_LAPORAN = 20;

export function pesanDanStack(galat: unknown): { pesan: string; stack: string } {
  if (galat instanceof Error || (typeof galat === "object" && galat !== null && "message" in galat)) {
    const e = galat as { name?: unknown; message?: unknown; stack?: unknown };
    const pesan = String(e.message ?? "");
    const nama = typeof e.name === "string" ? e.name : "";
    return {
      pesan: nama && nama !== "Error" ? `${nama}: ${pesan}` : pesan,
      stack: typeof e.stack === "string" ? e.stack : "",
    };
  }
  if (typeof galat === "string") return { pesan: galat, stack: "" };
  let teks: string | undefined;
  try {
    teks = JSON.stringify(galat);
  } catch {
    teks = undefined;
  }
  return { pesan: teks ?? String(galat), stack: "" };
}

const EMAIL = /[\w.+-]+@[\w-]+(?:\.[\w-]+)+/g;
// A maximal run from a digit to a digit over digits, blanks, dots and hyphens: phone, account and id numbers.
const DERET_ANGKA = /\d[\d .-]*\d/g;

// The cut never keeps half of a surrogate pair: the backend refuses such a row as invalid JSON.
function potongAkhir(teks: string, batas: number): string {
  return teks.length > batas ? potong(teks, batas - 1) + "…" : teks;
}

export function bersihkanPesan(pesan: string): string {
  const tanpaEmail = (pesan || "Galat tanpa pesan").replace(EMAIL, "[email]");
  const tanpaAngka = tanpaEmail.replace(DERET_ANGKA, (deret) =>
    deret.length >= 6 && deret.replace(/\D/g, "").length >= 6 ? "[angka]" : deret,
  );
  return potongAkhir(tanpaAngka, 500);
}

export function bersihkanStack(stack: string): string {
  return potongAkhir(stack.replace(EMAIL, "[email]"), 4000);
}

/** djb2 over the message's first line and the first stack line that points into a file, without queries. */
export function sidikGalat(pesan: string, stack: string): string {
  const barisPesan = pesan.split("\n")[0] ?? "";
  const barisStack = stack.split("\n").find((b) => /:\d/.test(b)) ?? "";
  const teks = `${barisPesan}|${barisStack.trim().replace(/\?[^:)]*/g, "")}`;
  let h = 5381;
  for (let i = 0; i < teks.length; i++) h = (h * 33 + teks.charCodeAt(i)) | 0;
  return (h >>> 0).toString(36);
}

export function buatLaporan(
  galat: unknown,
  sumber: SumberGalat,
  konteks: { layar: string; komponen?: string; waktu: string; lingkungan: Lingkungan },
): LaporanGalat {
  const mentah = pesanDanStack(galat);
  const stackPenuh = konteks.komponen !== undefined ? `${mentah.stack}\n--\n${konteks.komponen}` : mentah.stack;
  const pesan = bersihkanPesan(mentah.pesan);
  const stack = bersihkanStack(stackPenuh);
  return {
    tanda: sidikGalat(pesan, stack),
    sumber,
    fatal: false,
    pesan,
    stack,
    layar: konteks.layar.slice(0, 60),
    versi: konteks.lingkungan.versi.slice(0, 20),
    platform: konteks.lingkungan.platform.slice(0, 40),
    perangkat: konteks.lingkungan.perangkat.slice(0, 80),
    dev: false,
    pertama: konteks.waktu,
    terakhir: konteks.waktu,
    jumlah: 1,
  };
}

/** Folds a new report into the stored list: a repeat counts up and moves to the end; the last 20 stay. */
export function gabungLaporan(daftar: readonly LaporanGalat[], baru: LaporanGalat): LaporanGalat[] {
  const i = daftar.findIndex((l) => l.tanda === baru.tanda && l.versi === baru.versi);
  const hasil = [...daftar];
  if (i < 0) {
    hasil.push(baru);
  } else {
    const lama = hasil.splice(i, 1)[0]!;
    hasil.push({
      ...lama,
      jumlah: lama.jumlah + 1,
      terakhir: baru.terakhir,
      fatal: lama.fatal || baru.fatal,
      layar: baru.layar || lama.layar,
    });
  }
  return hasil.slice(-BATAS_LAPORAN);
}

/** What is left after a send: reports that grew meanwhile stay for the next one. */
export function sisaSetelahKirim(
  tersimpan: readonly LaporanGalat[],
  terkirim: readonly LaporanGalat[],
): LaporanGalat[] {
  return tersimpan.filter(
    (l) => !terkirim.some((k) => k.tanda === l.tanda && k.versi === l.versi && k.jumlah === l.jumlah),
  );
}

/** The stored list, tolerating anything a user or an older client may have left under the key. */
export function bacaDaftar(teks: string | null): LaporanGalat[] {
  if (!teks) return [];
  try {
    const nilai: unknown = JSON.parse(teks);
    return Array.isArray(nilai)
      ? nilai.filter((l): l is LaporanGalat => typeof l === "object" && l !== null && typeof l.tanda === "string")
      : [];
  } catch {
    return [];
  }
}

export function namaBrowser(ua: string): string {
  const pola: [string, RegExp][] = [
    ["Edge", /Edg(?:e|A|iOS)?\/(\d+)/],
    ["Opera", /(?:OPR|Opera)\/(\d+)/],
    ["Firefox", /(?:Firefox|FxiOS)\/(\d+)/],
    ["Chrome", /(?:Chrome|CriOS)\/(\d+)/],
    ["Safari", /Version\/(\d+)[^\s]*\s.*Safari\//],
  ];
  for (const [nama, re] of pola) {
    const m = re.exec(ua);
    if (m) return `${nama} ${m[1]}`;
  }
  return "Browser";
}

export function namaSistem(ua: string): string {
  if (/Android/.test(ua)) return "Android";
  if (/iPhone|iPad|iPod/.test(ua)) return "iOS";
  if (/Windows/.test(ua)) return "Windows";
  if (/Mac OS X/.test(ua)) return "macOS";
  if (/CrOS/.test(ua)) return "ChromeOS";
  if (/Linux/.test(ua)) return "Linux";
  return "OS lain";
}

export function lingkungan(
  ua: string,
  layar: { width: number; height: number },
  versiWeb: string,
  versiDesktop: string | undefined,
): Lingkungan {
  const browser = namaBrowser(ua);
  const jenis = /Mobi|Android|iPhone/.test(ua) ? "ponsel" : "desktop";
  return {
    versi: (versiDesktop !== undefined ? `desktop ${versiDesktop}` : `web ${versiWeb}`).slice(0, 20),
    platform: (versiDesktop !== undefined ? `desktop (web ${versiWeb}) ${browser}` : `web ${browser}`).slice(0, 40),
    perangkat: `${namaSistem(ua)} ${jenis} · layar ${layar.width}×${layar.height}`.slice(0, 80),
  };
}
