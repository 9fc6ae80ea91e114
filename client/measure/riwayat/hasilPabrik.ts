// The mill's own count of a sale delivered to it: it replaces the sale's value, and the difference goes to
// the buyer's receivable, or to a new debt when the sale has none. Every write is planned here and done by
// the caller, one record at a time.
import { dibayar, utangBaru, type Utang } from "../../books/booking/utang";
import { parseAngka } from "../../format/masukan";
import { formatRupiah } from "../../format/uang";
import { finalValue, nilaiTransaksi, type DetailTransaksi, type Rekap } from "../transaksi/rekap";
import { ukuranRekap } from "../ukuranRekap";

export type HasilPabrik = {
  id: string;
  tanggal: string;
  batang: number;
  volume: number;
  nilai: number;
  catatan: string;
};

export interface Angka3 {
  batang: number;
  volume: number;
  nilai: number;
}

export const PESAN_ISIAN_SALAH = "Isi total batang, volume (m³), dan nominal dengan angka yang benar.";

const CATATAN_SELISIH = /^(Kurang|Lebih) bayar hasil pabrik/;

function angka(n: unknown): n is number {
  return typeof n === "number" && Number.isFinite(n);
}

/** Readable results of the sale, oldest first; the last is in force. */
export function daftarHasil(r: { transaksi?: { revisiHasil?: readonly Record<string, unknown>[] } }): HasilPabrik[] {
  const daftar = Array.isArray(r.transaksi?.revisiHasil) ? r.transaksi.revisiHasil : [];
  return daftar.map((h) => ({
    id: String(h.id ?? ""),
    tanggal: typeof h.tanggal === "string" ? h.tanggal : "",
    batang: angka(h.batang) ? h.batang : 0,
    volume: angka(h.volume) ? h.volume : 0,
    nilai: angka(h.nilai) ? h.nilai : 0,
    catatan: typeof h.catatan === "string" ? h.catatan : "",
  }));
}

/**
 * What left our yard: the tally's logs and the sawn-timber parts' pieces with their volume, and the wood
 * value at the agreed prices.
 */
export function dikirim(r: Pick<Rekap, "items" | "nilai" | "harga"> & { balok?: unknown }): Angka3 {
  const t = ukuranRekap(r);
  const nilai = angka(r.nilai) ? r.nilai : t.volume * (angka(r.harga) ? r.harga : 0);
  return { batang: t.batang, volume: t.volume, nilai };
}

/** The form's starting figures: the result in force, else what was shipped. */
export function isianAwal(r: Rekap): Angka3 {
  const akhir = daftarHasil(r).at(-1);
  return akhir ?? dikirim(r);
}

/**
 * The three typed figures, or null when one is empty, unreadable, negative or not finite: an empty value
 * must never pass as Rp 0, which would wipe the sale's value and cut the receivable.
 */
export function bacaIsian(teks: { batang: string; volume: string; nilai: string }): Angka3 | null {
  const batang = parseAngka(teks.batang.replace(/\./g, ""));
  const volume = bacaVolume(teks.volume);
  const nilai = parseAngka(teks.nilai.replace(/^\s*rp\.?/i, ""));
  if (batang === null || volume === null || nilai === null) return null;
  const hasil = { batang: Math.round(batang), volume, nilai: Math.round(nilai) };
  return hasil.batang >= 0 && hasil.volume >= 0 && hasil.nilai >= 0 ? hasil : null;
}

/** A volume with a decimal comma (points then group thousands); null when unreadable or negative. */
export function bacaVolume(teks: string): number | null {
  const v = parseAngka(teks);
  return v !== null && v >= 0 ? v : null;
}

/** Shipped value ÷ shipped volume; null without a shipped volume. */
export function hargaAcuan(r: Rekap): number | null {
  const k = dikirim(r);
  return k.volume > 0 ? k.nilai / k.volume : null;
}

/** "+", "−" or "±" (zero) before a difference. */
export function tanda(n: number): string {
  return n > 0 ? "+" : n < 0 ? "−" : "±";
}

/**
 * The receivable the transaction form opened for the sale: the oldest live one. Debts written for an
 * earlier mill difference carry the same link and are never it.
 */
export function piutangTertaut(r: Rekap, semuaUtang: readonly Utang[]): Utang | undefined {
  return semuaUtang
    .filter(
      (u) =>
        u.rekapId === r.id &&
        !u.dihapus &&
        u.arah === "piutang" &&
        u.tipePihak === "buyer" &&
        !CATATAN_SELISIH.test(u.catatan ?? ""),
    )
    .sort((a, b) => String(a.tanggal).localeCompare(String(b.tanggal)))[0];
}

/** Debts written for earlier mill differences of the sale, still live. */
export function utangSelisih(r: Rekap, semuaUtang: readonly Utang[]): Utang[] {
  return semuaUtang.filter((u) => u.rekapId === r.id && !u.dihapus && CATATAN_SELISIH.test(u.catatan ?? ""));
}

export interface Geser {
  /** The linked receivable with its new amount, when it changes. */
  piutang?: Utang;
  /** What the buyer already paid beyond the new amount: a debt to the buyer, never dropped. */
  kelebihan: number;
}

/**
 * Moves the receivable by d. It never ends below what the buyer already paid: the part paid beyond the new
 * amount is returned as an excess for a debt to the buyer, so the two together still equal the new value.
 */
export function geserPiutang(p: Utang, d: number): Geser {
  if (d === 0) return { kelebihan: 0 };
  const sasaran = p.jumlah + d;
  const jumlah = Math.max(sasaran, dibayar(p), 0);
  return { piutang: jumlah === p.jumlah ? undefined : { ...p, jumlah }, kelebihan: jumlah - sasaran };
}

export interface RencanaHasil {
  rekap: Rekap;
  /** round(new transaction value) − round(old). */
  d: number;
  piutang?: Utang;
  /** The new debt record, when one is written. */
  utang?: Utang;
}

export interface KonteksHasil {
  semuaUtang: readonly Utang[];
  sekarang: Date;
  id: (bagian: string) => string;
  stempel: { cabangId?: string; dibuatOleh?: string };
}

function debtSelisih(r: Rekap, d: number, catatan: string, k: KonteksHasil): Utang {
  const rujukan = r.transaksi?.noNota?.trim() || r.judul || "";
  const awal = `${d > 0 ? "Kurang bayar" : "Lebih bayar"} hasil pabrik ${rujukan}`.trim();
  return utangBaru({
    id: k.id("utang-selisih"),
    arah: d > 0 ? "piutang" : "utang",
    tipePihak: "buyer",
    pihak: r.transaksi?.pihak ?? "",
    jumlah: Math.abs(d),
    tanggal: k.sekarang.toISOString(),
    catatan: catatan ? `${awal} · ${catatan}` : awal,
    rekapId: r.id,
    stempel: k.stempel,
  });
}

/** The record after a new result, with what follows it in the books. */
export function rencanaSimpan(
  r: Rekap,
  isi: Angka3 & { catatan: string; catatDebt: boolean },
  k: KonteksHasil,
): RencanaHasil {
  const catatan = isi.catatan.trim();
  const hasil: HasilPabrik = {
    id: k.id("hasil"),
    tanggal: k.sekarang.toISOString(),
    batang: isi.batang,
    volume: isi.volume,
    nilai: isi.nilai,
    catatan,
  };
  const baris = r.transaksi?.penyesuaian ?? [];
  const rekap: Rekap = {
    ...r,
    transaksi: { ...r.transaksi, revisiHasil: [...(r.transaksi?.revisiHasil ?? []), hasil] },
    nilaiAkhir: finalValue(isi.nilai, baris),
  };
  const d = Math.round(nilaiTransaksi(rekap)) - Math.round(nilaiTransaksi(r));
  const p = piutangTertaut(r, k.semuaUtang);
  if (p) {
    const g = geserPiutang(p, d);
    return { rekap, d, piutang: g.piutang, utang: g.kelebihan > 0 ? debtSelisih(r, -g.kelebihan, catatan, k) : undefined };
  }
  return { rekap, d, utang: d !== 0 && isi.catatDebt ? debtSelisih(r, d, catatan, k) : undefined };
}

/** The record without its last result; the receivable follows, never below 0 nor above the restored value. */
export function rencanaBatal(r: Rekap, semuaUtang: readonly Utang[]): RencanaHasil {
  const daftar = r.transaksi?.revisiHasil ?? [];
  const sisaDaftar = daftar.slice(0, -1);
  const transaksi: DetailTransaksi = { ...r.transaksi, revisiHasil: sisaDaftar };
  if (sisaDaftar.length === 0) delete transaksi.revisiHasil;
  const sebelum = sisaDaftar.at(-1);
  const dasar = sebelum && angka(sebelum.nilai) ? sebelum.nilai : dikirim(r).nilai;
  const rekap: Rekap = { ...r, transaksi, nilaiAkhir: finalValue(dasar, r.transaksi?.penyesuaian ?? []) };
  const d = Math.round(nilaiTransaksi(rekap)) - Math.round(nilaiTransaksi(r));
  const p = piutangTertaut(r, semuaUtang);
  let jumlah = 0;
  if (p) {
    // A save that kept the receivable at what was already paid moved the rest into a debt to the buyer, so
    // giving the difference back lifts the receivable no higher than the restored value (or what was paid).
    const batas = Math.max(p.jumlah, Math.round(nilaiTransaksi(rekap)), dibayar(p));
    jumlah = Math.max(0, Math.min(p.jumlah + d, batas));
  }
  return { rekap, d, piutang: p && jumlah !== p.jumlah ? { ...p, jumlah } : undefined };
}

/** The undo question; it names the difference debts it leaves in place. */
export function tanyaBatal(r: Rekap, semuaUtang: readonly Utang[], waktu: (iso: string) => string): string {
  const akhir = daftarHasil(r).at(-1);
  if (!akhir) return "";
  let teks = `Batalkan hasil pabrik terakhir (${waktu(akhir.tanggal)}, ${formatRupiah(akhir.nilai)})?`;
  const tetap = utangSelisih(r, semuaUtang);
  if (tetap.length > 0) {
    const daftar = tetap.map((u) => `${u.arah === "piutang" ? "piutang" : "utang"} ${formatRupiah(u.jumlah)}`);
    teks += ` Catatan selisih hasil pabrik sebelumnya (${daftar.join(", ")}) tetap ada dan tidak ikut dibatalkan — hapus atau sesuaikan di Utang / Piutang bila perlu.`;
  }
  return teks;
}
