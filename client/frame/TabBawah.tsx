import { HALAMAN, type IdTampilan } from "./daftarHalaman";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { tabAktif, tabTerlihat } from "./navigasi";

const LABEL_TAB: Record<string, string> = {
  dashboard: "Dashboard",
  catat: "Catat",
  kalkulator: "Kalkulator",
  laporan: "Laporan",
  menu: "Pengaturan",
};

export function TabBawah(props: { hak: KonteksMenu; halaman: IdTampilan }) {
  const aktif = tabAktif(props.halaman);
  return (
    <nav className="tab-bawah" aria-label="Tab">
      {tabTerlihat(props.hak).map((id) => (
        <a
          key={id}
          href={`#/${id}`}
          className={id === "kalkulator" ? "tab tengah" : "tab"}
          aria-current={id === aktif ? "page" : undefined}
        >
          <span className="ikon" aria-hidden="true">
            {HALAMAN[id].ikon}
          </span>
          <span>{LABEL_TAB[id]}</span>
        </a>
      ))}
    </nav>
  );
}
