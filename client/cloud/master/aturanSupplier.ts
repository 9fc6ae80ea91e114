// The checks a supplier passes before it is saved, and the form it is saved in. Uniqueness is checked
// against the device's snapshot only; the backend keeps codes inside the record and has no index on them.
import { formatMaks } from "../../format/angka";
import { displayName } from "./kodeSupplier";
import { UMUM } from "./cariSupplier";
import type { AnggotaTim, Supplier } from "./rekamanMaster";

/** A supplier as edited: the tax rate is still the typed percent text. */
export type DraftSupplier = Omit<Supplier, "tarifPph"> & { tarifPph?: string | number };

/** A typed percent ("2,5%") from 0 to 100, or nothing. */
export function parsePercent(teks: string | number | undefined): number | null {
  if (typeof teks === "number") return Number.isFinite(teks) && teks >= 0 && teks <= 100 ? teks : null;
  const t = (teks ?? "").replace(/%/g, "").trim().replace(",", ".");
  if (!/^(\d+\.?\d*|\.\d+)$/.test(t)) return null;
  const n = Number(t);
  return n <= 100 ? n : null;
}

const angka = (t: string | undefined) => (t ?? "").replace(/\D/g, "");
const isi = (t: string | undefined) => (t ?? "").trim();
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const REKENING = /^[\d\s.-]+$/;

const IDENTITAS = [
  { kolom: "email", label: "Email" },
  { kolom: "nik", label: "NIK" },
  { kolom: "npwp", label: "NPWP" },
  { kolom: "nib", label: "NIB" },
  { kolom: "noRekening", label: "Nomor rekening" },
] as const;

type KolomIdentitas = (typeof IDENTITAS)[number]["kolom"];

/** The value identity clashes compare: e-mails in lower case, numbers by their digits (short ones not at all). */
function identitas(s: DraftSupplier, kolom: KolomIdentitas): string {
  if (kolom === "email") return isi(s.email).toLowerCase();
  if (kolom === "nib" && s.bentuk !== "badan") return "";
  const d = angka(s[kolom]);
  return d.length >= 6 ? d : "";
}

export interface KonteksValidasi {
  /** The non-deleted suppliers of the company (the edited one among them or not). */
  suppliers: readonly Supplier[];
  /** The supplier as stored, when it is being changed. */
  lama?: Supplier;
  /** The company's team; an active supplier may not use a staff account's e-mail. */
  tim: readonly AnggotaTim[];
}

/** The first rule the supplier breaks, as the message to show; nothing when it may be saved. */
export function validateSupplier(s: DraftSupplier, k: KonteksValidasi): string | null {
  const nama = isi(s.nama);
  const lain = k.suppliers.filter((x) => x.id !== s.id);
  if (!nama) return "Isi nama supplier.";
  if (s.pph === "khusus" && parsePercent(s.tarifPph) === null) return "Isi tarif PPh khusus (0–100%).";
  if (nama.toLowerCase() === UMUM.toLowerCase()) {
    return `"${UMUM}" dipakai untuk supplier tidak terdaftar. Pakai nama lain.`;
  }
  if (lain.some((x) => isi(x.nama).toLowerCase() === nama.toLowerCase())) return `Supplier "${nama}" sudah terdaftar.`;
  const kode = isi(s.kode).toUpperCase();
  if (kode && lain.some((x) => isi(x.kode).toLowerCase() === kode.toLowerCase())) {
    return `Kode ${kode} sudah dipakai supplier lain.`;
  }
  if (isi(s.nik) && angka(s.nik).length !== 16) return "NIK harus 16 angka.";
  const npwp = angka(s.npwp).length;
  if (isi(s.npwp) && npwp !== 15 && npwp !== 16) return "NPWP harus 15 atau 16 angka.";
  if (isi(s.email) && !EMAIL.test(isi(s.email))) return "Format email tidak valid.";
  if (isi(s.noRekening) && !REKENING.test(isi(s.noRekening))) return "Nomor rekening hanya angka.";
  // The number is kept only for a business, so a value left over from switching the form does not block.
  if (s.bentuk === "badan" && isi(s.nib) && angka(s.nib).length !== 13) return "NIB harus 13 angka.";
  if (s.portal && !isi(s.email)) return "Isi email supplier untuk memberi akses portal supplier.";
  for (const { kolom, label } of IDENTITAS) {
    const nilai = identitas(s, kolom);
    if (!nilai || (k.lama && identitas(k.lama, kolom) === nilai)) continue;
    const sama = lain.find((x) => identitas(x, kolom) === nilai);
    if (sama) {
      const nonaktif = sama.nonaktif ? " (nonaktif — aktifkan lagi supplier itu bila orangnya sama)" : "";
      return `${label} ini sudah dipakai supplier "${displayName(sama)}"${nonaktif}.`;
    }
  }
  const email = isi(s.email).toLowerCase();
  if (!s.nonaktif && email && k.tim.some((a) => isi(a.email).toLowerCase() === email)) {
    return "Email ini dipakai akun staf usaha ini. Staf tidak bisa sekaligus menjadi supplier aktif — pakai email lain, atau nonaktifkan supplier ini.";
  }
  return null;
}

const TEKS_OPSIONAL = [
  "kode",
  "pemilik",
  "nik",
  "npwp",
  "email",
  "wilayah",
  "asalKayu",
  "alasHak",
  "bank",
  "noRekening",
  "atasNama",
  "telepon",
  "alamat",
  "catatan",
] as const;

/**
 * The record to store: texts trimmed and empty ones left out, the code upper-cased (or `kodeBaru` when there is
 * none and one may be given), flags only when on, the tax choice only when complete, and the region code only
 * while the place text is the one it was chosen with.
 */
export function normaliseSupplier(s: DraftSupplier, lama: Supplier | undefined, kodeBaru?: string): Supplier {
  const hasil: Supplier = { ...s, nama: isi(s.nama), tarifPph: undefined };
  for (const kolom of TEKS_OPSIONAL) {
    const nilai = isi(s[kolom]);
    if (nilai) hasil[kolom] = nilai;
    else delete hasil[kolom];
  }
  if (hasil.kode) hasil.kode = hasil.kode.toUpperCase();
  else if (kodeBaru) hasil.kode = kodeBaru;
  for (const flag of ["nonaktif", "hargaKhusus", "portal"] as const) if (!s[flag]) delete hasil[flag];
  hasil.bentuk = s.bentuk === "badan" ? "badan" : "perorangan";
  const nib = isi(s.nib);
  if (hasil.bentuk === "badan" && nib) hasil.nib = nib;
  else delete hasil.nib;
  const tarif = parsePercent(s.tarifPph);
  delete hasil.tarifPph;
  if (s.pph === "tidak") hasil.pph = "tidak";
  else if (s.pph === "khusus" && tarif !== null) {
    hasil.pph = "khusus";
    hasil.tarifPph = tarif;
  } else delete hasil.pph;
  // A new record (an approved registration) brings the place and its code together.
  if (!hasil.wilayah || (lama && hasil.wilayah !== isi(lama.wilayah))) delete hasil.kodeWilayah;
  return hasil;
}

/** "Tanpa PPh", "PPh 2,5%", or nothing when the supplier follows the company setting. */
export function taxLabel(s: Supplier): string {
  if (s.pph === "tidak") return "Tanpa PPh";
  if (s.pph === "khusus" && typeof s.tarifPph === "number") return `PPh ${formatMaks(s.tarifPph, 2)}%`;
  return "";
}
