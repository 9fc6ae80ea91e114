// The four single-log measuring methods, in the order every choice lists them; `brereton` is the default.

export type Metode = "brereton" | "smalian" | "huber" | "newton";
export type ModeUkur = "diameter" | "keliling";
export type TitikUkur = "pangkal" | "tengah" | "ujung";

export interface InfoMetode {
  id: Metode;
  nama: string;
  rumus: string;
  keterangan: string;
  /** The sizes the method reads, in the order they are checked. */
  butuh: readonly TitikUkur[];
}

export const METODE: readonly InfoMetode[] = [
  {
    id: "brereton",
    nama: "Brereton",
    rumus: "V = 0,7854 × ((Dp + Du) / 2)² × L / 10.000",
    keterangan: "Rumus standar kubikasi kayu bulat di Indonesia. Pakai diameter pangkal & ujung.",
    butuh: ["pangkal", "ujung"],
  },
  {
    id: "smalian",
    nama: "Smalian",
    rumus: "V = ((Ap + Au) / 2) × L",
    keterangan: "Rata-rata luas penampang pangkal & ujung dikali panjang.",
    butuh: ["pangkal", "ujung"],
  },
  {
    id: "huber",
    nama: "Huber",
    rumus: "V = 0,7854 × Dt² × L / 10.000",
    keterangan: "Cukup satu ukuran: diameter di tengah batang.",
    butuh: ["tengah"],
  },
  {
    id: "newton",
    nama: "Newton",
    rumus: "V = ((Ap + 4·At + Au) / 6) × L",
    keterangan: "Paling teliti. Butuh diameter pangkal, tengah, dan ujung.",
    butuh: ["pangkal", "tengah", "ujung"],
  },
];

export const METODE_AWAL: Metode = "brereton";

export function infoMetode(id: Metode): InfoMetode {
  return METODE.find((m) => m.id === id) ?? METODE[0]!;
}
