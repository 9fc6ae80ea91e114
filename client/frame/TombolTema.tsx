import { gantiTema, lawanTema } from "./tampilan";
import { useTampilan } from "./useTampilan";

export function TombolTema() {
  const { tema } = useTampilan();
  const judul = `Ganti ke mode ${lawanTema(tema)}`;
  return (
    <button type="button" className="tombol-ikon" title={judul} aria-label={judul} onClick={gantiTema}>
      {tema === "gelap" ? "☀" : "☾"}
    </button>
  );
}
