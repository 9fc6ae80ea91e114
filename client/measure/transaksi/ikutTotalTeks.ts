// The warning an edit shows before saving when the rounded total moves.
import type { EntriKas } from "../../books/booking/kas";
import type { Utang } from "../../books/booking/utang";
import type { Semua } from "../../cloud/snapshot";
import { rencanaIkutTotal } from "./ikutTotal";
import { nilaiTransaksi, type JenisTransaksi, type Rekap } from "./rekap";

export function ikutTotalTeks(jenis: JenisTransaksi, lama: Rekap, nilaiBaru: number, semua: Semua): string | null {
  return rencanaIkutTotal(jenis, lama.id, nilaiTransaksi(lama), nilaiBaru, semua.utang as Utang[], semua.kas as EntriKas[]).pesan;
}
