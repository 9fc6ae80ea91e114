// The species page on the company's data: everyone with the calculator right reads it, the owner changes it.
import { useMemo, useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import { DialogFormLapangan } from "../../documents/form-lapangan/DialogFormLapangan";
import { akunSupabase } from "../../documents/form-lapangan/simpanan";
import { useUsaha } from "../../documents/useUsaha";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../../measure/jenisKayu";
import { HalamanJenis } from "../../measure/halaman-jenis/HalamanJenis";
import type { RekapJenis } from "../../measure/pemakaian";

export function HalamanJenisKayu() {
  const cloud = useCloud();
  const usaha = useUsaha();
  const [dokumen, setDokumen] = useState<{ jenis: JenisKayu; baru: boolean } | null>(null);
  const akun = useMemo(() => (cloud.akun ? akunSupabase(cloud.klien) : undefined), [cloud.akun, cloud.klien]);
  return (
    <>
    <HalamanJenis
      jenis={cloud.data.jenis as unknown as JenisKayu[]}
      rekap={cloud.semua.riwayat as unknown as RekapJenis[]}
      pemilik={cloud.keanggotaan?.peran === "pemilik"}
      simpan={async (j) => {
        await cloud.simpan("jenis_kayu", j as unknown as Rekaman);
      }}
      hapus={(j) => cloud.hapus("jenis_kayu", j.id)}
      bukaDokumenLapangan={(jenis) => setDokumen({ jenis, baru: false })}
      setelahJenisBaru={(jenis) => setDokumen({ jenis, baru: true })}
    />
    {dokumen ? (
      <DialogFormLapangan jenis={dokumen.jenis} jenisBaru={dokumen.baru} usaha={usaha} akun={akun} onTutup={() => setDokumen(null)} />
    ) : null}
    </>
  );
}
