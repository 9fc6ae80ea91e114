// Today's cash close at a glance: information colour before a close, accent after one that matched, warning
// after one with a difference.
import { jamMenit, keWaktu } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { selisihTutup, teksSelisih, tutupTerakhirHariIni, type EntriTutup } from "./tutupKas";

/** Drawn rather than an emoji, which not every system font carries. */
function Gembok(props: { tertutup: boolean }) {
  return (
    <svg viewBox="0 0 24 24" width="28" height="28" aria-hidden="true" data-tertutup={props.tertutup || undefined}>
      <rect x="4" y="10" width="16" height="11" rx="2" fill="currentColor" />
      <path
        d={props.tertutup ? "M8 10V7a4 4 0 0 1 8 0v3" : "M8 10V7a4 4 0 0 1 7.5-2"}
        fill="none"
        stroke="currentColor"
        strokeWidth="2"
      />
    </svg>
  );
}

export function KartuTutupKas(props: {
  kas: readonly EntriTutup[];
  pilihCabangDulu: boolean;
  sekarang: Date;
  buka(): void;
}) {
  const terakhir = tutupTerakhirHariIni(props.kas, props.sekarang);
  const selisih = terakhir?.tutup ? selisihTutup(terakhir.tutup) : 0;
  const warna = !terakhir ? "info" : selisih === 0 ? "aksen" : "peringatan";
  const sub = props.pilihCabangDulu
    ? "Pilih satu cabang dulu: tutup kas dihitung per cabang."
    : terakhir?.tutup
      ? `Uang fisik ${formatRupiah(terakhir.tutup.fisik)} · ${teksSelisih(selisih)}`
      : "Cocokkan uang fisik di laci dengan saldo catatan sebelum pulang.";
  return (
    <section className="kartu buku-tutup" data-warna={warna} aria-label="Tutup kas">
      <Gembok tertutup={terakhir !== undefined} />
      <div>
        <h3>{terakhir ? `Kas ditutup ${jamMenit(keWaktu(terakhir.tanggal))}` : "Tutup kas hari ini"}</h3>
        <p>{sub}</p>
      </div>
      {!props.pilihCabangDulu && (
        <button type="button" onClick={props.buka}>
          {terakhir ? "Hitung ulang" : "Tutup kas"}
        </button>
      )}
    </section>
  );
}
