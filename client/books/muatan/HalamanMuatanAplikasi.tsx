// The per-load profit page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { HalamanMuatan } from "./HalamanMuatan";

export function HalamanMuatanAplikasi() {
  const cloud = useCloud();
  return (
    <HalamanMuatan
      riwayat={cloud.data.riwayat as unknown as Rekap[]}
      kas={cloud.data.kas as unknown as EntriKas[]}
      desimal={usePengaturanDokumen().desimal}
      bolehTautkan={cloud.boleh("transaksi")}
      simpanRekap={(r) => cloud.simpan("rekap", r as unknown as Rekaman)}
    />
  );
}
