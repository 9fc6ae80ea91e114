// A slip's print dialog: paper choice, preview and "Cetak" through the document printer.
import { useState } from "react";
import { useJalan } from "../cloud/useJalan";
import { print } from "../documents/cetak";
import { kertas, type IdKertas, type Kertas } from "../documents/kertas";
import { Pratinjau } from "../documents/Pratinjau";
import { Dialog } from "./Dialog";

export function DialogCetakSlip(props: {
  judul: string;
  pilihan: readonly IdKertas[];
  kertasAwal: IdKertas;
  dokumen: (k: Kertas) => string;
  cetak?: (html: string) => Promise<void>;
  tutup(): void;
}) {
  const { jalan, sibuk, galat } = useJalan();
  const [id, setId] = useState<IdKertas>(props.kertasAwal);
  const k = kertas(id);
  const html = props.dokumen(k);
  const cetak = () => void jalan(() => (props.cetak ?? print)(html));
  return (
    <Dialog judul={props.judul} kirim={cetak} tutup={props.tutup}>
      <div role="group" aria-label="Kertas" className="buku-pilihan">
        {props.pilihan.map((p) => (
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
