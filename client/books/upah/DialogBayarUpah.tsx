// Paying one worker's unpaid wages. The wages are those the dialog opened with: a retry after a failure
// writes the same cash entries and wages again, even when some of them already count as paid.
import { useState } from "react";
import { formatRupiah } from "../../format/uang";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { bayarUpah, penjelasanBayar, rencanaBayar, type PortUpah } from "./bayarUpah";
import type { KelompokPekerja } from "./upah";

export function DialogBayarUpah(props: { kelompok: KelompokPekerja; port: PortUpah; sekarang(): Date; tutup(): void }) {
  const [kelompok] = useState(props.kelompok);
  const { kirim, sibuk, galat } = useKirim();
  const r = rencanaBayar(kelompok.upah, false);
  const adaKas = r.perCabang.length > 0;
  const bayar = (tandaiSaja: boolean) =>
    void kirim((id) =>
      bayarUpah(props.port, id, { pekerja: kelompok.nama, upah: kelompok.upah, tandaiSaja, sekarang: props.sekarang() }),
    ).then((ok) => ok && props.tutup());
  return (
    <Dialog judul={adaKas ? "Bayar upah?" : "Bayar upah BM?"} kirim={() => bayar(false)} tutup={props.tutup}>
      <p>
        {kelompok.nama}: {kelompok.upah.length} catatan, total {formatRupiah(kelompok.total)}.
      </p>
      <p className="buku-petunjuk">{penjelasanBayar(r)}</p>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        {adaKas && (
          <button type="button" disabled={sibuk} onClick={() => bayar(true)}>
            Tandai dibayar saja
          </button>
        )}
        <button type="submit" disabled={sibuk}>
          {adaKas ? "Bayar" : "Tandai dibayar"}
        </button>
      </div>
    </Dialog>
  );
}
