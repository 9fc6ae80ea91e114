// The fleet page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { usePortBuku } from "../kas/HalamanKasAplikasi";
import type { KendaraanArmada } from "./akunTruk";
import { HalamanArmada } from "./HalamanArmada";

export function HalamanArmadaAplikasi() {
  const cloud = useCloud();
  const port = usePortBuku();
  const k = cloud.keanggotaan;
  return (
    <HalamanArmada
      kendaraan={cloud.semua.master.kendaraan as unknown as KendaraanArmada[]}
      riwayat={cloud.data.riwayat as unknown as Rekap[]}
      kas={cloud.data.kas as unknown as EntriKas[]}
      desimal={usePengaturanDokumen().desimal}
      bolehKas={cloud.boleh("kas")}
      bolehKendaraan={cloud.boleh("kendaraan")}
      bolehHapus={k?.peran === "pemilik" || k?.kepala === true}
      port={port}
      simpanKendaraan={(v) => cloud.simpan("master", v as unknown as Rekaman, "kendaraan")}
    />
  );
}
