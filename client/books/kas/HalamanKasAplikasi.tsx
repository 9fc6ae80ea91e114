// The cash page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { useHapusLampiran } from "../../photos/usePortFoto";
import type { PortBuku } from "../port";
import { HalamanKas } from "./HalamanKas";
import type { EntriTutup } from "./tutupKas";

export function usePortBuku(): PortBuku {
  const cloud = useCloud();
  return {
    simpan: (tabel, r) => cloud.simpan(tabel, r as Rekaman),
    hapus: (tabel, id) => cloud.hapus(tabel, id),
    penandaBaru: cloud.penandaBaru,
  };
}

export function HalamanKasAplikasi() {
  const cloud = useCloud();
  const port = usePortBuku();
  const hapusLampiran = useHapusLampiran();
  const k = cloud.keanggotaan;
  return (
    <HalamanKas
      kas={cloud.data.kas as unknown as EntriTutup[]}
      port={port}
      bolehHapus={k?.peran === "pemilik" || k?.kepala === true}
      cabang={cloud.cabang}
      cabangAktif={cloud.cabangAktif}
      hapusLampiran={hapusLampiran}
    />
  );
}
