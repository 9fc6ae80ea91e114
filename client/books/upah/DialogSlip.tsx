// The printed wage slip: roll width, a preview and "Cetak".
import { useState } from "react";
import { print } from "../../documents/cetak";
import { kertas, type IdKertas } from "../../documents/kertas";
import { Pratinjau } from "../../documents/Pratinjau";
import type { Usaha } from "../../documents/usaha";
import { useJalan } from "../../cloud/useJalan";
import type { Desimal } from "../../format/volume";
import { Dialog } from "../Dialog";
import { judulSlip, KERTAS_SLIP, kertasSlipAwal, slipCetak } from "./slipCetak";
import type { Upah } from "./upah";

export function DialogSlip(props: {
  pekerja: string;
  upah: readonly Upah[];
  usaha: Usaha;
  kertasNota: IdKertas;
  desimal: Desimal;
  cetak?: (html: string) => Promise<void>;
  tutup(): void;
}) {
  const [idKertas, setIdKertas] = useState<IdKertas>(kertasSlipAwal(props.kertasNota));
  const { jalan, sibuk, galat } = useJalan();
  const k = kertas(idKertas);
  const html = slipCetak({ pekerja: props.pekerja, upah: props.upah, usaha: props.usaha, kertas: k, desimal: props.desimal });
  const cetak = props.cetak ?? ((h: string) => print(h));
  return (
    <Dialog judul={judulSlip(props.pekerja)} kirim={() => void jalan(() => cetak(html))} tutup={props.tutup}>
      <div role="group" aria-label="Kertas" className="buku-pilihan">
        {KERTAS_SLIP.map((id) => (
          <button key={id} type="button" aria-pressed={idKertas === id} onClick={() => setIdKertas(id)}>
            {kertas(id).label}
          </button>
        ))}
      </div>
      <Pratinjau html={html} kertas={k} />
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Cetak
        </button>
      </div>
    </Dialog>
  );
}
