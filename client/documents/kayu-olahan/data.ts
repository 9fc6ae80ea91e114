// What every sawn-timber paper is made from.
import type { Desimal } from "../../format/volume";
import type { Kertas } from "../kertas";
import type { Usaha } from "../usaha";
import type { SumberTotal, TampilanBarang } from "./barang";

export interface PenerimaBalok {
  pembeli: string;
  alamat: string;
  sopir: string;
  noPol: string;
  alatAngkut: string;
  jenisKayu: string;
  asalKayu: string;
}

export const PENERIMA_KOSONG: PenerimaBalok = { pembeli: "", alamat: "", sopir: "", noPol: "", alatAngkut: "", jenisKayu: "", asalKayu: "" };

export interface DataBalok extends SumberTotal {
  /** A saved purchase: the invoice is the purchase note and the party is the supplier. */
  pembelian: boolean;
  penerima: PenerimaBalok;
  /** Base number. */
  nomor: string;
  tanggal: Date;
  catatan: string;
  /** A saved transaction's note number, printed on its invoice. */
  noNota?: string;
  /** A sale whose value waits for the destination mill's result. */
  menungguPabrik?: boolean;
}

export interface OpsiBalok {
  kertas: Kertas;
  desimal: Desimal;
  usaha: Usaha;
  tampilan: TampilanBarang;
}
