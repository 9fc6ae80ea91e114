// The monthly salary recap: one sheet, one row per slip of the month.
import { keWaktu, sah, teksTanggalLokal } from "../../format/tanggal";
import { jumlahItem, namaPeriode, rupiah, slipBulan, totalSlip } from "../gaji/hitung";
import type { SlipGaji } from "../gaji/jenis";
import type { Buku, Nilai } from "./lembar";

export function namaBerkasGaji(periode: string): string {
  return `Gaji_${periode}.xlsx`;
}

/** The local calendar day of the payment; a date alone, so no time of day or zone can move it. */
function hariBayar(s: SlipGaji): string {
  const d = keWaktu(s.dibayar?.tanggal);
  return s.dibayar && sah(d) ? teksTanggalLokal(d) : "";
}

export function bukuGaji(isi: { slip: readonly SlipGaji[]; periode: string; perusahaan: string }): Buku {
  const bulan = namaPeriode(isi.periode);
  const baris = slipBulan(isi.slip, isi.periode).map((s): Nilai[] => {
    const t = totalSlip(s);
    return [
      s.nama,
      s.jabatan,
      rupiah(s.gajiPokok),
      jumlahItem(s.tunjangan),
      jumlahItem(s.tambahan),
      t.pendapatan,
      t.potongan,
      t.kasbon,
      t.bersih,
      s.dibayar ? "Dibayar" : "Draf",
      hariBayar(s),
    ];
  });
  const jumlah = (i: number) => baris.reduce((n, b) => n + (b[i] as number), 0);
  const uang = (judul: string, lebar = 14) => ({ judul, lebar, format: "rupiah" as const });
  return {
    judul: "Rekap gaji",
    lembar: [
      {
        nama: `Gaji ${bulan}`,
        kepala: [`Rekap gaji ${bulan}`, isi.perusahaan],
        kolom: [
          { judul: "Nama", lebar: 22 },
          { judul: "Jabatan", lebar: 16 },
          uang("Gaji pokok"),
          uang("Tunjangan"),
          uang("Tambahan"),
          uang("Pendapatan"),
          uang("Potongan"),
          uang("Potongan kasbon", 15),
          uang("Gaji bersih"),
          { judul: "Status", lebar: 12 },
          { judul: "Tanggal bayar", lebar: 13, format: "tanggal" },
        ],
        baris,
        total: ["Total", "", ...[2, 3, 4, 5, 6, 7, 8].map(jumlah), "", ""],
      },
    ],
  };
}
