// Saving a purchase or sale: the record, then what it books. The backend has no transaction spanning these
// writes, so each step re-reads the links (by `rekapId`) from the snapshot and every new record takes an id
// lent for the whole submission: pressing "Simpan" again after a half-done save finishes it and writes
// nothing twice.
import { entriKas, gabungCatatan, kasTertaut, type EntriKas } from "../../books/booking/kas";
import { lunasiPanjar } from "../../books/booking/pelunasanPanjar";
import { utangBaru, type Utang } from "../../books/booking/utang";
import type { Semua } from "../../cloud/snapshot";
import { terjemahkanGalat } from "../../cloud/terjemahGalat";
import { formatRupiah } from "../../format/uang";
import type { Rekaman } from "../../cloud/tabel";
import { syncMillCosts } from "./biayaPabrik";
import { rencanaIkutTotal } from "./ikutTotal";
import type { JenisKayu } from "../jenisKayu";
import { bagianRekap } from "../kalkulator/ubahHitungan";
import { specLines } from "../spek";
import { cariBuyer, cariKendaraan } from "./pihak";
import { nilaiTransaksi, type DetailTransaksi, type JenisTransaksi, type Rekap } from "./rekap";

export interface Toko {
  simpan(tabel: string, rekaman: Rekaman, jenis?: string): Promise<Rekaman>;
  hapus(tabel: string, id: string, jenis?: string): Promise<void>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}

export interface Pembayaran {
  lunas: boolean;
  /** Paid now on an unpaid transaction, whole rupiah. */
  dp: number;
  hariTempo: number;
}

export interface IsiSimpan {
  jenis: JenisTransaksi;
  /** The record the form was opened with. */
  dasar: Rekap;
  baru: boolean;
  judul: string;
  nilai: number;
  rincian: Rekap["rincian"];
  nilaiAkhir: number;
  lampiran?: unknown[];
  /** The details the form edits; every other detail of the record is kept. */
  transaksi: DetailTransaksi;
  bayar: Pembayaran;
  kasOtomatis: boolean;
}

export interface KonteksSimpan {
  /** The whole company snapshot as it is now. */
  semua: Semua;
  toko: Toko;
  /** Ids lent for this submission (IdPengajuan). */
  id: (bagian: string) => string;
  sekarang: Date;
  /** Takes the next note number; asked only when the record has none yet. */
  nomorNota: () => Promise<string>;
}

export interface HasilSimpan {
  rekap: Rekap;
  /** Steps that did not go through while the save itself did (a refused delete of a cost entry). */
  peringatan: string[];
}

const HARI_MS = 86_400_000;

function susunRekap(isi: IsiSimpan, noNota: string, waktuTransaksi: string | undefined, jenis: readonly JenisKayu[]): Rekap {
  const { dasar } = isi;
  const transaksi: DetailTransaksi = { ...dasar.transaksi, ...isi.transaksi, noNota };
  if (transaksi.noMobil) transaksi.noMobil = transaksi.noMobil.trim().toUpperCase();
  const r: Rekap = {
    ...dasar,
    judul: isi.judul,
    status: isi.jenis,
    transaksi,
    nilai: isi.nilai,
    rincian: isi.rincian ?? [],
    nilaiAkhir: isi.nilaiAkhir,
  };
  if (waktuTransaksi) r.waktuTransaksi = waktuTransaksi;
  if (isi.lampiran) r.lampiran = isi.lampiran;
  const bagian = bagianRekap(r as Rekaman);
  const spek = bagian.length > 0 ? specLines(bagian, jenis) : null;
  if (spek) r.spek = spek;
  if (!r.spek || r.spek.length === 0) delete r.spek;
  return r;
}

async function simpanMaster(isi: IsiSimpan, k: KonteksSimpan) {
  const t = isi.transaksi;
  const nama = (t.pihak ?? "").trim();
  if (isi.jenis === "penjualan" && nama && !cariBuyer(k.semua.master.buyer, nama)) {
    await k.toko.simpan("master", { id: k.id("buyer"), nama, telepon: "", alamat: "", catatan: "" }, "buyer");
  }
  const plat = (t.noMobil ?? "").trim().toUpperCase();
  if (plat && !cariKendaraan(k.semua.master.kendaraan, plat)) {
    const kendaraan = { id: k.id("kendaraan"), noMobil: plat, sopir: (t.sopir ?? "").trim(), catatan: "" };
    await k.toko.simpan("master", kendaraan, "kendaraan");
  }
}

export async function simpanTransaksi(isi: IsiSimpan, k: KonteksSimpan): Promise<HasilSimpan> {
  const sekarang = k.sekarang.toISOString();
  const rekapId = isi.dasar.id;
  const tersimpan = k.semua.riwayat.find((r) => r.id === rekapId) as Rekap | undefined;
  // A number once given never changes; a retry finds the one its first attempt wrote.
  const noNota = isi.dasar.transaksi?.noNota?.trim() || tersimpan?.transaksi?.noNota?.trim() || (await k.nomorNota());

  // The moment a record first became a purchase or sale; a retry keeps the one its first attempt wrote.
  const waktu = isi.dasar.waktuTransaksi ?? tersimpan?.waktuTransaksi ?? (isi.baru ? sekarang : undefined);
  const rekap = susunRekap(isi, noNota, waktu, k.semua.jenis as unknown as JenisKayu[]);
  await k.toko.simpan("rekap", rekap as Rekaman);
  await simpanMaster(isi, k);

  let utang = k.semua.utang as Utang[];
  let kas = k.semua.kas as EntriKas[];
  const idUtang = k.id("utang");
  const idKas = k.id("kas");
  // Links that existed before this submission; what an earlier attempt of it wrote is its own.
  const utangTertaut = utang.filter((u) => u.rekapId === rekapId && !u.dihapus && u.id !== idUtang);
  const kasSudahAda = kasTertaut(kas, rekapId).filter((e) => e.id !== idKas);

  if (!isi.baru) {
    // Links at the total the form began with follow, and so do links that a half-done earlier attempt already
    // moved to the total it stored.
    const lama = [nilaiTransaksi(isi.dasar), ...(tersimpan ? [nilaiTransaksi(tersimpan)] : [])];
    for (const nilaiLama of lama) {
      const ikut = rencanaIkutTotal(isi.jenis, rekapId, nilaiLama, isi.nilaiAkhir, utang, kas);
      for (const u of ikut.utang) await k.toko.simpan("utang", u as Rekaman);
      for (const e of ikut.kas) await k.toko.simpan("kas", e as Rekaman);
      utang = utang.map((u) => ikut.utang.find((x) => x.id === u.id) ?? u);
      kas = kas.map((e) => ikut.kas.find((x) => x.id === e.id) ?? e);
    }
  }

  for (const u of lunasiPanjar(utang, k.semua.riwayat as Rekap[], { ganti: rekap })) {
    await k.toko.simpan("utang", u as Rekaman);
  }

  const total = Math.round(isi.nilaiAkhir);
  const dp = isi.bayar.lunas ? 0 : Math.max(0, Math.floor(isi.bayar.dp));
  const tulisUtang = !isi.bayar.lunas && utangTertaut.length === 0 && total > 0;
  const stempel = k.toko.penandaBaru(rekap.cabangId);
  if (tulisUtang) {
    const jatuhTempo =
      isi.bayar.hariTempo > 0 ? new Date(k.sekarang.getTime() + isi.bayar.hariTempo * HARI_MS).toISOString() : undefined;
    const u = utangBaru({
      id: idUtang,
      arah: isi.jenis === "pembelian" ? "utang" : "piutang",
      tipePihak: isi.jenis === "pembelian" ? "supplier" : "buyer",
      pihak: rekap.transaksi?.pihak ?? "",
      jumlah: total,
      tanggal: sekarang,
      jatuhTempo,
      catatan: `${isi.jenis === "pembelian" ? "Pembelian" : "Penjualan"}: ${rekap.judul ?? ""}`,
      rekapId,
      pembayaranAwal: { id: k.id("utang:dp"), jumlah: dp },
      stempel,
    });
    await k.toko.simpan("utang", u as Rekaman);
  }

  const jumlahKas = utangTertaut.length > 0 ? 0 : isi.bayar.lunas ? total : dp;
  if (isi.kasOtomatis && kasSudahAda.length === 0 && jumlahKas > 0) {
    const e = entriKas({
      id: idKas,
      tanggal: sekarang,
      jenis: isi.jenis === "pembelian" ? "keluar" : "masuk",
      jumlah: jumlahKas,
      kategori: isi.jenis === "pembelian" ? "Pembelian kayu" : "Penjualan kayu",
      catatan: gabungCatatan([noNota, rekap.transaksi?.pihak, tulisUtang ? "DP" : ""]),
      stempel,
      tautan: { rekapId },
    });
    await k.toko.simpan("kas", e as Rekaman);
  }

  const biaya = syncMillCosts(kas, rekap, isi.jenis, {
    tanggal: sekarang,
    stempel,
    idBaru: (rowId) => k.id(`biaya:${rowId}`),
  });
  for (const e of biaya.tulis) await k.toko.simpan("kas", e as Rekaman);
  const peringatan: string[] = [];
  for (const e of biaya.hapus) {
    try {
      await k.toko.hapus("kas", e.id);
    } catch (g) {
      const sebab = typeof g === "string" ? g : terjemahkanGalat(g);
      peringatan.push(`Kas biaya "${e.kategori}" ${formatRupiah(e.jumlah)} tidak terhapus: ${sebab}`);
    }
  }
  return { rekap, peringatan };
}

/** After a transaction is deleted, the advances it deducted are settled again without it. */
export async function lunasiSetelahHapus(semua: Semua, rekapId: string, toko: Pick<Toko, "simpan">): Promise<void> {
  for (const u of lunasiPanjar(semua.utang as Utang[], semua.riwayat as Rekap[], { tanpa: rekapId })) {
    await toko.simpan("utang", u as Rekaman);
  }
}
