// The wages page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { bangunUsaha } from "../../documents/usaha";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import type { PortUpah } from "./bayarUpah";
import { HalamanUpah } from "./HalamanUpah";
import type { RekapUpah } from "./kandidat";
import type { Upah } from "./upah";

export function HalamanUpahAplikasi() {
  const cloud = useCloud();
  const p = usePengaturanDokumen();
  const port: PortUpah = {
    simpan: (tabel, r, jenis) => cloud.simpan(tabel, r as Rekaman, jenis),
    hapus: (tabel, id) => cloud.hapus(tabel, id),
    penandaBaru: cloud.penandaBaru,
  };
  const perusahaan = cloud.keanggotaan?.perusahaan;
  return (
    <HalamanUpah
      upah={cloud.data.upah as unknown as Upah[]}
      kas={cloud.data.kas}
      karyawan={cloud.semua.master.karyawan}
      transaksi={cloud.data.riwayat as unknown as RekapUpah[]}
      aturanBm={p.aturanBm}
      desimal={p.desimal}
      kertasNota={p.kertasNota}
      namaPerusahaan={perusahaan?.nama ?? ""}
      usaha={(cabangId) =>
        bangunUsaha({ perusahaan, cabang: cloud.cabang.find((c) => c.id === (cabangId || cloud.cabangAktif)) }, p)
      }
      port={port}
    />
  );
}
