// What the book pages need of the store. The frame hands them the cloud's `simpan`, `hapus` and
// `penandaBaru`; tests hand them a map.
import type { EntriKas } from "./booking/kas";
import type { Utang } from "./booking/utang";

export type TabelBuku = "kas" | "utang";

export interface PortBuku {
  simpan(tabel: TabelBuku, rekaman: EntriKas | Utang): Promise<unknown>;
  hapus(tabel: TabelBuku, id: string): Promise<void>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}

export interface CabangBuku {
  id: string;
  nama: string;
}
