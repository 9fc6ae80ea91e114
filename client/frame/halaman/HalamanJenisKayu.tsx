// The species page on the company's data: everyone with the calculator right reads it, the owner changes it.
import { useCloud } from "../../cloud/CloudProvider";
import { usePemberitahuan } from "../../cloud/PemberitahuanProvider";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../../measure/jenisKayu";
import { HalamanJenis } from "../../measure/halaman-jenis/HalamanJenis";
import type { RekapJenis } from "../../measure/pemakaian";

export function HalamanJenisKayu() {
  const cloud = useCloud();
  const pemberitahuan = usePemberitahuan();
  return (
    <HalamanJenis
      jenis={cloud.data.jenis as unknown as JenisKayu[]}
      rekap={cloud.semua.riwayat as unknown as RekapJenis[]}
      pemilik={cloud.keanggotaan?.peran === "pemilik"}
      simpan={async (j) => {
        await cloud.simpan("jenis_kayu", j as unknown as Rekaman);
      }}
      hapus={(j) => cloud.hapus("jenis_kayu", j.id)}
      bukaDokumenLapangan={() => pemberitahuan.tambah("info", "Dokumen lapangan belum tersedia di versi ini.")}
    />
  );
}
