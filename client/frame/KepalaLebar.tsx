import { IndikatorKoneksi } from "../cloud/IndikatorKoneksi";
import type { DataBingkai } from "./dataBingkai";
import { LencanaAkun } from "./LencanaAkun";
import { PilihCabang } from "./PilihCabang";
import { TombolTema } from "./TombolTema";

export function KepalaLebar(props: { data: DataBingkai }) {
  return (
    <header className="kepala-lebar">
      <IndikatorKoneksi lebar />
      <span className="pengisi" />
      <PilihCabang data={props.data} />
      <TombolTema />
      <LencanaAkun data={props.data} />
      <button type="button" className="tombol-keluar" onClick={props.data.keluar}>
        Keluar
      </button>
    </header>
  );
}
