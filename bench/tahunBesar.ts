// A company year of generated records for the benchmarks over client code: transactions of eight species
// in three branches, cash entries of the common categories, and debts with payments.
export const TAHUN = 2026;
const JENIS = ["Meranti", "Jati", "Sengon", "Mahoni", "Keruing", "Bangkirai", "Kamper", "Akasia"];
const KATEGORI = ["BBM / solar", "Makan", "Upah karyawan", "Pembelian kayu", "Bayar utang", "Kasbon karyawan", "Selisih kas", "Komisi makelar"];

export function waktu(i: number): string {
  return new Date(Date.UTC(TAHUN, 0, 1) + ((i * 7919) % 365) * 86_400_000 + (i % 86_400) * 1000).toISOString();
}

function garis(i: number, j: number) {
  const jenis = JENIS[(i + j) % JENIS.length];
  return {
    id: `g${i}-${j}`,
    metode: "huber",
    mode: "diameter",
    tengah: 20 + ((i * 3 + j) % 60),
    panjang: 4,
    jumlah: 1 + ((i + j) % 9),
    volumeSatuan: 0.1 + ((i * 13 + j) % 50) / 100,
    label: `${jenis} · Super`,
  };
}

export function rekap(i: number) {
  const status = i % 20 === 0 ? "draft" : i % 2 ? "pembelian" : "penjualan";
  const gabungan = i % 5 === 0;
  const items = [garis(i, 0), garis(i, 1), garis(i, 2)];
  return {
    id: `r${i}`,
    tanggal: waktu(i),
    status,
    judul: `Transaksi ${i}`,
    jenisId: gabungan ? undefined : "j",
    bagian: gabungan ? [{ jenisId: "a" }, { jenisId: "b" }] : undefined,
    items,
    rincian: items.map((g) => ({ label: g.label, nilai: 1_000_000 + i })),
    nilai: 3_000_000 + i,
    nilaiAkhir: 2_900_000 + i,
    transaksi: {
      pihak: `Pihak ${i % 400}`,
      noNota: `RB-${i}`,
      penyesuaian: i % 7 === 0 ? [{ id: "dp", label: "Potong uang muka (DP)", jumlah: 500_000, jenis: "potongan", panjarId: "u1" }] : [],
    },
    cabangId: `c${i % 3}`,
  };
}

export function kas(i: number) {
  return {
    id: `k${i}`,
    tanggal: waktu(i + 3),
    jenis: i % 3 ? "keluar" : "masuk",
    jumlah: 10_000 + (i % 1000) * 1000,
    kategori: KATEGORI[i % KATEGORI.length],
    catatan: `Catatan ${i}`,
    rekapId: i % 4 === 0 ? `r${i}` : undefined,
    cabangId: `c${i % 3}`,
  };
}

export function utang(i: number) {
  return {
    id: `u${i}`,
    arah: i % 2 ? "utang" : "piutang",
    tipePihak: "supplier",
    pihak: `Pihak ${i % 400}`,
    jumlah: 5_000_000,
    tanggal: waktu(i + 11),
    catatan: "",
    pembayaran: [{ id: `p${i}`, tanggal: waktu(i + 12), jumlah: 1_000_000 * (i % 6), catatan: "" }],
    cabangId: `c${i % 3}`,
  };
}
