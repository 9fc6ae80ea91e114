import { HALAMAN } from "./daftarHalaman";
import { labelVersiPendek } from "../bridge/versi";
import type { DataBingkai } from "./dataBingkai";
import { KartuHub } from "./KartuHub";
import { GRUP_MENU } from "./daftarKartu";
import { LencanaAkun } from "./LencanaAkun";
import { bolehBukaTampilan } from "./navigasi";
import { PilihCabang } from "./PilihCabang";

export function HubMenu(props: { data: DataBingkai }) {
  const { data } = props;
  return (
    <section className="hub">
      <LencanaAkun data={data} besar />
      {data.cabang.length > 1 && (
        <label className="kolom">
          <span>Cabang</span>
          <PilihCabang data={data} />
        </label>
      )}
      {GRUP_MENU.map((grup) => {
        const kartu = grup.kartu.filter((k) => HALAMAN[k.id].Komponen && bolehBukaTampilan(k.id, data.hak));
        if (kartu.length === 0) return null;
        return (
          <div key={grup.judul} className="grup-hub">
            <h2>{grup.judul}</h2>
            {kartu.map((k) => (
              <KartuHub key={k.id} kartu={k} data={data.hub} />
            ))}
          </div>
        );
      })}
      <button type="button" className="tombol-keluar" onClick={data.keluar}>
        Keluar
      </button>
      <a className="tombol-versi" href="#/pengaturan" title="Lihat yang baru">
        {labelVersiPendek()}
      </a>
      <p className="catatan">Data di sini sama dengan di aplikasi HP Rimbawan.</p>
    </section>
  );
}
