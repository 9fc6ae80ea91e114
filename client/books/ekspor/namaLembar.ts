// Sheet names as spreadsheet programs accept them: none of : \ / ? * [ ], at most 31 characters, and no two
// alike ignoring case.
import { potong } from "../../format/teks";

const MAKS = 31;

export function bersihkanNama(nama: string): string {
  return potong(nama.replace(/[:\\/?*[\]]/g, " ").trim() || "Lembar", MAKS);
}

/** Each name cleaned; a name already used gets " 2", " 3" … after a cut that leaves room for it. */
export function namaLembar(daftar: readonly string[]): string[] {
  const dipakai = new Set<string>();
  return daftar.map((asli) => {
    const dasar = bersihkanNama(asli);
    let nama = dasar;
    for (let n = 2; dipakai.has(nama.toLowerCase()); n++) {
      nama = `${potong(dasar, MAKS - String(n).length - 1)} ${n}`;
    }
    dipakai.add(nama.toLowerCase());
    return nama;
  });
}
