// The form settings as every reader sees them: whatever was stored (by an older client or by hand) is
// put into range, in catalogue order, with ids that are safe and unique. The same function serves the
// designer, the public page and its preview.
import { potong } from "../../format/teks";
import { HURUF, KATALOG, KEPALA, SUDUT, TEMA, TIPE_TANYA } from "./katalog";

export type TipeTanya = keyof typeof TIPE_TANYA;

export interface KolomForm {
  id: string;
  tampil: boolean;
  wajib: boolean;
}

export interface Pertanyaan {
  id: string;
  label: string;
  tipe: TipeTanya;
  pilihan?: string[];
  wajib: boolean;
  keterangan?: string;
}

export interface SlotFoto {
  id: string;
  label: string;
  wajib: boolean;
}

export interface SetelanForm {
  desain: {
    tema: keyof typeof TEMA;
    kepala: keyof typeof KEPALA;
    sudut: keyof typeof SUDUT;
    huruf: keyof typeof HURUF;
    inisial: boolean;
  };
  judul: string;
  pengantar: string;
  kolom: KolomForm[];
  tanya: Pertanyaan[];
  foto: SlotFoto[];
  persetujuan: string;
  terimaKasih: string;
}

export const JUDUL_BAWAAN = "Pendaftaran Supplier Kayu";
export const PENGANTAR_BAWAAN = "Isi data di bawah untuk terdaftar sebagai supplier kami. Data Anda dipakai untuk nota pembelian dan pembayaran.";
export const PERSETUJUAN_BAWAAN = "Saya menyatakan data yang saya isi benar dan kayu yang saya jual berasal dari sumber yang sah.";
export const TERIMA_KASIH_BAWAAN = "Terima kasih, pendaftaran Anda sudah kami terima dan akan segera diperiksa.";

const MAKS_TANYA = 20;
const MAKS_FOTO = 6;
const ID_SAH = /^[A-Za-z0-9_-]{1,40}$/;

type Mentah = Record<string, unknown>;
const objek = (v: unknown): Mentah => (v && typeof v === "object" && !Array.isArray(v) ? (v as Mentah) : {});
const teks = (v: unknown, maks: number) => (typeof v === "string" ? potong(v.trim(), maks) : "");
const pilih = <T extends string>(v: unknown, daftar: Record<T, unknown>, bawaan: T): T =>
  typeof v === "string" && Object.hasOwn(daftar, v) ? (v as T) : bawaan;

/** A stored text that may be missing (the default) or deliberately empty (kept empty). */
const teksAtau = (v: unknown, maks: number, bawaan: string) => (typeof v === "string" ? teks(v, maks) : bawaan);

function kolom(mentah: unknown): KolomForm[] {
  const daftar = Array.isArray(mentah) ? mentah.map(objek) : [];
  const tersimpan = new Map(daftar.map((k) => [k.id, k]));
  // Settings saved before the business type existed never asked for the owner or e-mail as they now do.
  const lama = daftar.length > 0 && !tersimpan.has("jenisBadan");
  return KATALOG.map((k) => {
    const s = tersimpan.get(k.id);
    if (k.id === "nama") return { id: k.id, tampil: true, wajib: true };
    if (!s || (lama && (k.id === "pemilik" || k.id === "email"))) return { id: k.id, tampil: k.tampil, wajib: k.wajib };
    const tampil = s.tampil === true;
    return { id: k.id, tampil, wajib: tampil && s.wajib === true };
  });
}

/** Ids of questions or slots: a bad one becomes the prefix and its position, a repeated one gets "-<index>". */
function idUnik<T extends { id: string }>(daftar: T[], awalan: string): T[] {
  const dipakai = new Set<string>();
  return daftar.map((x, i) => {
    let id = ID_SAH.test(x.id) ? x.id : `${awalan}${i + 1}`;
    while (dipakai.has(id)) id = `${id}-${i}`;
    dipakai.add(id);
    return { ...x, id };
  });
}

function pilihanJawab(v: unknown): string[] {
  const hasil: string[] = [];
  for (const p of Array.isArray(v) ? v : []) {
    const t = teks(p, 60);
    if (t && !hasil.includes(t)) hasil.push(t);
  }
  return hasil.slice(0, 12);
}

export interface HasilNormal {
  setelan: SetelanForm;
  /** Questions dropped for a blank label or a choice with fewer than two options. */
  dilewati: number;
}

export function normalkan(mentah: unknown): HasilNormal {
  const s = objek(mentah);
  const d = objek(s.desain);
  let dilewati = 0;
  const tanya: Pertanyaan[] = [];
  for (const t of (Array.isArray(s.tanya) ? s.tanya : []).map(objek).slice(0, MAKS_TANYA)) {
    const tipe = pilih<TipeTanya>(t.tipe, TIPE_TANYA, "teks");
    const q: Pertanyaan = { id: typeof t.id === "string" ? t.id : "", label: teks(t.label, 120), tipe, wajib: t.wajib === true };
    if (tipe === "pilihan") q.pilihan = pilihanJawab(t.pilihan);
    const ket = teks(t.keterangan, 200);
    if (ket) q.keterangan = ket;
    if (!q.label || (q.pilihan && q.pilihan.length < 2)) dilewati++;
    else tanya.push(q);
  }
  const foto = (Array.isArray(s.foto) ? s.foto : [])
    .map(objek)
    .slice(0, MAKS_FOTO)
    .map((f) => ({ id: typeof f.id === "string" ? f.id : "", label: teks(f.label, 80), wajib: f.wajib === true }))
    .filter((f) => f.label);
  const setelan: SetelanForm = {
    desain: {
      tema: pilih(d.tema, TEMA, "kayu"),
      kepala: pilih(d.kepala, KEPALA, "pita"),
      sudut: pilih(d.sudut, SUDUT, "bulat"),
      huruf: pilih(d.huruf, HURUF, "modern"),
      inisial: d.inisial !== false,
    },
    judul: teks(s.judul, 80) || JUDUL_BAWAAN,
    pengantar: teksAtau(s.pengantar, 600, PENGANTAR_BAWAAN),
    kolom: kolom(s.kolom),
    tanya: idUnik(tanya, "t"),
    foto: idUnik(foto, "f"),
    persetujuan: teksAtau(s.persetujuan, 600, PERSETUJUAN_BAWAAN),
    terimaKasih: teks(s.terimaKasih, 300) || TERIMA_KASIH_BAWAAN,
  };
  return { setelan, dilewati };
}

export const setelanBawaan = (): SetelanForm =>
  normalkan({ foto: [{ id: "ktp", label: "Foto KTP", wajib: false }] }).setelan;

/** The id for a new question ("t") or slot ("f"): the smallest number from the list length + 1 that is free. */
export function idBaru(daftar: readonly { id: string }[], awalan: "t" | "f"): string {
  const dipakai = new Set(daftar.map((x) => x.id));
  for (let n = daftar.length + 1; ; n++) if (!dipakai.has(`${awalan}${n}`)) return `${awalan}${n}`;
}
