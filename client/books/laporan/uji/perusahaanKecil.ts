// A small timber company over two months, times written as local wall-clock times of the zone under test.
import { lokal } from "../../../format/uji/zonaWaktu";
import type { GarisUkur } from "../../../measure/garis";
import type { EntriKas } from "../../booking/kas";
import type { Utang } from "../../booking/utang";
import type { TransaksiLaporan } from "../transaksi";

export function garis(label: string, jumlah: number, volumeSatuan: number, tengah = 30): GarisUkur {
  return { id: `${label}-${tengah}`, metode: "huber", mode: "diameter", tengah, panjang: 4, jumlah, volumeSatuan, label };
}

function iso(waktu: string): string {
  return lokal(waktu).toISOString();
}

interface IsiTransaksi {
  id: string;
  status: string;
  waktu: string;
  pihak?: string;
  items: GarisUkur[];
  nilaiAkhir?: number;
  lain?: Partial<TransaksiLaporan>;
  penyesuaian?: unknown[];
  cabangId?: string;
}

export function transaksi(t: IsiTransaksi): TransaksiLaporan {
  return {
    id: t.id,
    status: t.status,
    tanggal: iso(t.waktu),
    jenisId: "j",
    items: t.items,
    nilaiAkhir: t.nilaiAkhir,
    judul: `${t.status} ${t.pihak ?? ""}`,
    transaksi: { pihak: t.pihak ?? "", noNota: `N-${t.id}`, penyesuaian: t.penyesuaian ?? [] },
    ...(t.cabangId ? { cabangId: t.cabangId } : {}),
    ...t.lain,
  };
}

export function kas(id: string, waktu: string, jenis: "masuk" | "keluar", jumlah: number, kategori: string, lain: Partial<EntriKas> = {}): EntriKas {
  return { id, tanggal: iso(waktu), jenis, jumlah, kategori, catatan: "", ...lain };
}

export function utang(id: string, waktu: string, arah: "utang" | "piutang", pihak: string, jumlah: number, dibayar: number[]): Utang {
  return {
    id,
    arah,
    tipePihak: arah === "utang" ? "supplier" : "buyer",
    pihak,
    jumlah,
    tanggal: iso(waktu),
    catatan: "",
    pembayaran: dibayar.map((n, i) => ({ id: `${id}-${i}`, tanggal: iso(waktu), jumlah: n, catatan: "" })),
  };
}

/**
 * Meranti is bought in February and March; Jati was bought only in February and is sold in March; Sengon is
 * sold without ever being bought. One March sale is paid by a buyer's down payment of 2.000.000.
 */
export function perusahaanKecil() {
  const riwayat = [
    transaksi({ id: "b1", status: "pembelian", waktu: "2026-02-10 09:00", pihak: "Pak Budi", items: [garis("Meranti · Super", 10, 0.5)], nilaiAkhir: 10_000_000 }),
    transaksi({ id: "b2", status: "pembelian", waktu: "2026-02-11 09:00", pihak: "Bu Sari", items: [garis("Jati", 4, 0.5)], nilaiAkhir: 6_000_000 }),
    transaksi({ id: "b3", status: "pembelian", waktu: "2026-03-02 08:00", pihak: "pak  budi ", items: [garis("Meranti · Super", 10, 0.5)], nilaiAkhir: 12_000_000, cabangId: "c2" }),
    transaksi({
      id: "j1",
      status: "penjualan",
      waktu: "2026-03-05 10:00",
      pihak: "CV Maju",
      items: [garis("Meranti · Super", 8, 0.5)],
      nilaiAkhir: 8_000_000,
      penyesuaian: [
        { id: "dp", label: "Potong uang muka (DP)", jumlah: 2_000_000, jenis: "potongan", panjarId: "u-dp" },
        { id: "bm", label: "BM", jumlah: 300_000, jenis: "tambahan", pabrik: true, bm: true },
      ],
    }),
    transaksi({ id: "j2", status: "penjualan", waktu: "2026-03-06 10:00", pihak: "CV Maju", items: [garis("Jati", 2, 0.5)], nilaiAkhir: 3_000_000 }),
    transaksi({ id: "j3", status: "penjualan", waktu: "2026-03-07 10:00", pihak: "Toko Baru", items: [garis("Sengon", 5, 0.2)], nilaiAkhir: 1_500_000 }),
    transaksi({ id: "d1", status: "draft", waktu: "2026-03-08 10:00", items: [garis("Meranti · Super", 99, 0.5)], nilaiAkhir: 99_000_000 }),
    transaksi({ id: "k1", status: "koreksi", waktu: "2026-03-08 11:00", items: [garis("Meranti · Super", 1, 0.5)] }),
  ];
  const kasDaftar = [
    kas("k-b3", "2026-03-02 08:05", "keluar", 12_000_000, "Pembelian kayu", { rekapId: "b3" }),
    kas("k-j2", "2026-03-06 10:05", "masuk", 3_000_000, "Penjualan kayu", { rekapId: "j2" }),
    kas("k-bbm", "2026-03-09 07:00", "keluar", 400_000, "BBM / solar"),
    kas("k-dp", "2026-03-09 08:00", "keluar", 5_000_000, "Uang muka (DP) supplier"),
    kas("k-kasbon", "2026-03-09 09:00", "keluar", 250_000, "Kasbon karyawan"),
    kas("k-kembali", "2026-03-09 10:00", "keluar", 100_000, "Pengembalian DP buyer"),
    kas("k-bayar", "2026-03-09 11:00", "keluar", 700_000, "Bayar utang"),
    kas("k-selisih", "2026-03-10 17:00", "keluar", 50_000, "Selisih kas"),
    kas("k-komisi", "2026-03-10 18:00", "keluar", 150_000, "Komisi makelar"),
    kas("k-bbm2", "2026-03-11 07:00", "keluar", 200_000, "BBM / solar"),
    kas("k-feb", "2026-02-20 07:00", "keluar", 999_000, "Makan"),
  ];
  const utangDaftar = [
    utang("u1", "2026-03-02 08:00", "utang", "Pak Budi", 1_000_000, [400_000]),
    utang("u2", "2026-03-05 10:00", "piutang", "CV Maju", 2_000_000, [2_500_000]),
    utang("u-feb", "2026-02-10 09:00", "utang", "Pak Budi", 9_000_000, []),
  ];
  return { riwayat, kas: kasDaftar, utang: utangDaftar };
}
