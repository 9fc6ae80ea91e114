// The peeling and drying runs of the period, newest first; a row opens its dialog for editing.
import { formatJumlah } from "../../format/angka";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import type { Desimal } from "../../format/volume";
import { formatPersen, jenisLogDiolah, logDiolah, rendemen, warnaRendemen, type RekamanProduksi } from "../produksi/rekaman";
import { susutPengeringan, warnaSusut } from "./angkaVeneer";
import { bacaDaftarLembar, formatVolumeVeneer, GRADE, labelUkuranLembar, totalLembar } from "./lembar";

export function TabelProsesVeneer(props: {
  proses: readonly RekamanProduksi[];
  desimal: Desimal;
  bolehUbah: boolean;
  bolehHapus: boolean;
  buka(r: RekamanProduksi): void;
  hapus(r: RekamanProduksi): void;
}) {
  const { proses } = props;
  const v = (m3: number) => formatVolumeVeneer(m3, props.desimal);
  return proses.length === 0 ? (
    <div>
      <h3>Belum ada produksi veneer</h3>
      <p className="buku-petunjuk">Catat kupas log untuk menghitung rendemen kupas, lalu pengeringan &amp; grading untuk susut dan grade veneer.</p>
    </div>
  ) : (
    <table className="buku-tabel" aria-label="Daftar produksi veneer">
      <thead>
        <tr>
          <th>Tanggal</th>
          <th>Proses</th>
          <th className="uang">Masuk</th>
          <th className="uang">Hasil</th>
          <th className="uang">%</th>
          <th>Rincian</th>
          <th />
        </tr>
      </thead>
      <tbody>
        {proses.map((r) => {
          const kupas = r.jenis === "produksi";
          const lembar = bacaDaftarLembar(r, "lembar");
          const hasil = totalLembar(lembar);
          const log = logDiolah(r);
          const ambil = totalLembar(bacaDaftarLembar(r, "ambil"));
          const persen = kupas ? rendemen(hasil.volume, log.volume) : susutPengeringan(hasil.volume, ambil.volume);
          return (
            <tr key={r.id} onClick={() => props.bolehUbah && props.buka(r)}>
              <td>{tanggalPendek(keWaktu(r.tanggal))}</td>
              <td>
                {kupas ? "Kupas log" : "Kering & grading"}
                <small>{[r.operator, ...(kupas ? jenisLogDiolah(r) : [])].filter(Boolean).join(" · ")}</small>
              </td>
              <td className="uang">
                {kupas ? (
                  `${v(log.volume)} m³`
                ) : (
                  <>
                    {v(ambil.volume)} m³<small>{formatJumlah(ambil.lembar)} lbr basah</small>
                  </>
                )}
              </td>
              <td className="uang">
                {v(hasil.volume)} m³
                <small>
                  {formatJumlah(hasil.lembar)} lbr {kupas ? "basah" : "kering"}
                </small>
              </td>
              <td className="uang" data-warna={kupas ? warnaRendemen(persen) : warnaSusut(persen)}>
                {kupas ? formatPersen(persen) : `susut ${formatPersen(persen)}`}
              </td>
              <td>
                {kupas
                  ? lembar.map((l) => `${labelUkuranLembar(l)} × ${formatJumlah(l.lembar)}`).join(" · ")
                  : GRADE.flatMap((g) => {
                      const n = lembar.filter((l) => l.grade === g.id).reduce((s, l) => s + l.lembar, 0);
                      return n > 0 ? [`${g.teks} ${formatJumlah(n)}`] : [];
                    }).join(" · ")}
              </td>
              <td>
                {props.bolehHapus && (
                  <button
                    type="button"
                    aria-label="Hapus catatan"
                    onClick={(e) => {
                      e.stopPropagation();
                      props.hapus(r);
                    }}
                  >
                    ✕
                  </button>
                )}
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
