// "Catat ke Kas" for a transaction's detail view: shown only while the payment is booked nowhere yet.
import { formatRupiah } from "../../format/uang";
import type { Desimal } from "../../format/volume";
import type { PortBuku } from "../port";
import { useKirim } from "../useKirim";
import { bolehCatatKeKas, entriCatatKeKas, jenisCatatKeKas, nilaiAkhir, type TransaksiDibukukan } from "./catatKeKas";

export function TombolCatatKeKas(props: {
  transaksi: TransaksiDibukukan & { cabangId?: string };
  kas: readonly { rekapId?: unknown }[];
  utang: readonly { rekapId?: unknown }[];
  hakKas: boolean;
  batang: number;
  volume: number;
  desimal: Desimal;
  port: PortBuku;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
}) {
  const { kirim, sibuk } = useKirim();
  const t = props.transaksi;
  if (!bolehCatatKeKas(t, props.kas, props.utang, props.hakKas)) return null;
  const catat = () => {
    const tanya = `Catat ${formatRupiah(nilaiAkhir(t))} sebagai kas ${jenisCatatKeKas(t)}?`;
    if (!(props.konfirmasi ?? ((x: string) => window.confirm(x)))(tanya)) return;
    void kirim((id) =>
      props.port.simpan(
        "kas",
        entriCatatKeKas({
          transaksi: t,
          batang: props.batang,
          volume: props.volume,
          desimal: props.desimal,
          id: id("kas"),
          sekarang: (props.sekarang ?? (() => new Date()))(),
          stempel: props.port.penandaBaru(t.cabangId),
        }),
      ),
    );
  };
  return (
    <button type="button" disabled={sibuk} onClick={catat}>
      Catat ke Kas
    </button>
  );
}
