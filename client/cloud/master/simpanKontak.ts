// The records the contact and vehicle dialogs save, with the first problem as the message to show.
import type { JenisKayu } from "../../measure/jenisKayu";
import { normaliseSupplier, validateSupplier, type DraftSupplier } from "./aturanSupplier";
import { buildPrices, parsePrice, type FormHarga } from "./hargaKhususForm";
import type { AnggotaTim, Buyer, JenisKontak, Kendaraan, Penyesuaian, Supplier } from "./rekamanMaster";

export type Hasil<T> = { ok: true; rekaman: T } | { ok: false; pesan: string };

/** A deduction or charge row as typed. */
export interface FormPenyesuaian {
  id: string;
  label: string;
  jumlah: string;
  jenis: Penyesuaian["jenis"];
  perM3: boolean;
}

export interface KonteksKontak {
  /** The non-deleted records of the same kind. */
  daftar: readonly (Supplier | Buyer)[];
  lama?: Supplier | Buyer;
  tim: readonly AnggotaTim[];
  /** The species of the snapshot, for special prices. */
  jenis: readonly JenisKayu[];
  harga?: FormHarga;
  penyesuaian?: readonly FormPenyesuaian[];
  /** The code a supplier without one gets; absent while codes may not be numbered. */
  kodeBaru?: string;
}

/** Deductions and charges with an amount above 0; an empty label reads as its kind's word. */
export function buildAdjustments(baris: readonly FormPenyesuaian[]): Penyesuaian[] {
  return baris.flatMap((b) => {
    const jumlah = parsePrice(b.jumlah) ?? 0;
    if (jumlah <= 0) return [];
    const p: Penyesuaian = {
      id: b.id,
      label: b.label.trim() || (b.jenis === "potongan" ? "Potongan" : "Biaya"),
      jumlah,
      jenis: b.jenis,
    };
    if (b.perM3) p.perM3 = true;
    return [p];
  });
}

function rapikan<T extends { nama: string; telepon?: string; alamat?: string; catatan?: string }>(r: T): T {
  const hasil = { ...r, nama: r.nama.trim() };
  for (const k of ["telepon", "alamat", "catatan"] as const) {
    const t = (r[k] ?? "").trim();
    if (t) hasil[k] = t;
    else delete hasil[k];
  }
  return hasil;
}

export function buildContact(jenis: JenisKontak, draft: DraftSupplier | Buyer, k: KonteksKontak): Hasil<Supplier | Buyer> {
  const nama = draft.nama.trim();
  if (!nama) return { ok: false, pesan: "Isi nama." };
  if (jenis === "supplier") {
    const pesan = validateSupplier(draft, { suppliers: k.daftar as Supplier[], lama: k.lama as Supplier | undefined, tim: k.tim });
    if (pesan) return { ok: false, pesan };
  }
  if (k.daftar.some((r) => r.id !== draft.id && r.nama.trim().toLowerCase() === nama.toLowerCase())) {
    return { ok: false, pesan: "Nama sudah ada." };
  }
  let rekaman: Supplier | Buyer =
    jenis === "supplier" ? normaliseSupplier(draft, k.lama as Supplier | undefined, k.kodeBaru) : rapikan(draft as Buyer);
  if (jenis !== "karyawan") {
    const harga = buildPrices(k.jenis, k.harga ?? {});
    if (!harga.ok) return harga;
    rekaman = { ...rekaman, harga: harga.harga };
    if (harga.harga.length === 0) delete rekaman.harga;
  }
  if (jenis === "buyer") {
    const penyesuaian = buildAdjustments(k.penyesuaian ?? []);
    const buyer: Buyer = { ...rekaman, penyesuaian };
    if (penyesuaian.length === 0) delete buyer.penyesuaian;
    rekaman = buyer;
  }
  return { ok: true, rekaman };
}

/** A plate as stored: trimmed, blanks collapsed, upper case. */
export function normalisePlate(teks: string): string {
  return teks.trim().replace(/\s+/g, " ").toUpperCase();
}

/** The identity of a truck: "K 1234 AB", "K1234AB" and "k-1234.ab" are one truck. Empty when nothing is left. */
export function kunciPlat(teks: string): string {
  return teks.toUpperCase().replace(/[\s.-]/g, "");
}

export function buildVehicle(draft: Kendaraan, lain: readonly Kendaraan[]): Hasil<Kendaraan> {
  const noMobil = normalisePlate(draft.noMobil);
  if (!noMobil) return { ok: false, pesan: "Isi nomor mobil." };
  if (lain.some((v) => v.id !== draft.id && normalisePlate(v.noMobil ?? "") === noMobil)) {
    return { ok: false, pesan: "Nomor mobil sudah ada." };
  }
  const rekaman: Kendaraan = { ...draft, noMobil };
  for (const k of ["sopir", "catatan"] as const) {
    const t = (draft[k] ?? "").trim();
    if (t) rekaman[k] = t;
    else delete rekaman[k];
  }
  return { ok: true, rekaman };
}
