import { HALAMAN } from "./daftarHalaman";
import type { Kartu } from "./daftarKartu";
import type { Semua } from "../cloud/snapshot";

export function KartuHub(props: { kartu: Kartu; data: Semua }) {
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
