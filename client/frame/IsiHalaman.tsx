import { HALAMAN, type IdTampilan } from "./daftarHalaman";
import type { DataBingkai } from "./dataBingkai";
import { HubCatat } from "./HubCatat";
import { HubMenu } from "./HubMenu";

/** The page for an id: a hub, a built page, or the placeholder of one still to come. */
export function IsiHalaman(props: { halaman: IdTampilan; data: DataBingkai }) {
  const { halaman, data } = props;
  if (halaman === "catat") return <HubCatat hak={data.hak} data={data.hub} />;
  if (halaman === "menu") return <HubMenu data={data} />;
  const Komponen = HALAMAN[halaman].Komponen;
  if (Komponen) return <Komponen />;
  return (
    <section className="kartu segera">
      <h2>{HALAMAN[halaman].judul}</h2>
      <p>Halaman ini belum tersedia di versi ini.</p>
    </section>
  );
}
