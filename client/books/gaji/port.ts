// What the salary page needs of the store: salary rows plus the cash entries and advances a payment books.
export type TabelGaji = "gaji" | "kas" | "utang";

export interface PortGaji {
  simpan(tabel: TabelGaji, rekaman: { id: string; [k: string]: unknown }): Promise<unknown>;
  hapus(tabel: TabelGaji, id: string): Promise<void>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}
