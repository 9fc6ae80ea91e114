// Sharing a transaction on WhatsApp: to the party's own number when master data has a usable one.
import { teleponPihak } from "../../books/utang/whatsapp";
import { formatRupiah } from "../../format/uang";
import type { Desimal } from "../../format/volume";
import { bagianRekaman } from "../balok/bagianRekaman";
import { teksBagikanBalok } from "../balok/teksBagikan";
import { shareText, type ProfilBagikan } from "../kalkulator/teksBagikan";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";

export type Kontak = { nama?: unknown; telepon?: unknown; dihapus?: unknown };

/** Buyers are searched first for a sale, suppliers first otherwise. */
export function teleponTransaksi(r: Rekap, master: { buyer: readonly Kontak[]; supplier: readonly Kontak[] }): string | undefined {
  const pihak = r.transaksi?.pihak ?? "";
  if (!pihak.trim()) return undefined;
  const daftar = { supplier: master.supplier, buyer: master.buyer, karyawan: [] };
  const urutan = r.status === "penjualan" ? (["buyer", "supplier"] as const) : (["supplier", "buyer"] as const);
  for (const tipePihak of urutan) {
    const no = teleponPihak({ pihak, tipePihak }, daftar);
    if (no) return no;
  }
  return undefined;
}

export function labelBagikan(r: Rekap, telepon: string | undefined): string {
  return telepon ? `WA ${r.transaksi?.pihak?.trim()}` : "WhatsApp";
}

export function masterKontak(master: Record<string, Kontak[]>): { buyer: Kontak[]; supplier: Kontak[] } {
  return { buyer: master.buyer ?? [], supplier: master.supplier ?? [] };
}

// Every part's own text ends with this closing line; the record's text closes once, with the company.
const PENUTUP_BALOK = "\n\n_Dihitung dengan Rimbawan_";

/**
 * The text a record is shared with: a sawn-timber record lists its parts (each at the price it was sold
 * at) and the transaction total; a log record gets the calculator's text.
 */
export function teksBagikanRiwayat(r: Rekap & { balok?: unknown }, profil: ProfilBagikan, desimal: Desimal): string {
  const bagian = bagianRekaman(r);
  if (bagian.length === 0) return shareText(r, profil, desimal);
  const t = r.transaksi ?? {};
  const baris = [`*${r.judul ?? ""}*`, [t.noNota, t.pihak].filter((x) => x?.trim()).join(" · "), ""];
  for (const b of bagian) {
    const teks = teksBagikanBalok({ ...b.tab, harga: b.harga }, b.isian, "", desimal);
    baris.push(teks.endsWith(PENUTUP_BALOK) ? teks.slice(0, -PENUTUP_BALOK.length) : teks, "");
  }
  baris.push(`*Total transaksi: ${formatRupiah(nilaiTransaksi(r))}*`, "", `_ ${profil.namaUsaha ?? ""}_`);
  return baris.join("\n");
}
