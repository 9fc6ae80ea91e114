import type { Semua } from "../cloud/snapshot";
import type { Hak } from "./hak";
import { HALAMAN_TERPASANG } from "./halamanTerpasang";
import { KartuHub } from "./KartuHub";
import { KARTU_CATAT } from "./kartuHub";
import { bolehBuka } from "./navigasi";

export function HubCatat(props: { hak: Hak; data: Semua }) {
  const kartu = KARTU_CATAT.filter((k) => HALAMAN_TERPASANG[k.id] && bolehBuka(k.id, props.hak));
  return (
    <section className="hub">
      {kartu.map((k) => (
        <KartuHub key={k.id} kartu={k} data={props.data} />
      ))}
    </section>
  );
}
