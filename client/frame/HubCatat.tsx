import type { Semua } from "../cloud/snapshot";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { HALAMAN_TERPASANG } from "./halamanTerpasang";
import { KartuHub } from "./KartuHub";
import { KARTU_CATAT } from "./kartuHub";
import { bolehBukaTampilan } from "./navigasi";

export function HubCatat(props: { hak: KonteksMenu; data: Semua }) {
  const kartu = KARTU_CATAT.filter((k) => HALAMAN_TERPASANG[k.id] && bolehBukaTampilan(k.id, props.hak));
  return (
    <section className="hub">
      {kartu.map((k) => (
        <KartuHub key={k.id} kartu={k} data={props.data} />
      ))}
    </section>
  );
}
