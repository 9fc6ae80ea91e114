// Options every transaction document is made with.
import type { Desimal } from "../format/volume";
import type { Kertas } from "./kertas";
import type { GayaNota } from "./pengaturan";
import type { Usaha } from "./usaha";

export interface OpsiDokumen {
  kertas: Kertas;
  gaya: GayaNota;
  sertakanPenyesuaian: boolean;
  desimal: Desimal;
  usaha: Usaha;
  /** Queue number of a purchase. */
  antrian?: number;
  /** Time of printing, for the footer. */
  dicetak: Date;
}
