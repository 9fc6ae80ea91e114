// The people tally staff pickers offer: the company's employees, then team members not already listed.
import type { AnggotaTim, Karyawan } from "./rekamanMaster";

export interface Kandidat {
  nama: string;
  keterangan: string;
}

export function employeeCandidates(karyawan: readonly Karyawan[], tim: readonly AnggotaTim[]): Kandidat[] {
  const dipakai = new Set<string>();
  const hasil: Kandidat[] = [];
  const tambah = (nama: string, keterangan: string) => {
    const kunci = nama.toLowerCase();
    if (!nama || dipakai.has(kunci)) return;
    dipakai.add(kunci);
    hasil.push({ nama, keterangan });
  };
  for (const k of karyawan) tambah(k.nama.trim(), k.catatan ?? "");
  for (const a of tim) tambah(a.nama.trim(), a.jabatan || "Anggota tim");
  const urut = new Intl.Collator("id");
  return hasil.sort((a, b) => urut.compare(a.nama, b.nama));
}
