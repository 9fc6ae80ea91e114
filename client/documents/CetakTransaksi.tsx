// The print dialog of a stored transaction, wired to the company snapshot: the queue number counts the
// company's purchases, and the print choices are written back through the store. A transaction of sawn
// timber prints its own papers.
import { useCloud } from "../cloud/CloudProvider";
import type { Rekaman } from "../cloud/tabel";
import { bagianRekaman } from "../measure/balok/bagianRekaman";
import type { JenisKayu } from "../measure/jenisKayu";
import { DialogCetak } from "./DialogCetak";
import { DialogCetakBalok } from "./kayu-olahan/DialogCetakBalok";
import type { RekapDokumen } from "./rekapDokumen";
import { usePengaturanDokumen } from "./usePengaturanDokumen";
import { useUsaha } from "./useUsaha";

export function CetakTransaksi(props: { rekap: RekapDokumen; onTutup: () => void }) {
  const cloud = useCloud();
  const usaha = useUsaha(props.rekap.cabangId);
  const pengaturan = usePengaturanDokumen();
  if (bagianRekaman(props.rekap).length > 0) {
    return <DialogCetakBalok sumber={{ rekap: props.rekap }} usaha={usaha} desimal={pengaturan.desimal} tutup={props.onTutup} />;
  }
  return (
    <DialogCetak
      rekap={props.rekap}
      usaha={usaha}
      semua={cloud.semua.riwayat as unknown as RekapDokumen[]}
      jenis={cloud.data.jenis as unknown as JenisKayu[]}
      // Only users who may change transactions store their print choices; others just print.
      simpanRekap={cloud.boleh("transaksi") ? (r) => cloud.simpan("rekap", r as unknown as Rekaman) : undefined}
      onTutup={props.onTutup}
    />
  );
}
