import { HALAMAN } from "./daftarHalaman";
import type { DataHub, Kartu } from "./daftarKartu";

export function KartuHub(props: { kartu: Kartu; data: DataHub }) {
  const { kartu } = props;
  return (
    <a className="kartu-hub" href={`#/${kartu.id}`}>
      <span className="ikon" aria-hidden="true">
        {HALAMAN[kartu.id].ikon}
      </span>
      <span className="isi">
        <strong>{kartu.judul}</strong>
        {kartu.deskripsi && <span>{kartu.deskripsi}</span>}
        {kartu.angka && <span className="angka">{kartu.angka(props.data)}</span>}
      </span>
    </a>
  );
}
