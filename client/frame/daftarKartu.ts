// The cards of the two narrow-layout hubs, in their order, with the live figure some of them carry. Each
// figure is computed by the same helper its page uses, so the card and the page never disagree.
import type { EntriKas } from "../books/booking/kas";
import type { Utang } from "../books/booking/utang";
import { totalKas } from "../books/kas/total";
import { hitungStok, totalStok } from "../books/stok/hitungStok";
import { belumDibayar } from "../books/upah/riwayat";
import type { Upah } from "../books/upah/upah";
import { ringkasanUtang } from "../books/utang/nilai";
import type { Semua } from "../cloud/snapshot";
import type { Rekaman } from "../cloud/tabel";
import { formatJumlah } from "../format/angka";
import { formatRupiah } from "../format/uang";
import { formatVolume, type Desimal } from "../format/volume";
import { daftarTab } from "../measure/balok/tab";
import type { IdHalaman } from "./daftarHalaman";

/** What the hub figures are read from. */
export interface DataHub {
  /** The branch-filtered snapshot. */
  data: Semua;
  /** The branch's stock corrections, kept out of the transaction list. */
  koreksiStok: readonly Rekaman[];
  desimal: Desimal;
  /** Debts overdue or due today: the count the menu badge of the debts page shows. */
  jatuhTempo: number;
}

export interface Kartu {
  id: IdHalaman;
  judul: string;
  deskripsi?: string;
  angka?: (d: DataHub) => string;
}

function angkaKas(d: DataHub): string {
  return `Saldo ${formatRupiah(totalKas(d.data.kas as unknown as EntriKas[]).selisih)}`;
}

function angkaStok(d: DataHub): string {
  const { sisaVol, sisaBtg } = totalStok(hitungStok(d.data.riwayat, d.koreksiStok, d.data.produksi));
  return `${formatVolume(sisaVol, d.desimal)} m³ · ${formatJumlah(sisaBtg)} btg`;
}

function angkaBalok(d: DataHub): string {
  const tab = daftarTab(d.data.master.balok);
  return `${tab.length} tab · ${tab
    .slice(0, 3)
    .map((t) => t.nama)
    .join(", ")}`;
}

function angkaUtang(d: DataHub): string {
  const r = ringkasanUtang((d.data.utang as unknown as Utang[]).filter((u) => !u.dihapus));
  const teks = `Utang ${formatRupiah(r.sisaUtang)} · Piutang ${formatRupiah(r.sisaPiutang)}`;
  return d.jatuhTempo > 0 ? `${teks} · ⚠ ${d.jatuhTempo} jatuh tempo` : teks;
}

function angkaUpah(d: DataHub): string {
  const upah = (d.data.upah as unknown as Upah[]).filter((u) => !u.dihapus);
  const r = belumDibayar(upah);
  return r.belum > 0 ? `Belum dibayar ${formatRupiah(r.belum)} · ${r.pekerja} orang` : `${upah.length} catatan`;
}

export const KARTU_CATAT: readonly Kartu[] = [
  {
    id: "master",
    judul: "Data Master",
    deskripsi: "Supplier, buyer, karyawan, kendaraan",
    angka: ({ data: { master: m } }) => `${m.supplier.length + m.buyer.length + m.karyawan.length + m.kendaraan.length} data`,
  },
  { id: "kas", judul: "Kas", deskripsi: "Kas masuk & keluar, pengeluaran harian", angka: angkaKas },
  { id: "stok", judul: "Cek Stok", deskripsi: "Sisa kayu dari pembelian − penjualan ± koreksi", angka: angkaStok },
  { id: "balok", judul: "Kalkulator Balok", deskripsi: "Kubikasi balok / papan: P × L × T × batang", angka: angkaBalok },
  { id: "harga", judul: "Generator Harga", deskripsi: "Atur harga massal, daftar harga, dan Purchase Order (PO)" },
  { id: "foto", judul: "Foto Laporan", deskripsi: "Foto truk / kayu dengan stempel waktu, lokasi & data muatan" },
  { id: "utang", judul: "Utang / Piutang", deskripsi: "Utang supplier, kasbon karyawan, piutang buyer", angka: angkaUtang },
  { id: "upah", judul: "Upah Pekerja", deskripsi: "Harian, per m³, per mobil, BM, atau manual", angka: angkaUpah },
  { id: "gaji", judul: "Gaji & Kasbon", deskripsi: "Gaji bulanan karyawan tetap, slip gaji, potongan kasbon otomatis" },
  { id: "muatan", judul: "Laba per Muatan", deskripsi: "Beli, ongkos, dan jual dalam satu pengiriman" },
  { id: "makelar", judul: "Komisi Makelar", deskripsi: "Komisi per m³ / nota / persen dan sisa yang belum dibayar" },
  { id: "armada", judul: "Armada", deskripsi: "Biaya truk sendiri per rit & per m³" },
  { id: "produksi", judul: "Produksi Sawmill", deskripsi: "Rendemen & stok kayu olahan" },
  { id: "veneer", judul: "Produksi Veneer", deskripsi: "Kupas, pengeringan, grading & stok veneer" },
  {
    id: "riwayat",
    judul: "Riwayat",
    deskripsi: "Draft, pembelian, dan penjualan tersimpan",
    angka: (d) => `${d.data.riwayat.length} catatan`,
  },
];

export const GRUP_MENU: readonly { judul: string; kartu: readonly Kartu[] }[] = [
  {
    judul: "Usaha",
    kartu: [
      { id: "tim", judul: "Tim & Cabang", deskripsi: "Anggota, kode undangan, cabang, hak akses" },
      { id: "jenis", judul: "Jenis Kayu & Harga", deskripsi: "Varian, rentang diameter, kelas harga" },
      { id: "notifikasi", judul: "Notifikasi", deskripsi: "Aktivitas tim" },
      { id: "jejak", judul: "Riwayat Aktivitas", deskripsi: "Siapa menambah, mengubah, atau menghapus data" },
    ],
  },
  {
    judul: "Pengaturan",
    kartu: [
      {
        id: "pengaturan",
        judul: "Nota, Label & Akun",
        deskripsi: "Kepala nota, kertas, template label, identitas, kata sandi, perangkat",
      },
    ],
  },
  { judul: "Platform", kartu: [{ id: "admin", judul: "Admin Platform" }] },
];
