// The print dialog of a stored transaction, wired to the company snapshot: the queue number counts the
// company's purchases, and the print choices are written back through the store.
import { useCloud } from "../cloud/CloudProvider";
import type { Rekaman } from "../cloud/tabel";
import type { JenisKayu } from "../measure/jenisKayu";
import { DialogCetak } from "./DialogCetak";
import type { RekapDokumen } from "./rekapDokumen";
import { useUsaha } from "./useUsaha";

export function CetakTransaksi(props: { rekap: RekapDokumen; onTutup: () => void }) {
  const cloud = useCloud();
  const usaha = useUsaha(props.rekap.cabangId);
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
