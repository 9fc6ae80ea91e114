import type { IdTampilan } from "./daftarHalaman";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { tabAktif, tabTerlihat } from "./navigasi";

const TAB: Record<string, { label: string; ikon: string }> = {
  dashboard: { label: "Dashboard", ikon: "📊" },
  catat: { label: "Catat", ikon: "📝" },
  kalkulator: { label: "Kalkulator", ikon: "🧮" },
  laporan: { label: "Laporan", ikon: "📈" },
  menu: { label: "Pengaturan", ikon: "⚙" },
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
            {TAB[id]!.ikon}
          </span>
          <span>{TAB[id]!.label}</span>
        </a>
      ))}
    </nav>
  );
}
