// The period report workbook of the reports page: nine sheets over the figures the page itself shows.
import { formatJumlah } from "../../format/angka";
import { tambahHari, teksTanggalLokal } from "../../format/tanggal";
import type { Desimal } from "../../format/volume";
import type { Rentang } from "../periode";
import { lewatJatuhTempo } from "../utang/nilai";
import { deskripsiUpah, skema, type Upah } from "../upah/upah";
import type { Fakta } from "../laporan/fakta";
import { urutNaik, type Laporan } from "../laporan/susunLaporan";
import { dalam, detailTeks, teks, waktu } from "../laporan/transaksi";
import type { Buku, Lembar, Nilai } from "./lembar";

type IsiLembar = Omit<Lembar, "nama" | "kepala">;
import { tanggalSel, volumeSel, waktuSel } from "./nilaiSel";

export interface IsiBukuLaporan {
  laporan: Laporan;
  /** Every wage of the branch; the sheet takes those dated in the range. */
  upah: readonly Upah[];
  rentang: Rentang;
  /** The period as the page writes it. */
  periode: string;
  perusahaan: string;
  /** The branch the page names, if any. */
  cabang?: string;
  desimal: Desimal;
  sekarang: Date;
}

const NAMA_BAWAAN = "Rimbawan";

/** "Laporan-Rimbawan_Semua.xlsx", "…_<day>.xlsx" or "…_<from>_sd_<to>.xlsx", local calendar dates. */
export function namaBerkasLaporan(r: Rentang): string {
  if (!Number.isFinite(r.awal) || !Number.isFinite(r.akhir)) return "Laporan-Rimbawan_Semua.xlsx";
  const dari = teksTanggalLokal(new Date(r.awal));
  const sampai = teksTanggalLokal(tambahHari(new Date(r.akhir), -1));
  return dari === sampai ? `Laporan-Rimbawan_${dari}.xlsx` : `Laporan-Rimbawan_${dari}_sd_${sampai}.xlsx`;
}

function bulat(n: number): number {
  return Math.round(n);
}

function kosongBilaNol(n: number): Nilai {
  return n === 0 ? "" : bulat(n);
}

function ringkasan(x: IsiBukuLaporan): IsiLembar {
  const { laporan: l, desimal: d } = x;
  const t = l.total;
  const jumlahKas = (jenis: string) => l.mutasiKas.filter((b) => b.kas.jenis === jenis).length;
  return {
    kolom: [
      { judul: "Keterangan", lebar: 32 },
      { judul: "Jumlah", lebar: 12, format: "angka" },
      { judul: "Volume (m³)", lebar: 14, format: "m3" },
      { judul: "Nilai (Rp)", lebar: 18, format: "rupiah" },
    ],
    baris: [
      ["Pembelian", t.jumlahBeli, volumeSel(t.volumeBeli, d), t.nilaiBeli],
      ["Penjualan", t.jumlahJual, volumeSel(t.volumeJual, d), t.nilaiJual],
      ["Selisih penjualan − pembelian", "—", volumeSel(t.volumeJual - t.volumeBeli, d), t.nilaiJual - t.nilaiBeli],
      ["Kas masuk", jumlahKas("masuk"), "—", l.kas.masuk],
      ["Kas keluar", jumlahKas("keluar"), "—", l.kas.keluar],
      ["Selisih kas", "—", "—", l.kas.selisih],
      ["Utang (kita berutang) — sisa", l.utang.length, "—", l.sisaUtang],
      ["Piutang (pihak lain berutang) — sisa", l.piutang.length, "—", l.sisaPiutang],
    ],
  };
}

function labaRugi(x: IsiBukuLaporan): IsiLembar {
  const { laba } = x.laporan;
  const d = x.desimal;
  const kosong = ["", "", "", ""];
  return {
    kolom: [
      { judul: "Uraian / jenis kayu", lebar: 32 },
      { judul: "Beli (m³)", lebar: 12, format: "m3" },
      { judul: "Harga beli/m³", lebar: 16, format: "rupiah" },
      { judul: "Jual (m³)", lebar: 12, format: "m3" },
      { judul: "Harga jual/m³", lebar: 16, format: "rupiah" },
      { judul: "Penjualan (Rp)", lebar: 17, format: "rupiah" },
      { judul: "HPP (Rp)", lebar: 17, format: "rupiah" },
      { judul: "Laba (Rp)", lebar: 17, format: "rupiah" },
    ],
    baris: [
      ...laba.jenis.map((j) => [
        j.jenis,
        volumeSel(j.volumeBeli, d),
        kosongBilaNol(j.hargaBeli),
        volumeSel(j.volumeJual, d),
        kosongBilaNol(j.hargaJual),
        bulat(j.nilaiJual),
        bulat(j.hpp),
        bulat(j.labaKotor),
      ]),
      ["Laba kotor", ...kosong, bulat(laba.penjualan), bulat(laba.hpp), bulat(laba.labaKotor)],
      ...laba.biaya.map((b) => [`Biaya: ${b.kategori}`, ...kosong, "", "", -bulat(b.jumlah)]),
    ],
    total: ["Laba bersih (estimasi)", ...kosong, "", "", bulat(laba.labaBersih)],
  };
}

function daftarTransaksi(x: IsiBukuLaporan, jenis: "pembelian" | "penjualan"): IsiLembar {
  const { daftar, total } = x.laporan[jenis];
  const d = x.desimal;
  const jenisKayu = (f: Fakta) => [...new Set(f.bagian.map((b) => b.jenis))].join(", ");
  return {
    kolom: [
      { judul: "No", lebar: 5, format: "angka" },
      { judul: "Tanggal", lebar: 12, format: "tanggal" },
      { judul: "No. nota", lebar: 18 },
      { judul: jenis === "pembelian" ? "Supplier" : "Buyer", lebar: 22 },
      { judul: "Jenis kayu", lebar: 18 },
      { judul: "Batang", lebar: 9, format: "angka" },
      { judul: "Volume (m³)", lebar: 13, format: "m3" },
      { judul: "Nilai (Rp)", lebar: 16, format: "rupiah" },
      { judul: "No. mobil", lebar: 12 },
      { judul: "Sopir", lebar: 14 },
      { judul: "Judul rekap", lebar: 24 },
      { judul: "Catatan", lebar: 24 },
    ],
    baris: daftar.map((f, i) => [
      i + 1,
      tanggalSel(f.t.tanggal),
      detailTeks(f.t, "noNota"),
      detailTeks(f.t, "pihak"),
      jenisKayu(f),
      f.batang,
      volumeSel(f.volume, d),
      f.nilai,
      detailTeks(f.t, "noMobil"),
      detailTeks(f.t, "sopir"),
      teks(f.t.judul),
      detailTeks(f.t, "catatan"),
    ]),
    total:
      daftar.length > 0
        ? ["", "Jumlah", `${daftar.length} transaksi`, "", "", total.batang, volumeSel(total.volume, d), total.nilai]
        : undefined,
  };
}

function kas(x: IsiBukuLaporan): IsiLembar {
  const { mutasiKas, kas: t } = x.laporan;
  return {
    kolom: [
      { judul: "Tanggal", lebar: 12, format: "tanggal" },
      { judul: "Jenis", lebar: 9 },
      { judul: "Kategori", lebar: 20 },
      { judul: "Catatan", lebar: 34 },
      { judul: "Masuk (Rp)", lebar: 16, format: "rupiah" },
      { judul: "Keluar (Rp)", lebar: 16, format: "rupiah" },
    ],
    baris: mutasiKas.map(({ kas: k }) => {
      const masuk = k.jenis === "masuk";
      return [tanggalSel(k.tanggal), masuk ? "Masuk" : "Keluar", k.kategori, k.catatan, masuk ? k.jumlah : "", masuk ? "" : k.jumlah];
    }),
    total: mutasiKas.length > 0 ? ["Jumlah", "", "", `Selisih ${formatJumlah(t.selisih)}`, t.masuk, t.keluar] : undefined,
  };
}

function utangPiutang(x: IsiBukuLaporan): IsiLembar {
  const daftar = urutNaik([...x.laporan.utang, ...x.laporan.piutang], (b) => waktu(b.utang));
  const jumlah = (ambil: (b: (typeof daftar)[number]) => number) => daftar.reduce((s, b) => s + ambil(b), 0);
  const status = (b: (typeof daftar)[number]) =>
    b.sisa <= 0 ? "Lunas" : lewatJatuhTempo(b.utang, x.sekarang) ? "Lewat jatuh tempo" : "Belum lunas";
  return {
    kolom: [
      { judul: "Tanggal", lebar: 12, format: "tanggal" },
      { judul: "Jenis", lebar: 9 },
      { judul: "Pihak", lebar: 22 },
      { judul: "Jumlah (Rp)", lebar: 16, format: "rupiah" },
      { judul: "Dibayar (Rp)", lebar: 16, format: "rupiah" },
      { judul: "Sisa (Rp)", lebar: 16, format: "rupiah" },
      { judul: "Jatuh tempo", lebar: 12, format: "tanggal" },
      { judul: "Status", lebar: 16 },
      { judul: "Catatan", lebar: 26 },
    ],
    baris: daftar.map((b) => [
      tanggalSel(b.utang.tanggal),
      b.utang.arah === "utang" ? "Utang" : "Piutang",
      b.utang.pihak,
      b.utang.jumlah,
      b.dibayar,
      b.sisa,
      tanggalSel(b.utang.jatuhTempo),
      status(b),
      b.utang.catatan,
    ]),
    total:
      daftar.length > 0
        ? ["Jumlah", "", "", jumlah((b) => b.utang.jumlah), jumlah((b) => b.dibayar), jumlah((b) => b.sisa)]
        : undefined,
  };
}

function upah(x: IsiBukuLaporan, daftar: readonly Upah[]): IsiLembar {
  const total = daftar.reduce((s, u) => s + u.jumlah, 0);
  const belum = daftar.reduce((s, u) => s + (u.dibayar ? 0 : u.jumlah), 0);
  return {
    kolom: [
      { judul: "No", lebar: 5, format: "angka" },
      { judul: "Tanggal", lebar: 12, format: "tanggal" },
      { judul: "Pekerja", lebar: 22 },
      { judul: "Cara hitung", lebar: 12 },
      { judul: "Rincian", lebar: 30 },
      { judul: "Upah (Rp)", lebar: 15, format: "rupiah" },
      { judul: "Status", lebar: 14 },
      { judul: "Tanggal bayar", lebar: 13, format: "tanggal" },
      { judul: "Catatan", lebar: 24 },
    ],
    baris: daftar.map((u, i) => [
      i + 1,
      tanggalSel(u.tanggal),
      u.pekerja,
      skema(u.skema).label,
      u.skema === "manual" ? "" : deskripsiUpah(u, x.desimal),
      u.jumlah,
      u.dibayar ? "Dibayar" : "Belum dibayar",
      tanggalSel(u.dibayar?.tanggal),
      u.catatan,
    ]),
    total: ["", "Jumlah", `${daftar.length} catatan`, "", `belum dibayar Rp ${formatJumlah(belum)}`, total],
  };
}

function perJenisKayu(x: IsiBukuLaporan): IsiLembar {
  const { perJenis, total, transaksi } = x.laporan;
  const d = x.desimal;
  return {
    kolom: [
      { judul: "Jenis kayu", lebar: 22 },
      { judul: "Rekap", lebar: 9, format: "angka" },
      { judul: "Batang", lebar: 10, format: "angka" },
      { judul: "Volume (m³)", lebar: 14, format: "m3" },
      { judul: "Porsi volume", lebar: 12, format: "persen" },
      { judul: "Nilai (Rp)", lebar: 18, format: "rupiah" },
    ],
    baris: perJenis.map((j) => [j.jenis, j.rekap, j.batang, volumeSel(j.volume, d), total.volume > 0 ? j.volume / total.volume : 0, bulat(j.nilai)]),
    total: ["Jumlah", transaksi.length, total.batang, volumeSel(total.volume, d), "", bulat(total.nilai)],
  };
}

function mitra(x: IsiBukuLaporan): IsiLembar {
  const { peringkatBuyer, peringkatSupplier } = x.laporan.laba;
  const d = x.desimal;
  const baris = (jenis: string, daftar: typeof peringkatBuyer) =>
    daftar.map((p, i) => [jenis, i + 1, p.nama, p.transaksi, volumeSel(p.volume, d), bulat(p.nilai), waktuSel(p.terakhir)]);
  return {
    kolom: [
      { judul: "Jenis", lebar: 10 },
      { judul: "Peringkat", lebar: 10, format: "angka" },
      { judul: "Nama", lebar: 26 },
      { judul: "Transaksi", lebar: 11, format: "angka" },
      { judul: "Volume (m³)", lebar: 13, format: "m3" },
      { judul: "Nilai (Rp)", lebar: 17, format: "rupiah" },
      { judul: "Transaksi terakhir", lebar: 16, format: "tanggal" },
    ],
    baris: [...baris("Buyer", peringkatBuyer), ...baris("Supplier", peringkatSupplier)],
  };
}

export function bukuLaporan(x: IsiBukuLaporan): Buku {
  const perusahaan = x.perusahaan.trim() || NAMA_BAWAAN;
  const periode = `Periode: ${x.periode}${x.cabang ? ` · ${x.cabang}` : ""}`;
  const upahPeriode = urutNaik(
    x.upah.filter((u) => dalam(waktu(u), x.rentang)),
    waktu,
  );
  const lembar: (readonly [string, string, IsiLembar])[] = [
    ["Ringkasan", "Laporan Ringkasan Usaha", ringkasan(x)],
    ["Laba Rugi", "Laporan Laba Rugi (estimasi)", labaRugi(x)],
    ["Pembelian", "Laporan Pembelian", daftarTransaksi(x, "pembelian")],
    ["Penjualan", "Laporan Penjualan", daftarTransaksi(x, "penjualan")],
    ["Kas", "Laporan Kas", kas(x)],
    ["Utang & Piutang", "Laporan Utang & Piutang", utangPiutang(x)],
    ...(upahPeriode.length > 0 ? [["Upah", "Laporan Upah Pekerja", upah(x, upahPeriode)] as const] : []),
    ["Per Jenis Kayu", "Laporan Per Jenis Kayu", perJenisKayu(x)],
    ["Mitra", "Ranking Buyer & Supplier", mitra(x)],
  ];
  return {
    judul: `Laporan ${perusahaan}`,
    lembar: lembar.map(([nama, judul, isi]) => ({ nama, kepala: [judul, perusahaan, periode], ...isi })),
  };
}
