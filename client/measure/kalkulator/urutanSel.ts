// The order Enter and the keypad's "Lanjut ↓" walk through the narrow table: for each variant, for each
// column, every row top to bottom.

export interface PosisiSel {
  varian: number;
  kolom: number;
  baris: number;
}

/** The cell after `p`, or null after the last one (the keyboard then closes). */
export function selBerikutnya(p: PosisiSel, jumlahVarian: number, jumlahKolom: number, jumlahBaris: number): PosisiSel | null {
  if (p.baris + 1 < jumlahBaris) return { ...p, baris: p.baris + 1 };
  if (p.kolom + 1 < jumlahKolom) return { varian: p.varian, kolom: p.kolom + 1, baris: 0 };
  if (p.varian + 1 < jumlahVarian) return { varian: p.varian + 1, kolom: 0, baris: 0 };
  return null;
}
