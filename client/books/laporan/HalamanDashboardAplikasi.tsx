// The dashboard on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import type { EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import { usePengingat } from "../utang/usePengingat";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { HalamanDashboard } from "./HalamanDashboard";

export function HalamanDashboardAplikasi() {
  const cloud = useCloud();
  const { desimal } = usePengaturanDokumen();
  const utang = cloud.data.utang as unknown as Utang[];
  const pengingat = usePengingat({ utang, boleh: cloud.boleh("utang"), uid: cloud.akun, kirimNotifikasi: false });
  return (
    <HalamanDashboard
      namaPerusahaan={cloud.keanggotaan?.perusahaan.nama ?? ""}
      cabang={cloud.cabang}
      cabangAktif={cloud.cabangAktif}
      pilihCabang={cloud.pilihCabang}
      riwayat={cloud.data.riwayat}
      kas={cloud.data.kas as unknown as EntriKas[]}
      utang={utang}
      koreksiStok={cloud.koreksiStok}
      produksi={cloud.data.produksi}
      semuaRiwayat={cloud.semua.riwayat}
      semuaKas={cloud.semua.kas as unknown as EntriKas[]}
      boleh={cloud.boleh}
      jatuhTempo={{ daftar: pengingat.daftar, hariDepan: pengingat.setelan.hariDepan }}
      desimal={desimal}
    />
  );
}
