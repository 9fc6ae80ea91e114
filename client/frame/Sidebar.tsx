import { labelVersiPendek } from "../bridge/versi";
import { menuTampil } from "../cloud/organisasi/menu";
import { HALAMAN, type IdHalaman, type IdTampilan } from "./daftarHalaman";
import type { DataBingkai } from "./dataBingkai";
import { Logo } from "./Logo";
import { entriAktif } from "./navigasi";

export function Sidebar(props: { data: DataBingkai; halaman: IdTampilan }) {
  const { data } = props;
  const aktif = entriAktif(props.halaman);
  return (
    <nav className="sidebar" aria-label="Menu utama">
      <div className="merek">
        <Logo />
        <div>
          <strong>Rimbawan</strong>
          <span className="nama-perusahaan" title={data.namaPerusahaan}>
            {data.namaPerusahaan}
          </span>
        </div>
      </div>
      <ul>
        {menuTampil(data.hak).map(({ entri, judulGrup }) => {
          const id = entri.halaman as IdHalaman;
          const lencana = data.lencana[id];
          return (
            <li key={id}>
              {judulGrup && <div className="judul-grup">{judulGrup}</div>}
              <a href={`#/${id}`} aria-current={id === aktif ? "page" : undefined}>
                <span className="ikon" aria-hidden="true">
                  {HALAMAN[id].ikon}
                </span>
                <span>{entri.label}</span>
                {lencana && lencana.jumlah > 0 && (
                  <span className="lencana" title={lencana.judul}>
                    {lencana.jumlah}
                  </span>
                )}
              </a>
            </li>
          );
        })}
      </ul>
      <a className="tombol-versi" href="#/pengaturan" title="Lihat yang baru">
        {labelVersiPendek()}
      </a>
    </nav>
  );
}
