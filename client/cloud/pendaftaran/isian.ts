// A registration as sent: the typed fields, the answers, consent, the village code and the labels the
// registrant saw; its check before sending, and the supplier it becomes.
import { potong } from "../../format/teks";
import { validateSupplier, type DraftSupplier } from "../master/aturanSupplier";
import type { Supplier } from "../master/rekamanMaster";
import { JENIS_BADAN, KATALOG, label, type Bentuk } from "./katalog";
import { namaTercatat } from "./namaPendaftar";
import type { SetelanForm } from "./setelan";
import { KODE_DESA } from "./wilayah/wilayah";

export interface DataPendaftaran {
  kolom: Record<string, string>;
  jawab: Record<string, string>;
  setuju: boolean;
  kodeWilayah?: string;
  label: Record<string, string>;
}

export interface FotoPendaftaran {
  id: string;
  path: string;
}

export const bentukDari = (d: Pick<DataPendaftaran, "kolom">): Bentuk => (d.kolom.bentuk === "badan" ? "badan" : "perorangan");
const kosong = (t: string | undefined) => !(t ?? "").trim();

/** The fields of the catalogue the form shows for this form of supplier, in catalogue order. */
export function kolomTampil(setelan: SetelanForm, bentuk: Bentuk) {
  const atur = new Map(setelan.kolom.map((k) => [k.id, k]));
  return KATALOG.filter((k) => atur.get(k.id)?.tampil && (!k.hanya || k.hanya === bentuk)).map((k) => ({
    ...k,
    wajib: atur.get(k.id)!.wajib,
  }));
}

/** The supplier fields a registration fills. */
export function keSupplier(d: DataPendaftaran): DraftSupplier {
  const k = d.kolom;
  const bentuk = bentukDari(d);
  const s: DraftSupplier = { id: "", nama: namaTercatat(k.nama ?? "", bentuk, k.jenisBadan), bentuk };
  for (const f of ["telepon", "alamat", "nik", "npwp", "email", "wilayah", "asalKayu", "alasHak", "bank", "noRekening", "atasNama"] as const) {
    const v = (k[f] ?? "").trim();
    if (v) s[f] = v;
  }
  if (bentuk === "badan") {
    if (!kosong(k.pemilik)) s.pemilik = k.pemilik!.trim();
    if (!kosong(k.nib)) s.nib = k.nib!.trim();
  }
  if (d.kodeWilayah && KODE_DESA.test(d.kodeWilayah)) s.kodeWilayah = d.kodeWilayah;
  return s;
}

/** The first rule a registration breaks, as the message to show; nothing when it may be sent. */
export function periksa(setelan: SetelanForm, d: DataPendaftaran, terimaFoto: boolean, foto: readonly FotoPendaftaran[]): string | null {
  const bentuk = bentukDari(d);
  for (const k of kolomTampil(setelan, bentuk)) {
    if (k.wajib && kosong(d.kolom[k.id])) return `${label(k, bentuk)} wajib diisi.`;
  }
  const s = keSupplier(d);
  const format = validateSupplier({ ...s, nama: s.nama || "Calon supplier" }, { suppliers: [], tim: [] });
  if (format && !format.includes("terdaftar") && !format.includes("dipakai")) return format;
  if (bentuk === "badan" && !(JENIS_BADAN as readonly string[]).includes(d.kolom.jenisBadan ?? "")) return "Pilih jenis badan usaha.";
  const hp = (d.kolom.telepon ?? "").replace(/[\s.-]/g, "");
  if (hp && !/^\+?\d{8,15}$/.test(hp)) return "Nomor HP tidak valid.";
  for (const t of setelan.tanya) {
    const j = (d.jawab[t.id] ?? "").trim();
    if (t.wajib && !j) return `${t.label} wajib diisi.`;
    if (!j) continue;
    if (t.tipe === "angka" && !/^-?[\d.,]+$/.test(j)) return `${t.label}: isi dengan angka.`;
    if (t.tipe === "pilihan" && !t.pilihan?.includes(j)) return `${t.label}: pilih salah satu.`;
  }
  if (terimaFoto) {
    for (const slot of setelan.foto) {
      if (slot.wajib && !foto.some((f) => f.id === slot.id)) return `${slot.label} wajib diunggah.`;
    }
  }
  if (setelan.persetujuan && !d.setuju) return "Centang pernyataan persetujuan untuk mengirim.";
  return null;
}

/** The labels of the questions and photo slots at the time of sending. */
export function labelSaatKirim(setelan: SetelanForm): Record<string, string> {
  return Object.fromEntries([...setelan.tanya, ...setelan.foto].map((x) => [x.id, x.label]));
}

/** A registered supplier that looks like the same person: same name, NIK or phone number. */
export function supplierMirip(d: DataPendaftaran, suppliers: readonly Supplier[]): Supplier | undefined {
  const digit = (t: string | undefined) => (t ?? "").replace(/\D/g, "");
  const s = keSupplier(d);
  const nama = new Set([s.nama.toLowerCase(), (d.kolom.nama ?? "").trim().replace(/\s+/g, " ").toLowerCase()].filter(Boolean));
  const nik = digit(s.nik);
  const hp = digit(s.telepon);
  return suppliers.find(
    (x) =>
      !("dihapus" in x && x.dihapus) &&
      (nama.has(x.nama.trim().toLowerCase()) || (nik.length >= 16 && digit(x.nik) === nik) || (hp.length >= 9 && digit(x.telepon) === hp)),
  );
}

/** An answer as shown: yes/no answers are stored as "ya"/"tidak". */
export const teksJawab = (v: string) => (v === "ya" ? "Ya" : v === "tidak" ? "Tidak" : v.trim());

/** The supplier's note: the answers as "label: value", joined by " · " and cut to 1000 characters. */
export function catatanPersetujuan(d: DataPendaftaran, tanyaLabel: (id: string) => string): string | undefined {
  const jawab = Object.entries(d.jawab)
    .filter(([, v]) => v.trim())
    .map(([id, v]) => `${d.label[id] ?? tanyaLabel(id)}: ${teksJawab(v)}`);
  return jawab.length ? potong(`Form registrasi · ${jawab.join(" · ")}`, 1000) : undefined;
}
