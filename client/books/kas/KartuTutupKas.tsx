// Today's cash close at a glance: information colour before a close, accent after one that matched, warning
// after one with a difference.
import { jamMenit, keWaktu } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { selisihTutup, teksSelisih, tutupTerakhirHariIni, type EntriTutup } from "./tutupKas";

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
      <span aria-hidden="true">{terakhir ? "🔒" : "🔓"}</span>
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
