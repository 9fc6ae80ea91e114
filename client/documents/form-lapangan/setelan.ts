// Field form settings: the form kind, the paper and the tailoring (hidden parts, extra parts, titles,
// type style). Read back normalised; the style is stored only where it differs from the default.

export type JenisForm = "pembelian" | "pengiriman";
export type LetakCustom = "info" | "tabel" | "ttd";

export interface BagianCustom {
  id: string;
  label: string;
  letak: LetakCustom;
  nilai?: string;
}

export interface Gaya {
  huruf: "sans" | "serif" | "mono";
  ukuran: number;
  ukuranJudul: number;
  judulTebal: boolean;
  judulMiring: boolean;
  judulGaris: boolean;
  rataJudul: "kiri" | "tengah" | "kanan";
  warna: "coklat" | "hitam" | "biru" | "hijau";
  baris: "rapat" | "normal" | "lega";
}

export interface Setelan {
  sembunyi: string[];
  custom: BagianCustom[];
  judul?: Partial<Record<JenisForm, string>>;
  gaya?: Partial<Gaya>;
}

export interface SetelanForm {
  jenis: JenisForm;
  kertas: "a4" | "f4";
  setelan: Setelan;
  diubah?: string;
}

export const KUNCI_FORM_LAPANGAN = "rimbawan-web-dok-lapangan";
export const KUNCI_AKUN_FORM = "dok_lapangan";

export const JENIS_FORM: readonly { id: JenisForm; judul: string; kode: string; pilihan: string; penjelasan: string }[] = [
  { id: "pembelian", judul: "BERITA ACARA PEMBELIAN LOG", kode: "BAP", pilihan: "Pembelian (BAP)", penjelasan: "Saat menerima / membeli kayu dari supplier." },
  { id: "pengiriman", judul: "BERITA ACARA PENGIRIMAN LOG", kode: "", pilihan: "Pengiriman", penjelasan: "Saat memuat & mengirim kayu ke buyer / pabrik." },
];

export const LETAK_CUSTOM: readonly { id: LetakCustom; label: string; contoh: string }[] = [
  { id: "info", label: "Isian data", contoh: "mis. No. SPK, Lokasi TPK" },
  { id: "tabel", label: "Kolom tabel", contoh: "mis. Keterangan, Cacat" },
  { id: "ttd", label: "Tanda tangan", contoh: "mis. Mandor, Checker" },
];

export const GAYA_AWAL: Readonly<Gaya> = {
  huruf: "sans",
  ukuran: 10.5,
  ukuranJudul: 13,
  judulTebal: true,
  judulMiring: false,
  judulGaris: false,
  rataJudul: "tengah",
  warna: "coklat",
  baris: "normal",
};

export const HURUF: Readonly<Record<Gaya["huruf"], { label: string; css: string }>> = {
  sans: { label: "Arial", css: `Arial, "Liberation Sans", Helvetica, sans-serif` },
  serif: { label: "Times New Roman", css: `"Times New Roman", "Liberation Serif", Times, serif` },
  mono: { label: "Courier", css: `"Courier New", "Liberation Mono", Courier, monospace` },
};

/** Dark, rule, header shade, light. */
export const WARNA: Readonly<Record<Gaya["warna"], { label: string; gelap: string; garis: string; kepala: string; terang: string }>> = {
  coklat: { label: "Coklat", gelap: "#4E342E", garis: "#A1887F", kepala: "#EFEBE9", terang: "#FAF7F5" },
  hitam: { label: "Hitam", gelap: "#111111", garis: "#555555", kepala: "#E6E6E6", terang: "#F5F5F5" },
  biru: { label: "Biru", gelap: "#0D47A1", garis: "#7896C8", kepala: "#E3ECF8", terang: "#F4F8FD" },
  hijau: { label: "Hijau", gelap: "#1B5E20", garis: "#7FA982", kepala: "#E5F1E6", terang: "#F4FAF4" },
};

/** Row heights in pt. */
export const TINGGI_BARIS: Readonly<Record<Gaya["baris"], { label: string; pt: number }>> = {
  rapat: { label: "Rapat", pt: 13 },
  normal: { label: "Normal", pt: 15.5 },
  lega: { label: "Lega", pt: 20 },
};

function pilih<T extends string>(nilai: unknown, boleh: readonly T[], awal: T): T {
  return boleh.includes(nilai as T) ? (nilai as T) : awal;
}

function setengah(nilai: unknown, min: number, maks: number, awal: number): number {
  if (typeof nilai !== "number" || !Number.isFinite(nilai)) return awal;
  return Math.round(Math.min(maks, Math.max(min, nilai)) * 2) / 2;
}

/** The full style: stored values over the defaults, sizes clamped and rounded to the half point. */
export function gayaLengkap(g: unknown): Gaya {
  const o = g && typeof g === "object" ? (g as Record<string, unknown>) : {};
  const a = GAYA_AWAL;
  const benar = (v: unknown, awal: boolean) => (typeof v === "boolean" ? v : awal);
  return {
    huruf: pilih(o.huruf, ["sans", "serif", "mono"], a.huruf),
    ukuran: setengah(o.ukuran, 8, 14, a.ukuran),
    ukuranJudul: setengah(o.ukuranJudul, 10, 22, a.ukuranJudul),
    judulTebal: benar(o.judulTebal, a.judulTebal),
    judulMiring: benar(o.judulMiring, a.judulMiring),
    judulGaris: benar(o.judulGaris, a.judulGaris),
    rataJudul: pilih(o.rataJudul, ["kiri", "tengah", "kanan"], a.rataJudul),
    warna: pilih(o.warna, ["coklat", "hitam", "biru", "hijau"], a.warna),
    baris: pilih(o.baris, ["rapat", "normal", "lega"], a.baris),
  };
}

/** Only the style values that differ from the default; undefined when none do. */
export function gayaTersimpan(g: unknown): Partial<Gaya> | undefined {
  const lengkap = gayaLengkap(g);
  const beda: Partial<Gaya> = {};
  for (const k of Object.keys(GAYA_AWAL) as (keyof Gaya)[]) {
    if (lengkap[k] !== GAYA_AWAL[k]) (beda as Record<string, unknown>)[k] = lengkap[k];
  }
  return Object.keys(beda).length > 0 ? beda : undefined;
}

function teks(v: unknown, maks: number): string {
  return typeof v === "string" ? v.slice(0, maks) : "";
}

export function normalisasiSetelan(mentah: unknown): SetelanForm {
  const o = mentah && typeof mentah === "object" ? (mentah as Record<string, unknown>) : {};
  const s = o.setelan && typeof o.setelan === "object" ? (o.setelan as Record<string, unknown>) : {};
  const custom: BagianCustom[] = [];
  for (const c of Array.isArray(s.custom) ? s.custom : []) {
    if (!c || typeof c !== "object") continue;
    const b = c as Record<string, unknown>;
    const id = teks(b.id, 40);
    if (!id || custom.some((x) => x.id === id)) continue;
    const nilai = teks(b.nilai, 200);
    custom.push({ id, label: teks(b.label, 60), letak: pilih(b.letak, ["info", "tabel", "ttd"], "info"), ...(nilai ? { nilai } : {}) });
  }
  const judulMentah = s.judul && typeof s.judul === "object" ? (s.judul as Record<string, unknown>) : {};
  const judul: Partial<Record<JenisForm, string>> = {};
  for (const k of ["pembelian", "pengiriman"] as const) if (teks(judulMentah[k], 120).trim()) judul[k] = teks(judulMentah[k], 120);
  const gaya = gayaTersimpan(s.gaya);
  return {
    jenis: pilih(o.jenis, ["pembelian", "pengiriman"], "pembelian"),
    kertas: pilih(o.kertas, ["a4", "f4"], "a4"),
    setelan: {
      sembunyi: [...new Set((Array.isArray(s.sembunyi) ? s.sembunyi : []).filter((x): x is string => typeof x === "string"))],
      custom,
      ...(Object.keys(judul).length > 0 ? { judul } : {}),
      ...(gaya ? { gaya } : {}),
    },
    ...(typeof o.diubah === "string" && o.diubah ? { diubah: o.diubah } : {}),
  };
}

/** "Lembar": 1..50; anything unreadable is one sheet. */
export function bacaLembar(nilai: unknown): number {
  const n = Math.floor(Number(nilai));
  return Number.isFinite(n) && n >= 1 ? Math.min(50, n) : 1;
}

export type Keputusan = "ambil" | "kirim" | "sama";

/**
 * What to do with the account copy on opening: take it when it is newer (or the browser has none), send the
 * browser copy when the account lacks its stamp or holds another one.
 */
export function putuskanSinkron(browser: SetelanForm | null, akun: SetelanForm | null): Keputusan {
  if (akun?.diubah && (!browser?.diubah || Date.parse(akun.diubah) > Date.parse(browser.diubah))) return "ambil";
  if (browser?.diubah && akun?.diubah !== browser.diubah) return "kirim";
  return "sama";
}
