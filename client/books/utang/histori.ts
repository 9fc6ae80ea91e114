// The ledger of one party in one direction: every debt, addition and payment with the running balance.
import { keWaktu } from "../../format/tanggal";
import { type Utang } from "../booking/utang";
import { jumlahAwal } from "./nilai";

export interface BarisHistori {
  waktu: string;
  keterangan: string;
  catatan: string;
  tambah: number;
  kurang: number;
  saldo: number;
}

function teksBaru(u: Utang): [string, string] {
  if (u.panjar) return ["Uang muka (DP)", "Tambah uang muka (DP)"];
  if (u.dpBuyer) return ["DP dari buyer", "Tambah DP buyer"];
  return u.arah === "utang" ? ["Utang baru", "Tambah utang"] : ["Piutang baru", "Tambah piutang"];
}

function teksBayar(u: Utang): string {
  if (u.dpBuyer) return "Dikembalikan / potong nota";
  if (u.panjar) return "Pengembalian / potong nota";
  return u.arah === "utang" ? "Bayar" : "Terima";
}

function nanti(a: string, b: string): string {
  return keWaktu(b).getTime() > keWaktu(a).getTime() ? b : a;
}

function gabung(...bagian: string[]): string {
  return bagian.filter((b) => b.trim() !== "").join(" · ");
}

/** Rows oldest first; the screen shows them newest first. */
export function historiPihak(daftar: readonly Utang[]): BarisHistori[] {
  // urut puts an addition before a payment of the same moment.
  const baris: { b: Omit<BarisHistori, "saldo">; urut: number }[] = [];
  for (const u of daftar) {
    const [baru, tambah] = teksBaru(u);
    const ke = u.catatan ? `ke: ${u.catatan}` : "";
    const untuk = u.catatan ? `untuk: ${u.catatan}` : "";
    baris.push({ b: { waktu: u.tanggal, keterangan: baru, catatan: u.catatan, tambah: jumlahAwal(u), kurang: 0 }, urut: 0 });
    for (const t of u.tambahan ?? []) {
      const waktu = nanti(u.tanggal, t.tanggal);
      baris.push({ b: { waktu, keterangan: tambah, catatan: gabung(t.catatan, ke), tambah: t.jumlah, kurang: 0 }, urut: 0 });
    }
    for (const p of u.pembayaran ?? []) {
      const waktu = nanti(u.tanggal, p.tanggal);
      baris.push({ b: { waktu, keterangan: teksBayar(u), catatan: gabung(p.catatan, untuk), tambah: 0, kurang: p.jumlah }, urut: 1 });
    }
  }
  baris.sort(
    (x, y) =>
      keWaktu(x.b.waktu).getTime() - keWaktu(y.b.waktu).getTime() || x.urut - y.urut || y.b.tambah - x.b.tambah,
  );
  let saldo = 0;
  return baris.map(({ b }) => {
    saldo += b.tambah - b.kurang;
    return { ...b, saldo };
  });
}
