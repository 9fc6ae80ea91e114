// The checks a setup, a slip, an advance and a cash repayment must pass; each gives the first failure.
import { formatRupiah } from "../../format/uang";
import { samaPihak, type Utang } from "../booking/utang";
import { rupiah, totalSlip } from "./hitung";
import { MAKS_ITEM, type AturGaji, type ItemGaji, type SlipGaji } from "./jenis";
import { gabungKasbon, sisaTanpaSlip } from "./kasbon";

function periksaItem(daftar: readonly ItemGaji[], pesanNama: string): string {
  for (const i of daftar) if (!(i.nama ?? "").trim()) return pesanNama;
  for (const i of daftar) if (!(rupiah(i.jumlah) > 0)) return `Isi jumlah "${i.nama.trim()}".`;
  return "";
}

export function periksaAtur(a: AturGaji, semua: readonly AturGaji[]): string {
  if (!(a.nama ?? "").trim()) return "Isi nama karyawan.";
  if (rupiah(a.gajiPokok) < 0) return "Gaji pokok tidak boleh minus.";
  const tgl = a.tanggalGajian;
  if (!Number.isInteger(tgl) || tgl < 1 || tgl > 31) return "Tanggal gajian 1–31.";
  if (a.tunjangan.length > MAKS_ITEM || a.potongan.length > MAKS_ITEM) return "Maksimal 12 tunjangan / potongan.";
  const item = periksaItem([...a.tunjangan, ...a.potongan], "Setiap tunjangan / potongan perlu nama.");
  if (item) return item;
  if (a.aktif && semua.some((b) => b.id !== a.id && b.aktif && samaPihak(b.nama, a.nama))) {
    return `${a.nama.trim()} sudah punya susunan gaji.`;
  }
  return "";
}

/**
 * A slip against the advances as they stand: each row may take at most what the advance would owe without
 * this slip's own payments, so a draft never deducts twice what is left.
 */
export function periksaSlip(s: SlipGaji, utang: readonly Utang[]): string {
  const item = periksaItem([...(s.tambahan ?? []), ...(s.potongan ?? [])], "Setiap tambahan / potongan perlu nama.");
  if (item) return item;
  const baris = gabungKasbon(s.kasbon ?? []);
  if (baris.some((k) => !(k.jumlah > 0))) {
    return "Potongan kasbon harus lebih dari 0 (hapus barisnya bila tidak dipotong).";
  }
  for (const k of baris) {
    const u = utang.find((x) => x.id === k.utangId);
    if (!u) return "Kasbon yang dipotong sudah dihapus. Buat ulang drafnya.";
    const batas = sisaTanpaSlip(u, s.id);
    if (k.jumlah > batas) return `Potongan kasbon ${formatRupiah(k.jumlah)} melebihi sisa kasbon ${formatRupiah(batas)}.`;
  }
  if (totalSlip(s).bersih < 0) return "Gaji bersih minus. Kurangi potongan atau potongan kasbon.";
  return "";
}

export function periksaKasbonBaru(isi: { nama: string; jumlah: number; cicilan: number }): string {
  if (!isi.nama.trim()) return "Isi nama karyawan.";
  if (!(isi.jumlah > 0)) return "Isi jumlah kasbon.";
  if (isi.cicilan > isi.jumlah) return "Cicilan per gajian tidak boleh lebih dari jumlah kasbon.";
  return "";
}

export function periksaBayarTunai(jumlah: number, sisa: number): string {
  if (!(jumlah > 0)) return "Isi jumlah.";
  if (jumlah > sisa) return `Melebihi sisa kasbon ${formatRupiah(sisa)}.`;
  return "";
}
