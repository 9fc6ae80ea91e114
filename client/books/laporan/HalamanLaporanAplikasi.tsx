// The reports page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import type { EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import type { Upah } from "../upah/upah";
import { useUsaha } from "../../documents/useUsaha";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { HalamanLaporan } from "./HalamanLaporan";

export function HalamanLaporanAplikasi() {
  const cloud = useCloud();
  const { desimal } = usePengaturanDokumen();
  const usaha = useUsaha(cloud.cabangAktif || cloud.cabang[0]?.id);
  return (
    <HalamanLaporan
      sumber={{
        riwayat: cloud.data.riwayat,
        kas: cloud.data.kas as unknown as EntriKas[],
        utang: cloud.data.utang as unknown as Utang[],
      }}
      upah={cloud.data.upah as unknown as Upah[]}
      cabang={cloud.cabang}
      cabangAktif={cloud.cabangAktif}
      usaha={usaha}
      desimal={desimal}
      memuat={cloud.memuatData}
    />
  );
}
