// "Slip gaji · <name>": paper choice, preview and printing through the document printer.
import { useState } from "react";
import { print } from "../../documents/cetak";
import { gulungan, kertas, type IdKertas } from "../../documents/kertas";
import { Pratinjau } from "../../documents/Pratinjau";
import type { Usaha } from "../../documents/usaha";
import { useJalan } from "../../cloud/useJalan";
import { Dialog } from "../Dialog";
import type { SlipGaji } from "./jenis";
import { dokumenSlip } from "./slipCetak";

const PILIHAN: readonly IdKertas[] = ["a4", "thermal80", "thermal58"];

export function DialogCetakSlip(props: {
  slip: SlipGaji;
  usaha: Usaha;
  /** The note paper setting: a roll is kept, anything else prints on A4. */
  kertasNota: IdKertas;
  sisaKasbon: number;
  cetak?: (html: string) => Promise<void>;
  tutup(): void;
}) {
  const { jalan, sibuk, galat } = useJalan();
  const [id, setId] = useState<IdKertas>(gulungan(kertas(props.kertasNota)) ? props.kertasNota : "a4");
  const k = kertas(id);
  const html = dokumenSlip(props.slip, { usaha: props.usaha, kertas: k, sisaKasbon: props.sisaKasbon });
  const cetak = () => void jalan(() => (props.cetak ?? print)(html));
  return (
    <Dialog judul={`Slip gaji · ${props.slip.nama}`} kirim={cetak} tutup={props.tutup}>
      <div role="group" aria-label="Kertas" className="buku-pilihan">
        {PILIHAN.map((p) => (
          <button key={p} type="button" aria-pressed={p === id} onClick={() => setId(p)}>
            {kertas(p).label}
          </button>
        ))}
      </div>
      <Pratinjau html={html} kertas={k} />
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
        <button type="submit" disabled={sibuk}>
          Cetak
        </button>
      </div>
    </Dialog>
  );
}
