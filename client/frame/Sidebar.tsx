import { labelVersiPendek } from "../bridge/versi";
import type { IdTampilan } from "./daftarHalaman";
import type { DataBingkai } from "./dataBingkai";
import { Logo } from "./Logo";
import { entriAktif, menuTerlihat } from "./navigasi";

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
        {menuTerlihat(data.hak).map(({ halaman, judulGrup }) => {
          const lencana = data.lencana[halaman.id];
          return (
            <li key={halaman.id}>
              {judulGrup && <div className="judul-grup">{judulGrup}</div>}
              <a href={`#/${halaman.id}`} aria-current={halaman.id === aktif ? "page" : undefined}>
                <span className="ikon" aria-hidden="true">
                  {halaman.ikon}
                </span>
                <span>{halaman.label}</span>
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
