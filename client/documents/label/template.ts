// The per-browser label template kept under `label` in the document settings. Everything read back is
// normalised, so a hand-edited or older template can never print an unreadable label.

export type IdIsi =
  | "nota"
  | "tanggal"
  | "pihak"
  | "sopir"
  | "mobil"
  | "jumlah"
  | "volume"
  | "keterangan"
  | "jenis"
  | "ukuran"
  | "panjang"
  | "nomor"
  | "usaha";

export type ModeLabel = "transaksi" | "jenis" | "diameter" | "batang";
export type DesainLabel = "standar" | "kepala" | "kotak";
export type HurufLabel = "kecil" | "sedang" | "besar";
export type SkalaBesar = "sedang" | "besar" | "sangat";
export type TataLetak = "gulungan" | "a4";

export interface KolomCustom {
  id: string;
  nama: string;
  nilai: string;
}

export interface TemplateLabel {
  versi: number;
  lebar: number;
  tinggi: number;
  tataLetak: TataLetak;
  mode: ModeLabel;
  /** Field ids in print order; extra fields as "c:<id>". */
  isi: string[];
  kolomCustom: KolomCustom[];
  keterangan: string;
  prefiks: string;
  nomorBerikut: number;
  digit: number;
  huruf: HurufLabel;
  bingkai: boolean;
  desain: DesainLabel;
  besar: string[];
  skalaBesar: SkalaBesar;
}

export const VERSI_LABEL = 2;
export const MAKS_KOLOM_CUSTOM = 8;
export const MAKS_NOMOR = 99_999_999;

export const ISI_LABEL: readonly { id: IdIsi; nama: string; cetak: string }[] = [
  { id: "nota", nama: "No. transaksi", cetak: "No. Trx" },
  { id: "tanggal", nama: "Tanggal", cetak: "Tanggal" },
  { id: "pihak", nama: "Supplier / buyer", cetak: "Supplier" },
  { id: "sopir", nama: "Sopir", cetak: "Sopir" },
  { id: "mobil", nama: "No. mobil", cetak: "No. Pol" },
  { id: "jumlah", nama: "PCS (jumlah batang)", cetak: "PCS" },
  { id: "volume", nama: "Volume", cetak: "Volume" },
  { id: "keterangan", nama: "Keterangan", cetak: "Ket" },
  { id: "jenis", nama: "Jenis kayu", cetak: "Jenis" },
  { id: "ukuran", nama: "Diameter", cetak: "Diameter" },
  { id: "panjang", nama: "Panjang", cetak: "Panjang" },
  { id: "nomor", nama: "Nomor label", cetak: "No. Label" },
  { id: "usaha", nama: "Nama usaha (judul)", cetak: "" },
];

export const MODE_LABEL: readonly { id: ModeLabel; label: string; penjelasan: string }[] = [
  { id: "transaksi", label: "Per transaksi", penjelasan: "Satu label ringkasan untuk seluruh muatan / transaksi" },
  { id: "jenis", label: "Per jenis kayu", penjelasan: "Satu label untuk setiap jenis kayu" },
  { id: "diameter", label: "Per diameter", penjelasan: "Satu label untuk setiap diameter" },
  { id: "batang", label: "Per batang", penjelasan: "Satu label untuk setiap batang, bernomor urut" },
];

export const DESAIN_LABEL: readonly { id: DesainLabel; label: string; penjelasan: string }[] = [
  { id: "standar", label: "Standar", penjelasan: "Nama usaha bergaris bawah, data berbaris." },
  { id: "kepala", label: "Kepala hitam", penjelasan: "Nama usaha di blok hitam tebal sebagai judul, mudah dikenali dari jauh." },
  { id: "kotak", label: "Kotak", penjelasan: "Judul & setiap data di dalam kotak bergaris seperti formulir." },
];

export const UKURAN_PRESET: readonly (readonly [number, number])[] = [
  [50, 30],
  [60, 40],
  [70, 50],
  [80, 50],
  [100, 50],
  [100, 70],
];

export const SKALA_BESAR: Readonly<Record<SkalaBesar, number>> = { sedang: 1.6, besar: 2.1, sangat: 2.7 };

export const ISI_AWAL: readonly IdIsi[] = ["nota", "tanggal", "pihak", "sopir", "jumlah", "volume", "keterangan"];

export const TEMPLATE_LABEL_AWAL: Readonly<TemplateLabel> = {
  versi: VERSI_LABEL,
  lebar: 60,
  tinggi: 40,
  tataLetak: "gulungan",
  mode: "transaksi",
  isi: [...ISI_AWAL],
  kolomCustom: [],
  keterangan: "",
  prefiks: "LOG-",
  nomorBerikut: 1,
  digit: 4,
  huruf: "sedang",
  bingkai: true,
  desain: "standar",
  besar: [],
  skalaBesar: "besar",
};

function pilih<T extends string>(nilai: unknown, boleh: readonly T[], awal: T): T {
  return boleh.includes(nilai as T) ? (nilai as T) : awal;
}

function bulat(nilai: unknown, min: number, maks: number, awal: number): number {
  const n = typeof nilai === "number" ? nilai : Number(nilai);
  if (typeof nilai === "boolean" || nilai === null || nilai === "" || !Number.isFinite(n)) return awal;
  return Math.min(maks, Math.max(min, Math.round(n)));
}

function teks(nilai: unknown, maks: number, awal = ""): string {
  return typeof nilai === "string" ? nilai.slice(0, maks) : awal;
}

function kolomCustom(nilai: unknown): KolomCustom[] {
  if (!Array.isArray(nilai)) return [];
  const hasil: KolomCustom[] = [];
  for (const k of nilai) {
    if (!k || typeof k !== "object") continue;
    const o = k as Record<string, unknown>;
    const id = teks(o.id, 8);
    if (!id || hasil.some((h) => h.id === id)) continue;
    hasil.push({ id, nama: teks(o.nama, 24), nilai: teks(o.nilai, 60) });
    if (hasil.length === MAKS_KOLOM_CUSTOM) break;
  }
  return hasil;
}

/** Known ids in order, each once; extra fields only while they exist. */
function daftarIsi(nilai: unknown, kolom: readonly KolomCustom[]): string[] {
  if (!Array.isArray(nilai)) return [];
  const sah = new Set<string>([...ISI_LABEL.map((f) => f.id), ...kolom.map((k) => `c:${k.id}`)]);
  const hasil: string[] = [];
  for (const id of nilai) if (typeof id === "string" && sah.has(id) && !hasil.includes(id)) hasil.push(id);
  return hasil;
}

export function normalisasiTemplate(mentah: unknown): TemplateLabel {
  const o = mentah && typeof mentah === "object" ? (mentah as Record<string, unknown>) : {};
  const a = TEMPLATE_LABEL_AWAL;
  const versiSama = o.versi === VERSI_LABEL;
  const kolom = kolomCustom(o.kolomCustom);
  const isi = versiSama && Array.isArray(o.isi) ? daftarIsi(o.isi, kolom) : [...a.isi];
  return {
    versi: VERSI_LABEL,
    lebar: bulat(o.lebar, 20, 200, a.lebar),
    tinggi: bulat(o.tinggi, 15, 200, a.tinggi),
    tataLetak: pilih(o.tataLetak, ["gulungan", "a4"], a.tataLetak),
    mode: versiSama ? pilih(o.mode, MODE_LABEL.map((m) => m.id), a.mode) : a.mode,
    isi,
    kolomCustom: kolom,
    keterangan: teks(o.keterangan, 60),
    prefiks: teks(o.prefiks, 12, a.prefiks),
    nomorBerikut: bulat(o.nomorBerikut, 1, MAKS_NOMOR, a.nomorBerikut),
    digit: bulat(o.digit, 1, 8, a.digit),
    huruf: pilih(o.huruf, ["kecil", "sedang", "besar"], a.huruf),
    bingkai: typeof o.bingkai === "boolean" ? o.bingkai : a.bingkai,
    desain: pilih(o.desain, DESAIN_LABEL.map((d) => d.id), a.desain),
    // The company name is the title, never an enlarged row.
    besar: daftarIsi(o.besar, kolom).filter((id) => id !== "usaha"),
    skalaBesar: pilih(o.skalaBesar, ["sedang", "besar", "sangat"], a.skalaBesar),
  };
}

/** "LOG-0007": the prefix and the counter padded to the template's digits. */
export function nomorLabel(t: Pick<TemplateLabel, "prefiks" | "digit">, n: number): string {
  return t.prefiks + String(n).padStart(t.digit, "0");
}
