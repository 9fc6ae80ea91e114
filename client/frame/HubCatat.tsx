import { HALAMAN } from "./daftarHalaman";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { KartuHub } from "./KartuHub";
import { KARTU_CATAT, type DataHub } from "./daftarKartu";
import { bolehBukaTampilan } from "./navigasi";

export function HubCatat(props: { hak: KonteksMenu; data: DataHub }) {
  const kartu = KARTU_CATAT.filter((k) => HALAMAN[k.id].Komponen && bolehBukaTampilan(k.id, props.hak));
  return (
    <section className="hub">
      {kartu.map((k) => (
        <KartuHub key={k.id} kartu={k} data={props.data} />
      ))}
    </section>
  );
}
