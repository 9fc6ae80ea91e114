// The dashboard's card of debts due soon or overdue. The dashboard shows it when the list is not empty and
// the user has the debts right; "Atur" opens the reminder settings there.
import { hariKalender, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { labelTempo, type ItemTempo } from "./jatuhTempo";

const TAMPIL = 6;

export function KartuJatuhTempo(props: { daftar: readonly ItemTempo[]; hariDepan: number; atur(): void }) {
  const jumlah = (arah: "utang" | "piutang") =>
    props.daftar.filter((i) => i.utang.arah === arah).reduce((t, i) => t + i.sisa, 0);
  const bayar = jumlah("utang");
  const tagih = jumlah("piutang");
  const lain = props.daftar.length - TAMPIL;
  return (
    <section className="kartu buku-kartu-tempo" aria-label="Jatuh tempo">
      <header className="buku-kepala">
        <h3>
          Jatuh tempo <small>≤ {props.hariDepan} hari</small>
        </h3>
        <button type="button" onClick={props.atur}>
          🔔 Atur
        </button>
        <a href="#/utang">Buka</a>
      </header>
      {bayar > 0 && <p>Utang dibayar: {formatRupiah(bayar)}</p>}
      {tagih > 0 && <p>Piutang ditagih: {formatRupiah(tagih)}</p>}
      <ul>
        {props.daftar.slice(0, TAMPIL).map((i) => (
          <li key={i.utang.id} data-status={i.status}>
            <span className="lencana">{labelTempo(i.hari)}</span> <strong>{i.utang.pihak}</strong>{" "}
            <small>
              {i.utang.arah === "piutang" ? "Piutang · tagih" : "Utang · bayar"}{" "}
              {tanggalPendek(hariKalender(i.utang.jatuhTempo))}
            </small>{" "}
            <span className="uang">{formatRupiah(i.sisa)}</span>
          </li>
        ))}
      </ul>
      {lain > 0 && (
        <p>
          +{lain} lainnya di halaman <a href="#/utang">Utang / piutang</a>.
        </p>
      )}
    </section>
  );
}
