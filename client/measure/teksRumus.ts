import { METODE } from "./metode";

// Texts that state the formulas to users.

export const RUMUS_TALLY = "Rumus: V = 0,7854 × D² × P ÷ 1.000.000 (D & P dalam cm)";

export const JUDUL_RUMUS = "Rumus perhitungan";
export const CATATAN_KARTU_RUMUS = "· volume log SNI 0,7854";
export const TOMBOL_RUMUS = "Lihat rumus";

export interface KartuRumus {
  judul: string;
  rumus?: string;
  baris: readonly string[];
}

/** The cards of the "Rumus perhitungan" dialog, in order. */
export const KARTU_RUMUS: readonly KartuRumus[] = [
  {
    judul: "Volume log (rumus SNI, tabel jenis kayu per diameter)",
    rumus: "V = 0,7854 × D² × P ÷ 1.000.000",
    baris: [
      "D = diameter (cm), P = panjang log (cm), hasil dalam m³. Dipakai di Kalkulator, nota, stok, dan laporan.",
    ],
  },
  ...METODE.map((m) => ({ judul: `Metode ${m.nama}`, rumus: m.rumus, baris: [m.keterangan] })),
  {
    judul: "Kalkulator Balok (kayu olahan)",
    rumus: "V = P × L × T × jumlah batang ÷ 1.000.000",
    baris: ["P = panjang, L = lebar, T = tebal (semua dalam cm), hasil dalam m³."],
  },
  {
    judul: "Keterangan simbol",
    rumus: "0,7854 = π ÷ 4",
    baris: [
      "V = volume (m³)",
      "Dp, Dt, Du = diameter pangkal, tengah, ujung (cm)",
      "Ap, At, Au = luas penampang pangkal, tengah, ujung (m²) = 0,7854 × D² ÷ 10.000",
      "L = panjang (m)",
    ],
  },
];

export const PENUTUP_RUMUS =
  "Hasil bergantung pada ukuran yang dimasukkan dan pembulatan yang dipilih. Rumus sama persis dengan aplikasi Rimbawan di HP.";
