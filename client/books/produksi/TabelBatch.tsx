// The sawmill batches of the period, newest first; a row opens the batch for editing.
import { formatJumlah } from "../../format/angka";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatVolume, type Desimal } from "../../format/volume";
import { bacaDaftarPotongan, labelUkuran, totalPotongan } from "./potongan";
import { formatPersen, jenisLogDiolah, logDiolah, rendemen, warnaRendemen, type RekamanProduksi } from "./rekaman";

export function TabelBatch(props: {
  batch: readonly RekamanProduksi[];
  desimal: Desimal;
  bolehUbah: boolean;
  bolehHapus: boolean;
  buka(r: RekamanProduksi): void;
  hapus(r: RekamanProduksi): void;
}) {
  const { batch } = props;
  const v = (m3: number) => formatVolume(m3, props.desimal);
  return batch.length === 0 ? (
    <div>
      <h3>Belum ada produksi</h3>
      <p className="buku-petunjuk">Catat log yang digergaji dan hasil balok / papan / reng untuk melihat rendemen dan stok kayu olahan.</p>
    </div>
  ) : (
    <table className="buku-tabel" aria-label="Daftar produksi">
      <thead>
        <tr>
          <th>Tanggal</th>
          <th>Operator · log</th>
          <th className="uang">Log (m³)</th>
          <th className="uang">Hasil</th>
          <th className="uang">Rendemen</th>
          <th>Rincian hasil</th>
          <th />
        </tr>
      </thead>
      <tbody>
        {batch.map((b) => {
          const log = logDiolah(b);
          const potongan = bacaDaftarPotongan(b.hasil, b.id);
          const hasil = totalPotongan(potongan);
          const persen = rendemen(hasil.volume, log.volume);
          return (
            <tr key={b.id} onClick={() => props.bolehUbah && props.buka(b)}>
              <td>
                {tanggalPendek(keWaktu(b.tanggal))}
                {b.unit ? <small>Unit {b.unit}</small> : null}
              </td>
              <td>
                {b.operator || "–"}
                <small>{jenisLogDiolah(b).join(", ")}</small>
              </td>
              <td className="uang">{v(log.volume)}</td>
              <td className="uang">
                {v(hasil.volume)} m³<small>{formatJumlah(hasil.batang)} btg</small>
              </td>
              <td className="uang" data-warna={warnaRendemen(persen)}>
                {formatPersen(persen)}
              </td>
              <td>{potongan.map((p) => `${p.produk} ${labelUkuran(p)} × ${formatJumlah(p.batang)}`).join(" · ")}</td>
              <td>
                {props.bolehHapus && (
                  <button
                    type="button"
                    aria-label="Hapus produksi"
                    onClick={(e) => {
                      e.stopPropagation();
                      props.hapus(b);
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
