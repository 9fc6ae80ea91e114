// The commission page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { usePortBuku } from "../kas/HalamanKasAplikasi";
import { HalamanMakelar } from "./HalamanMakelar";

export function HalamanMakelarAplikasi() {
  const cloud = useCloud();
  const port = usePortBuku();
  const k = cloud.keanggotaan;
  return (
    <HalamanMakelar
      riwayat={cloud.data.riwayat as unknown as Rekap[]}
      kas={cloud.data.kas as unknown as EntriKas[]}
      desimal={usePengaturanDokumen().desimal}
      bolehBayar={cloud.boleh("kas")}
      bolehHapus={k?.peran === "pemilik" || k?.kepala === true}
      port={port}
    />
  );
}
