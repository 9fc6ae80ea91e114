// Saving a new wage: one record per selected worker, then every worker master data does not know yet becomes
// an employee. Ids come from the submission, so a retry rewrites the same records.
import type { RincianBm, Skema, SumberBm, Upah } from "./upah";
import { namaKunci } from "./upah";
import type { IdBagian, PortUpah } from "./bayarUpah";

export interface IsianUpah {
  tanggal: string;
  pekerja: readonly string[];
  skema: Skema;
  banyak: number;
  tarif: number;
  regu?: number;
  jumlah: number;
  catatan: string;
  rekapIds: readonly string[];
  sumberBm?: SumberBm;
  rincianBm: readonly RincianBm[];
  cabangId?: string;
}

export function rekamanUpah(isi: IsianUpah, nama: string, id: string, stempel: { cabangId?: string; dibuatOleh?: string }): Upah {
  const u: Upah = {
    ...stempel,
    id,
    tanggal: isi.tanggal,
    pekerja: nama.trim(),
    skema: isi.skema,
    banyak: isi.skema === "manual" ? 1 : isi.banyak,
    tarif: isi.tarif,
    jumlah: isi.jumlah,
    catatan: isi.catatan.trim(),
  };
  if (isi.regu) u.regu = isi.regu;
  if (isi.rekapIds.length) u.rekapIds = [...isi.rekapIds];
  if (isi.skema === "bm") u.sumberBm = isi.sumberBm ?? "supplier";
  if (isi.skema === "bm" && isi.rincianBm.length) u.rincianBm = [...isi.rincianBm];
  return u;
}

export async function simpanUpah(
  port: PortUpah,
  id: IdBagian,
  isi: IsianUpah,
  karyawan: readonly { nama?: unknown }[],
): Promise<void> {
  const stempel = port.penandaBaru(isi.cabangId);
  for (const nama of isi.pekerja) {
    await port.simpan("upah", rekamanUpah(isi, nama, id(`upah:${namaKunci(nama)}`), stempel));
  }
  const dikenal = new Set(karyawan.map((k) => namaKunci(k.nama)));
  for (const nama of isi.pekerja) {
    if (dikenal.has(namaKunci(nama))) continue;
    const kunci = namaKunci(nama);
    dikenal.add(kunci);
    await port.simpan("master", { id: id(`karyawan:${kunci}`), nama: nama.trim(), telepon: "", alamat: "", catatan: "" }, "karyawan");
  }
}
