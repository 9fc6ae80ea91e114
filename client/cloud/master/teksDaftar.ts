// What the "Data master" tables show: the search, the note and price columns, and the delete texts.
import { taxLabel } from "./aturanSupplier";
import { entrySize } from "./hargaKhususForm";
import { LABEL_JENIS, type Buyer, type JenisDataMaster, type Kendaraan, type Supplier } from "./rekamanMaster";

type Kontak = Supplier & Buyer;

const KOLOM_CARI_KONTAK = ["kode", "nama", "telepon", "alamat", "catatan", "nik"] as const;
const KOLOM_CARI_KENDARAAN = ["noMobil", "sopir", "catatan"] as const;

function cocok(r: object, kolom: readonly string[], cari: string): boolean {
  const t = cari.trim().toLowerCase();
  const isi = r as Record<string, unknown>;
  return !t || kolom.some((k) => String(isi[k] ?? "").toLowerCase().includes(t));
}

export function searchContacts<T extends Supplier | Buyer>(daftar: readonly T[], cari: string): T[] {
  return daftar.filter((r) => cocok(r, KOLOM_CARI_KONTAK, cari));
}

export function searchVehicles(daftar: readonly Kendaraan[], cari: string): Kendaraan[] {
  return daftar.filter((r) => cocok(r, KOLOM_CARI_KENDARAAN, cari));
}

/** A supplier's notes column: prices, person in charge, identity, tax, place, origin, bank, then the notes. */
export function supplierNotes(s: Supplier): string {
  const bagian: string[] = [];
  if (s.hargaKhusus) {
    const n = s.harga?.length ?? 0;
    bagian.push(n > 0 ? `Harga khusus ${n} jenis` : "Harga khusus (belum diisi)");
  }
  if (s.bentuk === "badan" && s.pemilik) bagian.push(`PJ: ${s.pemilik}`);
  if (s.nik) bagian.push(`NIK ${s.nik}`);
  if (s.npwp) bagian.push(`NPWP ${s.npwp}`);
  const pajak = taxLabel(s);
  if (pajak) bagian.push(pajak);
  if (s.wilayah) bagian.push(s.wilayah);
  if (s.asalKayu) bagian.push(`Asal kayu: ${s.asalKayu}`);
  if (s.bank && s.noRekening) bagian.push(`${s.bank} ${s.noRekening}${s.atasNama ? ` a.n. ${s.atasNama}` : ""}`);
  if (s.catatan) bagian.push(s.catatan);
  return bagian.join(" · ");
}

/** A buyer's price column: the summed entry sizes or "-", and the number of deductions and charges. */
export function buyerPrices(b: Buyer): string {
  const ukuran = (b.harga ?? []).reduce((n, e) => n + entrySize(e), 0);
  const penyesuaian = b.penyesuaian?.length ?? 0;
  return (ukuran > 0 ? String(ukuran) : "-") + (penyesuaian > 0 ? ` · ${penyesuaian} potongan/biaya` : "");
}

export function contactName(r: Kontak): string {
  return r.nonaktif ? `${r.nama} (nonaktif)` : r.nama;
}

/** The name a record goes by in confirmations and notices; for vehicles, the plate. */
export function recordName(jenis: JenisDataMaster, r: Supplier | Buyer | Kendaraan): string {
  return jenis === "kendaraan" ? (r as Kendaraan).noMobil : (r as Supplier).nama;
}

export function deleteQuestion(jenis: JenisDataMaster, nama: string): string {
  const portal = jenis === "supplier" ? " Akun portal supplier-nya ikut dihapus bila tidak dipakai di usaha lain." : "";
  return `Hapus ${LABEL_JENIS[jenis].toLowerCase()} "${nama}"? Ikut terhapus di semua HP tim.${portal}`;
}

export function deletedNotice(jenis: JenisDataMaster, nama: string): string {
  return `${LABEL_JENIS[jenis]} "${nama}" dihapus.`;
}

export function savedNotice(nama: string, baru: boolean): string {
  return `${nama} ${baru ? "ditambahkan" : "diperbarui"}.`;
}
