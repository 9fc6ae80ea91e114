// Giving an advance and taking a cash repayment, each with its cash entry when ticked. Ids come from the
// submission, so a retry after a partial failure rewrites the same records.
import { entriKas, gabungCatatan } from "../booking/kas";
import { utangBaru } from "../booking/utang";
import type { Kasbon } from "./kasbon";
import type { PortGaji } from "./port";

type IdBagian = (bagian: string) => string;

export async function beriKasbon(
  port: PortGaji,
  id: IdBagian,
  isi: { nama: string; jumlah: number; cicilan: number; tanggal: string; catatan: string; catatKas: boolean; cabangId?: string },
): Promise<void> {
  const stempel = port.penandaBaru(isi.cabangId);
  if (isi.catatKas) {
    await port.simpan(
      "kas",
      entriKas({
        id: id("kas"),
        tanggal: isi.tanggal,
        jenis: "keluar",
        jumlah: isi.jumlah,
        kategori: "Kasbon karyawan",
        catatan: gabungCatatan([isi.nama, isi.catatan]),
        stempel,
      }),
    );
  }
  const u: Kasbon = utangBaru({
    id: id("utang"),
    arah: "piutang",
    tipePihak: "karyawan",
    pihak: isi.nama,
    jumlah: isi.jumlah,
    tanggal: isi.tanggal,
    catatan: isi.catatan.trim(),
    stempel,
  });
  if (isi.cicilan > 0) u.cicilanGaji = Math.round(isi.cicilan);
  await port.simpan("utang", u);
}

export async function terimaTunai(
  port: PortGaji,
  id: IdBagian,
  isi: { kasbon: Kasbon; jumlah: number; tanggal: string; catatKas: boolean },
): Promise<void> {
  const u = isi.kasbon;
  if (isi.catatKas) {
    await port.simpan(
      "kas",
      entriKas({
        id: id("kas"),
        tanggal: isi.tanggal,
        jenis: "masuk",
        jumlah: isi.jumlah,
        kategori: "Pelunasan",
        catatan: `Kasbon ${u.pihak.trim()}`,
        stempel: port.penandaBaru(u.cabangId),
      }),
    );
  }
  const bayar = { id: id("bayar"), tanggal: isi.tanggal, jumlah: Math.round(isi.jumlah), catatan: "Bayar tunai" };
  const lain = (u.pembayaran ?? []).filter((p) => p.id !== bayar.id);
  await port.simpan("utang", { ...u, pembayaran: [...lain, bayar] });
}

export function ubahCicilan(u: Kasbon, cicilan: number): Kasbon {
  const baru: Kasbon = { ...u };
  if (cicilan > 0) baru.cicilanGaji = Math.round(cicilan);
  else delete baru.cicilanGaji;
  return baru;
}
