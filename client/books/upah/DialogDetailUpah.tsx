// A wage of the history: its payment group, its slips, and cancelling its payment.
import { useState } from "react";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { batalkanBayar, pesanBatal, upahDibatalkan, type PortUpah } from "./bayarUpah";
import { grupBayar, type Upah } from "./upah";

export function DialogDetailUpah(props: {
  upah: Upah;
  semua: readonly Upah[];
  kasAda(id: string): boolean;
  port: PortUpah;
  konfirmasi(teks: string): boolean;
  slip(pekerja: string, upah: readonly Upah[], cara: "wa" | "cetak"): void;
  tutup(): void;
}) {
  const { kirim, sibuk, galat } = useKirim();
  // The wage and what its cancellation reverts are fixed when the dialog opens, so a retry after a failure
  // finishes the same cancellation even when some wages already turned unpaid.
  const [u] = useState(props.upah);
  const [daftar] = useState(() => upahDibatalkan(props.semua, props.upah));
  const grup = grupBayar(props.semua, u);
  const batal = () => {
    if (!props.konfirmasi(pesanBatal(daftar.length, u.dibayar?.kasId !== undefined))) return;
    void kirim(() => batalkanBayar(props.port, { upah: daftar, kasAda: props.kasAda })).then((ok) => ok && props.tutup());
  };
  return (
    <Dialog judul={`Upah · ${u.pekerja}`} tutup={props.tutup}>
      <p>
        {grup.length > 1
          ? `${grup.length} catatan yang dibayar bersamaan`
          : `${tanggalPendek(keWaktu(u.tanggal))} · ${formatRupiah(u.jumlah)}`}
      </p>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
        <button type="button" onClick={() => props.slip(u.pekerja, grup, "cetak")}>
          Cetak slip
        </button>
        <button type="button" onClick={() => props.slip(u.pekerja, grup, "wa")}>
          Slip WA
        </button>
        {u.dibayar && (
          <button type="button" disabled={sibuk} onClick={batal}>
            Batalkan pembayaran
          </button>
        )}
      </div>
    </Dialog>
  );
}
