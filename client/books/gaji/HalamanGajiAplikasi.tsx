// The salary page on the company's data, as the frame opens it.
import { useCallback } from "react";
import { bangunUsaha } from "../../documents/usaha";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { useCloud } from "../../cloud/CloudProvider";
import { readTeam, useTeam } from "../../cloud/master/anggotaTim";
import type { Rekaman } from "../../cloud/tabel";
import type { Utang } from "../booking/utang";
import type { CalonKaryawan } from "./DialogAtur";
import { HalamanGaji } from "./HalamanGaji";
import type { PortGaji } from "./port";

function teks(t: unknown): string {
  return typeof t === "string" ? t.trim() : "";
}

export function HalamanGajiAplikasi() {
  const cloud = useCloud();
  const dokumen = usePengaturanDokumen();
  const { klien } = cloud;
  const k = cloud.keanggotaan;
  const bacaTim = useCallback((p: string) => readTeam(klien, p), [klien]);
  const tim = useTeam(bacaTim, k?.perusahaan.id);
  const port: PortGaji = {
    simpan: (tabel, r) => cloud.simpan(tabel, r as Rekaman),
    hapus: (tabel, id) => cloud.hapus(tabel, id),
    penandaBaru: cloud.penandaBaru,
  };
  const karyawan = cloud.semua.master.karyawan.filter((r) => !r.dihapus);
  const calon = new Map<string, CalonKaryawan>();
  for (const r of karyawan) {
    const nama = teks(r.nama);
    if (nama) calon.set(nama.toLowerCase(), { nama, jabatan: teks(r.jabatan), karyawanId: r.id });
  }
  for (const a of tim) {
    const nama = teks(a.nama);
    if (nama && !calon.has(nama.toLowerCase())) calon.set(nama.toLowerCase(), { nama, jabatan: teks(a.jabatan) });
  }
  const usaha = (cabangId?: string) =>
    bangunUsaha(
      { perusahaan: k?.perusahaan, cabang: cloud.cabang.find((c) => c.id === (cabangId || cloud.cabangAktif)) },
      dokumen,
    );
  return (
    <HalamanGaji
      gaji={cloud.data.gaji}
      utang={cloud.data.utang as unknown as Utang[]}
      kas={cloud.data.kas}
      calon={[...calon.values()]}
      karyawan={karyawan}
      namaPerusahaan={k?.perusahaan.nama ?? ""}
      usaha={usaha}
      kertasNota={dokumen.kertasNota}
      port={port}
      belumAda={cloud.semua.gajiBelumAda === true}
      pemilik={k?.peran === "pemilik"}
    />
  );
}
