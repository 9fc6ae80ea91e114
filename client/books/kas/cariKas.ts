import { keWaktu, tanggalPanjang } from "../../format/tanggal";
import type { EntriKas } from "../booking/kas";
import { cocokCari } from "../cari";

/** A cash entry matches when every word occurs in its category, note, amount or long date. */
export function cocokKas(e: EntriKas, kata: readonly string[]): boolean {
  return cocokCari(kata, [e.kategori, e.catatan, String(e.jumlah), tanggalPanjang(keWaktu(e.tanggal))]);
}
