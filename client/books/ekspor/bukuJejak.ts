// The team activity log as shown on its page: one sheet of the loaded entries.
import { jamMenit, keWaktu, teksTanggalLokal, sah } from "../../format/tanggal";
import type { Jejak } from "../../cloud/jejak/cariJejak";
import type { Buku } from "./lembar";

/** Named after today's UTC date. */
export function namaBerkasJejak(kini: Date): string {
  return `Riwayat-aktivitas_${kini.toISOString().slice(0, 10)}.xlsx`;
}

export function bukuJejak(daftar: readonly Jejak[], perusahaan: string): Buku {
  return {
    judul: "Riwayat aktivitas",
    lembar: [
      {
        nama: "Riwayat aktivitas",
        kepala: ["Riwayat Aktivitas Tim", perusahaan, `${daftar.length} aktivitas terbaru yang dimuat`],
        kolom: [
          { judul: "Tanggal", lebar: 12, format: "tanggal" },
          { judul: "Jam", lebar: 7 },
          { judul: "Anggota", lebar: 20 },
          { judul: "Cabang", lebar: 16 },
          { judul: "Aksi", lebar: 10 },
          { judul: "Data", lebar: 12 },
          { judul: "Aktivitas", lebar: 40 },
          { judul: "Rincian", lebar: 50 },
        ],
        baris: daftar.map((j) => {
          const w = keWaktu(j.waktu);
          return [sah(w) ? teksTanggalLokal(w) : "", jamMenit(w), j.pelaku_nama, j.cabang_nama, j.aksi, j.tabel, j.judul, j.isi];
        }),
      },
    ],
  };
}
