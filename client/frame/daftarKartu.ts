// The cards of the two narrow-layout hubs, in their order, with the live figure some of them carry.
import type { Semua } from "../cloud/snapshot";
import type { IdHalaman } from "./daftarHalaman";

export interface Kartu {
  id: IdHalaman;
  judul: string;
  deskripsi?: string;
  angka?: (data: Semua) => string;
}

export const KARTU_CATAT: readonly Kartu[] = [
  {
    id: "master",
    judul: "Data Master",
    deskripsi: "Supplier, buyer, karyawan, kendaraan",
    angka: (d) => `${d.master.supplier.length + d.master.buyer.length + d.master.karyawan.length + d.master.kendaraan.length} data`,
  },
  { id: "kas", judul: "Kas", deskripsi: "Kas masuk & keluar, pengeluaran harian" },
  { id: "stok", judul: "Cek Stok", deskripsi: "Sisa kayu dari pembelian − penjualan ± koreksi" },
  { id: "balok", judul: "Kalkulator Balok", deskripsi: "Kubikasi balok / papan: P × L × T × batang" },
  { id: "harga", judul: "Generator Harga", deskripsi: "Atur harga massal, daftar harga, dan Purchase Order (PO)" },
  { id: "foto", judul: "Foto Laporan", deskripsi: "Foto truk / kayu dengan stempel waktu, lokasi & data muatan" },
  { id: "utang", judul: "Utang / Piutang", deskripsi: "Utang supplier, kasbon karyawan, piutang buyer" },
  { id: "upah", judul: "Upah Pekerja", deskripsi: "Harian, per m³, per mobil, BM, atau manual" },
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
    angka: (d) => `${d.riwayat.length} catatan`,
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
