// The checks "Simpan" runs, in order; the first failing one is the message the form shows.
import { formatRupiah } from "../../format/uang";
import { parseAngka } from "../../format/masukan";
import { bacaTarifKomisi, namaMakelar } from "./komisi";
import { labelKolom, type FieldKustom, type Kolom } from "./formPembelian";
import type { CaraKomisi, JenisTransaksi, Penyesuaian } from "./rekap";

export interface IsianValidasi {
  jenis: JenisTransaksi;
  /** The party as typed. */
  pihakTeks: string;
  /** The party's name for messages: the supplier's name, "UMUM", or the buyer as typed. */
  namaPihak: string;
  supplierTerdaftar: boolean;
  kolom: readonly Kolom[];
  /** Typed values of the configurable fields; `dokumen` counts the photos. */
  nilai: { judul: string; sopir: string; noMobil: string; petugas: string; petugasBm: string; catatan: string; dokumen: number };
  kustom: readonly { field: FieldKustom; teks: string; tersimpan?: string }[];
  petugasTally: readonly string[];
  /** Employees, team members and the officers already on the record, in lower case. */
  petugasDikenal: ReadonlySet<string>;
  lunas: boolean;
  adaUtangTertaut: boolean;
  dp: number;
  nilaiAkhir: number;
  baris: readonly Penyesuaian[];
  /** Available amount per down payment id; a missing id has nothing available. */
  dpTersedia: ReadonlyMap<string, number>;
  makelar: { nama: string; cara: CaraKomisi; tarifTeks: string };
}

const TANGGAL = /^(\d{4})-(\d{2})-(\d{2})$/;

function tanggalSah(t: string): boolean {
  const m = TANGGAL.exec(t);
  if (!m) return false;
  const d = new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])));
  return d.getUTCFullYear() === Number(m[1]) && d.getUTCMonth() === Number(m[2]) - 1 && d.getUTCDate() === Number(m[3]);
}

function cekKolom(v: IsianValidasi): string | null {
  for (const k of v.kolom) {
    if (!k.tampil || !k.wajib) continue;
    if (k.id === "supplier") {
      if (!v.pihakTeks.trim()) return "Supplier wajib diisi: pilih supplier terdaftar.";
      if (!v.supplierTerdaftar) return "Supplier wajib supplier terdaftar. Daftarkan dulu di Data master.";
    } else if (k.id === "dokumen") {
      if (v.nilai.dokumen < 1) return "Dokumen lapangan wajib: unggah minimal 1 foto nota / dokumen.";
    } else if (k.id !== "noNota" && k.id !== "infoLain" && !v.nilai[k.id].trim()) {
      return `${labelKolom(k.id)} wajib diisi.`;
    }
  }
  return null;
}

function cekFormat(f: FieldKustom, teks: string, tersimpan?: string): string | null {
  const t = teks.trim();
  if (!t) return null;
  if (f.format === "rupiah" && !/^\d{1,3}(\.?\d{3})*$/.test(t)) return `${f.label}: isi dengan angka rupiah, mis. 150.000.`;
  if (f.format === "angka" && parseAngka(t) === null) return `${f.label}: isi dengan angka, mis. 12,5.`;
  if (f.format === "tanggal" && !tanggalSah(t)) return `${f.label}: tanggal tidak valid.`;
  if (f.format === "pilihan" && !(f.pilihan ?? []).includes(t) && t !== tersimpan) {
    return `${f.label}: pilih salah satu dari daftar.`;
  }
  return null;
}

function cekDp(v: IsianValidasi): string | null {
  for (const b of v.baris) {
    if (!b.panjarId || b.jenis !== "potongan") continue;
    const tersedia = v.dpTersedia.get(b.panjarId) ?? 0;
    if (tersedia <= 0) return `Uang muka ini bukan milik ${v.namaPihak} atau sudah lunas. Hapus baris "${b.label}".`;
    if (b.jumlah > tersedia) {
      return `Potong uang muka terlalu besar: sisa uang muka (DP) ${v.namaPihak} hanya ${formatRupiah(tersedia)}.`;
    }
  }
  return null;
}

function cekMakelar(v: IsianValidasi): string | null {
  const nama = namaMakelar(v.makelar.nama);
  const adaTarif = v.makelar.tarifTeks.trim() !== "";
  const tarif = bacaTarifKomisi(v.makelar.cara, v.makelar.tarifTeks);
  if (!nama && adaTarif && tarif !== 0) return "Isi nama makelar, atau kosongkan tarif komisi.";
  if (v.makelar.cara === "persen" && adaTarif && tarif === null) return "Persen komisi tidak valid: isi 0–50%, mis. 2,5.";
  if (nama && !(tarif !== null && tarif > 0)) return `Isi tarif komisi untuk ${nama}, atau kosongkan nama makelar.`;
  return null;
}

export function validasiTransaksi(v: IsianValidasi): string | null {
  if (v.jenis === "penjualan" && !v.pihakTeks.trim()) return "Isi nama buyer.";
  if (v.jenis === "pembelian") {
    const k = cekKolom(v);
    if (k) return k;
    for (const { field, teks } of v.kustom) {
      if (field.wajib && !field.sembunyi && !teks.trim()) return `${field.label} wajib diisi.`;
    }
    for (const { field, teks, tersimpan } of v.kustom) {
      const f = cekFormat(field, teks, tersimpan);
      if (f) return f;
    }
  }
  const asing = v.petugasTally.filter((n) => !v.petugasDikenal.has(n.trim().toLowerCase()));
  if (asing.length > 0) {
    return `Petugas ${asing.join(", ")} belum terdaftar. Daftarkan di Data master → Karyawan, atau hapus dari pilihan.`;
  }
  if (!v.lunas && !v.adaUtangTertaut && v.dp > Math.round(v.nilaiAkhir)) return "Pembayaran awal melebihi total.";
  return cekDp(v) ?? cekMakelar(v);
}
