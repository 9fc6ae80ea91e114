// The statement of a supplier's debts or advances: each entry adds, each payment takes away, with the
// balance run from the oldest line and the list shown newest first.
import { type UtangPortal } from "./data";

export interface BarisMutasi {
  tanggal: string;
  judul: string;
  catatan: string;
  tambah: boolean;
  jumlah: number;
  saldo: number;
}

function namaEntri(u: UtangPortal): string {
  if (u.arah === "utang") return "Tagihan kayu";
  return u.panjar ? "Uang muka (DP) diterima" : "Pinjaman diterima";
}

const waktu = (iso: string) => {
  const t = Date.parse(iso);
  return Number.isFinite(t) ? t : 0;
};

export function mutasi(daftar: readonly UtangPortal[], arah: UtangPortal["arah"]): BarisMutasi[] {
  const baris: Omit<BarisMutasi, "saldo">[] = [];
  for (const u of daftar.filter((x) => x.arah === arah)) {
    baris.push({ tanggal: u.tanggal, judul: namaEntri(u), catatan: u.catatan, tambah: true, jumlah: u.jumlah });
    for (const b of u.pembayaran) {
      // A payment dated before its entry (typed late) is shown at the entry's time.
      const tanggal = waktu(b.tanggal) >= waktu(u.tanggal) ? b.tanggal : u.tanggal;
      const judul = arah === "utang" ? "Pembayaran diterima" : "Dikembalikan / dipotong nota";
      baris.push({ tanggal, judul, catatan: b.catatan, tambah: false, jumlah: b.jumlah });
    }
  }
  const urut = baris
    .map((b, i) => ({ b, i }))
    .sort((x, y) => waktu(x.b.tanggal) - waktu(y.b.tanggal) || Number(y.b.tambah) - Number(x.b.tambah) || x.i - y.i);
  let saldo = 0;
  return urut.map(({ b }) => ({ ...b, saldo: (saldo += b.tambah ? b.jumlah : -b.jumlah) })).reverse();
}
