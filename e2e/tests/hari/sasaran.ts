// What a step of the day points at, in the words a user would use: a role and its name, a labelled field,
// a text, inside a dialog or another element. Both drivers read the same description: Playwright turns it
// into locators, the desktop driver finds the element in the page with cariElemen.
export type Nama = string | RegExp;

export type Peran = "button" | "cell" | "checkbox" | "complementary" | "dialog" | "heading" | "row" | "tab";

export interface Sasaran {
  /** Looked for inside this element. */
  dalam?: Sasaran;
  peran?: Peran;
  /** The accessible name of the role: a substring ignoring case, or exact with `persis`. */
  nama?: Nama;
  persis?: boolean;
  /** A form field by its label (substring ignoring case unless `persis`). */
  label?: Nama;
  /** The element holding this text. */
  teks?: Nama;
  judul?: string;
  testId?: string;
  css?: string;
  /** With `css`: only the elements whose text contains this. */
  berisi?: string;
  /** Only the elements holding an element like this. */
  punya?: Sasaran;
  /** The n-th `dd` after the element (0 for the next one), as in a definition list of figures. */
  dd?: number;
  /** The n-th of the matches (0 for the first); without it exactly one must match. */
  ke?: number;
}

/** A regular expression survives the trip into a page as its source and flags. */
export type SasaranTerkirim = Omit<Sasaran, "dalam" | "punya" | "nama" | "label" | "teks"> & {
  dalam?: SasaranTerkirim;
  punya?: SasaranTerkirim;
  nama?: NamaTerkirim;
  label?: NamaTerkirim;
  teks?: NamaTerkirim;
};
export type NamaTerkirim = string | { pola: string; flag: string };

export function kirim(s: Sasaran): SasaranTerkirim {
  const nama = (n: Nama | undefined): NamaTerkirim | undefined => (n instanceof RegExp ? { pola: n.source, flag: n.flags } : n);
  return {
    ...s,
    dalam: s.dalam && kirim(s.dalam),
    punya: s.punya && kirim(s.punya),
    nama: nama(s.nama),
    label: nama(s.label),
    teks: nama(s.teks),
  };
}

/** For messages: the description as a user would read it. */
export function uraikan(s: Sasaran): string {
  const bagian = [
    s.peran && `${s.peran}${s.nama !== undefined ? ` "${String(s.nama)}"` : ""}`,
    s.label !== undefined && `label "${String(s.label)}"`,
    s.teks !== undefined && `text "${String(s.teks)}"`,
    s.judul && `title "${s.judul}"`,
    s.testId && `test id "${s.testId}"`,
    s.css && `css "${s.css}"${s.berisi ? ` with "${s.berisi}"` : ""}`,
    s.dd !== undefined && `dd #${s.dd}`,
    s.ke !== undefined && `#${s.ke}`,
  ].filter(Boolean);
  return (s.dalam ? `${uraikan(s.dalam)} › ` : "") + bagian.join(" ");
}
