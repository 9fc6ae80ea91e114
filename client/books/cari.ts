// The list search of the books. Amounts are matched as plain digits, so grouping points and commas that
// separate thousands are removed from the query and from the searched texts alike.

const PEMISAH_RIBUAN = /(\d)[.,](?=\d{3}(?!\d))/g;

export function normalisasiCari(teks: string): string {
  return teks.toLowerCase().replace(PEMISAH_RIBUAN, "$1");
}

export function kataCari(kueri: string): string[] {
  return normalisasiCari(kueri).split(/\s+/).filter((k) => k !== "");
}

/** Every word occurs in one of the fields (normalised the same way); no words match everything. */
export function cocokCari(kata: readonly string[], bidang: readonly (string | number | undefined)[]): boolean {
  if (kata.length === 0) return true;
  const isi = bidang.map((b) => normalisasiCari(b === undefined ? "" : String(b))).join("\n");
  return kata.every((k) => isi.includes(k));
}
